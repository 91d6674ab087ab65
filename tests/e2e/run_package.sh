#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Debian package of this build: cpack -G DEB packs what the build already made (stripped,
# so no third build is needed); the package must hold the programs, the data files, the desktop
# entry, the metainfo, the eight icons, both manual pages and the licence, depend on the Qt 6
# libraries, have lintian report no error or warning, and its programs must run.
# Usage: run_package.sh BUILD_DIR VERSION
set -uo pipefail
build=$1
version=$2

source "$(dirname "$0")/e2e_lib.sh"
e2e_need_tools cpack dpkg-deb dpkg-shlibdeps lintian
failed=0
fail() { echo "FAIL: $*"; failed=1; }

if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1; then
  echo "cpack failed"; cat "$work/cpack.log"; exit 1
fi
deb=$work/out/tumbix_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || { echo "no $(basename "$deb"); cpack wrote: $(ls "$work/out")"; exit 1; }
echo "package: $(basename "$deb")"

dpkg-deb -c "$deb" | awk '{print $1, $6}' | sed 's| \./| |' >"$work/files"
expect() {  # MODE PATH...
  local mode=$1 path; shift
  for path in "$@"; do
    grep -qx -- "$mode $path" "$work/files" || fail "the package has no $path with mode $mode"
  done
}
expect -rwxr-xr-x usr/games/tumbix usr/games/tumbix-engine
expect -rw-r--r-- usr/share/tumbix/KWBG_256.BMP \
  usr/share/tumbix/Hlp{1,2,3,4,5,6}_256.bmp \
  usr/share/tumbix/{ERROR,MVTILE,MVTHING,EOPUZ,BONUS}.WAV \
  usr/share/applications/org.tumbix.Tumbix.desktop \
  usr/share/metainfo/org.tumbix.Tumbix.metainfo.xml \
  usr/share/icons/hicolor/{16x16,22x22,24x24,32x32,48x48,64x64,128x128,256x256}/apps/org.tumbix.Tumbix.png \
  usr/share/man/man6/tumbix.6.gz usr/share/man/man6/tumbix-engine.6.gz \
  usr/share/man/{de,fr,es,pt_BR}/man6/tumbix{,-engine}.6.gz \
  usr/share/doc/tumbix/copyright usr/share/doc/tumbix/changelog.gz
[ "$failed" -eq 0 ] && echo "the package holds the programs, data, desktop entry, metainfo, icons, manual pages and licence"

# Control fields: Depends from the linked libraries, and what the game loads by name.
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = tumbix ] || fail "Package is \"$(field Package)\""
[ "$(field Version)" = "$version" ] || fail "Version is \"$(field Version)\", not $version"
[ "$(field Section)" = games ] || fail "Section is \"$(field Section)\", not games"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ "$(field Description | wc -l)" -gt 2 ] || fail "no extended Description"
depends=$(field Depends)
echo "Depends: $depends"
depends_names=$(tr ',' '\n' <<<"$depends" | awk '{print $1}')
for lib in libqt6core6 libqt6gui6 libqt6widgets6 libpulse0 qt6-qpa-plugins libc6 libstdc++6; do
  grep -Fqx "$lib" <<<"$depends_names" || fail "Depends has no $lib"
done

# The licence text is in the copyright file, in Debian's machine-readable form.
mkdir "$work/root"
dpkg-deb -x "$deb" "$work/root"
copyright=$work/root/usr/share/doc/tumbix/copyright
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$copyright" &&
  grep -q '^License: Expat' "$copyright" && grep -q 'Permission is hereby granted' "$copyright" ||
  fail "the copyright file is not the machine-readable MIT licence"

# The packed programs run.
[ "$("$work/root/usr/games/tumbix" --version 2>&1)" = "tumbix $version" ] ||
  fail "the packed tumbix --version says: $("$work/root/usr/games/tumbix" --version 2>&1)"
boards=$("$work/root/usr/games/tumbix-engine" generate 1 2 7 2>&1)
[ "$(grep -Ec '^[A-`]{48}$' <<<"$boards")" -eq 2 ] || fail "the packed tumbix-engine generate printed: $boards"

# lintian: nothing at error or warning level (status 2 when there is; anything else means it
# could not check the package); the rest is shown.
lintian --fail-on error,warning --display-info --pedantic "$deb" >"$work/lintian.log" 2>&1
status=$?
grep -v '^running with root privileges' "$work/lintian.log" | sed 's/^/lintian: /'
case $status in
  0) echo "lintian: no errors or warnings" ;;
  2) fail "lintian reports errors or warnings" ;;
  *) fail "lintian could not check the package (status $status)" ;;
esac

[ "$failed" -eq 0 ] && echo "ok"
exit $failed
