#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The installed game as a new user meets it: cmake --install into a temporary prefix; the
# desktop entry, the metainfo and both manual pages pass their own validators with nothing to
# say; the eight icons are the icon's pixels; then, with the prefix read-only, the installed game
# runs under its own Xvfb as a user other than root, from the folder / with a fresh home, and
# must show the same window as the game in its build folder (outside the board, whose tiles are
# random), end on Ctrl+X within seconds with no message box, and leave its settings in
# ~/.config/tumbix/tumbix.ini. Exits 77 (skipped) when Xvfb is missing. Every wait is bounded.
# Usage: run_install.sh BUILD_DIR BIN_DIR [SCREENSHOT_DIR]
set -uo pipefail
build=$1
bin=$2
shots=${3:-}

source "$(dirname "$0")/e2e_lib.sh"
e2e_need_x cmake desktop-file-validate appstreamcli groff
e2e_need_game icon.png
chmod 755 "$work"  # the player below must reach the prefix and the home folder in it
prefix=$work/prefix
failed=0
fail() { echo "FAIL: $*"; failed=1; }

cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 ||
  { echo "cmake --install failed"; cat "$work/install.log"; exit 1; }
for f in bin/tumbix bin/tumbix-engine share/tumbix/KWBG_256.BMP share/tumbix/ERROR.WAV \
         share/doc/tumbix/LICENSE share/doc/tumbix/README.md; do
  [ -f "$prefix/$f" ] || fail "cmake --install left out $f"
done

# The validators, each with nothing at all to say. The one pedantic note AppStream has is that
# the ID holds capitals: it is the reverse-DNS name the desktop entry and the icons share.
desktop=$prefix/share/applications/org.tumbix.Tumbix.desktop
out=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate failed"
[ -z "$out" ] && echo "desktop-file-validate: no remarks" || fail "desktop-file-validate: $out"
# validate reads the metainfo file; validate-tree also finds the desktop entry it launches.
for how in "validate $prefix/share/metainfo/org.tumbix.Tumbix.metainfo.xml" "validate-tree $prefix"; do
  out=$(appstreamcli $how --no-net --pedantic 2>&1) || fail "appstreamcli ${how%% *} failed"
  remarks=$(grep -E '^ *[EWIP]: ' <<<"$out" | grep -Ev '^ *P: org\.tumbix\.Tumbix:[0-9]+: cid-contains-uppercase-letter ')
  [ -z "$remarks" ] && echo "appstreamcli ${how%% *}: no errors or warnings" || fail "appstreamcli ${how%% *}: $remarks"
done
for page in tumbix tumbix-engine; do
  gz=$prefix/share/man/man6/$page.6.gz
  [ -f "$gz" ] || { fail "no manual page $page.6.gz"; continue; }
  out=$(zcat "$gz" | LC_ALL=C.UTF-8 groff -man -ww -z 2>&1)
  [ -z "$out" ] && echo "groff -man -ww: $page.6 reads with no warning" || fail "groff on $page.6: $out"
  zcat "$gz" | grep -q '^\.SH EXIT STATUS' || fail "$page.6 has no EXIT STATUS section"
done

# Icons: the multiples of 32 are icon.png enlarged by whole numbers, pixel for pixel; the sizes
# between use the icon's colours only, opaque but for the bottom row and right column.
pixels() { convert "$1" -alpha on -depth 8 txt:- | awk 'NR > 1 {print $1, $3}'; }  # "x,y: #RRGGBBAA"
icon_colours=$(pixels "$bin/icon.png" | awk 'substr($2, 8, 2) == "FF" {print $2}' | sort -u)
for size in 16 22 24 32 48 64 128 256; do
  png=$prefix/share/icons/hicolor/${size}x${size}/apps/org.tumbix.Tumbix.png
  [ -f "$png" ] || { fail "no ${size}x${size} icon"; continue; }
  [ "$(identify -format '%wx%h' "$png")" = "${size}x${size}" ] || { fail "the ${size}x${size} icon is $(identify -format '%wx%h' "$png")"; continue; }
  if [ $((size % 32)) -eq 0 ]; then
    convert "$bin/icon.png" -sample "${size}x${size}" "png32:$work/enlarged.png"
    diff=$(compare -metric AE "$work/enlarged.png" "$png" null: 2>&1)
    [ "$diff" = "0" ] || fail "the ${size}x${size} icon differs from icon.png enlarged in $diff pixels"
  else
    bad=$(pixels "$png" | awk -v s=$size -v colours="$icon_colours" '
      BEGIN { n = split(colours, c, "\n"); for (i = 1; i <= n; i++) ok[c[i]] = 1 }
      { split($1, xy, /[,:]/); edge = xy[1] == s - 1 || xy[2] == s - 1
        clear = substr($2, 8, 2) == "00"
        if (edge != clear || (!clear && !($2 in ok))) { print $1, $2; exit } }')
    [ -z "$bad" ] || fail "the ${size}x${size} icon has a pixel that is not the icon's: $bad"
  fi
done
[ $failed -eq 0 ] && echo "the eight icons are the icon's pixels"

# The player: nobody, when this runs as root (as in CI), or a user made for the run where there
# is no nobody; else the user running the test.
as_player=()
made_player=""
if [ "$(id -u)" -eq 0 ]; then
  command -v setpriv >/dev/null || { echo "setpriv is missing"; exit 1; }
  player=nobody; group=$(id -gn nobody 2>/dev/null)
  if [ -z "$group" ]; then
    player=tumbix-e2e-$$; group=$player
    useradd --system --no-create-home --user-group --shell /usr/sbin/nologin "$player" ||
      { echo "cannot create a user to play as"; exit 1; }
    made_player=$player
  fi
  as_player=(setpriv --reuid="$player" --regid="$group" --clear-groups)
fi
home=$work/home
mkdir -m 700 "$home" "$work/run"
[ ${#as_player[@]} -gt 0 ] && chown "$player:$group" "$home" "$work/run"
chmod -R a-w "$prefix"
restore() {
  chmod -R u+w "$prefix" 2>/dev/null
  [ -n "$made_player" ] && userdel "$made_player" 2>/dev/null
}
e2e_on_exit restore

e2e_start_xvfb
# The reference: the game in a copy of its build folder, its data files beside it.
e2e_copy_game "$work/game"
e2e_start_game "$work/game"
ref_geometry="${w}x${h}+${x}+${y}"
e2e_screenshot "$work/root-build.png"
e2e_crop_window "$work/root-build.png" "$work/build.png"
e2e_stop "$game_pid"
for _ in $(seq 50); do xwininfo -name "Tumbix!" >/dev/null 2>&1 || break; sleep 0.1; done

# The installed game, as a player would start it from a menu: from /, a fresh home, only the
# environment a session gives (and the sanitizers' settings of a sanitizer build).
env_vars=(HOME="$home" XDG_RUNTIME_DIR="$work/run" DISPLAY="$DISPLAY" QT_QPA_PLATFORM=xcb
          PATH="$prefix/bin:/usr/bin:/bin" LANG=C.UTF-8)
# The player may not reach the source tree: give it its own copy of the leak suppressions.
if [[ "${LSAN_OPTIONS:-}" =~ suppressions=([^:]*) ]]; then
  cp "${BASH_REMATCH[1]}" "$work/lsan.supp" && chmod 644 "$work/lsan.supp"
  LSAN_OPTIONS=${LSAN_OPTIONS/suppressions=${BASH_REMATCH[1]}/suppressions=$work/lsan.supp}
fi
for v in ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS; do
  [ -n "${!v:-}" ] && env_vars+=("$v=${!v}")
done
(cd / && exec "${as_player[@]}" env -i "${env_vars[@]}" tumbix) >"$work/installed.log" 2>&1 &
game_pid=$!
e2e_track "$game_pid"
e2e_wait_for_window "$game_pid" "$work/installed.log"
[ "${w}x${h}+${x}+${y}" = "$ref_geometry" ] ||
  fail "the installed game's window is at ${w}x${h}+${x}+${y}, the build's at $ref_geometry"
e2e_screenshot "$work/root-installed.png"
e2e_crop_window "$work/root-installed.png" "$work/installed.png"
if [ -n "$shots" ]; then cp "$work/build.png" "$shots/build-folder.png"; cp "$work/installed.png" "$shots/installed.png"; fi

# The background is in place in both, so the comparison below is not of two blank windows.
if ! e2e_find_board "$work/root-installed.png"; then
  fail "the installed game shows no background"
  menu=19; board_x=$((x + 5)); board_y=$((y + menu + 90))
fi
# Everything outside the board, pixel for pixel: background, headings, labels, list, menu bar.
board="rectangle 5,$((menu + 90)) $((5 + 359)),$((menu + 90 + 269))"
convert "$work/build.png" -fill black -draw "$board" "$work/build-masked.png"
convert "$work/installed.png" -fill black -draw "$board" "$work/installed-masked.png"
diff=$(compare -metric AE "$work/build-masked.png" "$work/installed-masked.png" null: 2>&1)
[ "$diff" = "0" ] && echo "outside the board the installed game's window equals the build folder's" ||
  fail "outside the board the installed game's window differs from the build folder's in $diff pixels"
# The board: every cell one of the tile sheet's pictures, exactly one gap.
e2e_load_sheet
e2e_read_board "$work/root-installed.png" "$work/cells"
e2e_board_is_sheet_cells "$work/cells" || fail "the installed game's board is not drawn from the tile sheet"
[ "$(e2e_gap_cells | wc -w)" -eq 1 ] || fail "the installed game's board shows $(e2e_gap_cells | wc -w) gaps"

# Ctrl+X ends it at once: a message box (a failed save) would keep it running.
e2e_focus
e2e_keys ctrl+x
if ! e2e_wait_for_end "$game_pid" 8; then
  boxes=$(xwininfo -root -tree | grep -c '"Tumbix"')
  echo "FAIL: the installed game did not end within 8 s of Ctrl+X ($boxes message boxes open)"
  cat "$work/installed.log"
  e2e_screenshot "$work/stuck.png"
  [ -n "$shots" ] && cp "$work/stuck.png" "$shots/stuck.png"
  exit 1
fi
status=$end_status
[ "$status" -eq 0 ] || { fail "the installed game ended with status $status"; cat "$work/installed.log"; }
echo "Ctrl+X ended the installed game"

ini=$home/.config/tumbix/tumbix.ini
if [ -f "$ini" ]; then
  grep -q $'^LastLevel=1\r$' "$ini" || fail "no LastLevel in $ini"
  # No level was finished, so no best score changed and none is written.
  ! grep -q '^L[0-9]*=' "$ini" || fail "$ini holds best scores the run did not change"
  grep -q '^frmMain=' "$ini" || fail "no window placement in $ini"
  [ -z "$(find "$prefix" -name tumbix.ini)" ] || fail "a settings file appeared in the prefix"
  echo "the settings are in ~/.config/tumbix/tumbix.ini"
else
  fail "no settings file at ~/.config/tumbix/tumbix.ini; the home folder holds: $(cd "$home" && find . | tr '\n' ' ')"
fi
[ -s "$work/installed.log" ] && { echo "the installed game said:"; cat "$work/installed.log"; }

# The languages. Both manual pages of each where man -L finds them, read by groff with no
# warning.
for language in de fr es pt_BR; do
  for page in tumbix tumbix-engine; do
    gz=$prefix/share/man/$language/man6/$page.6.gz
    [ -f "$gz" ] || { fail "no $language manual page $page.6"; continue; }
    out=$(zcat "$gz" | LC_ALL=C.UTF-8 groff -k -man -ww -z 2>&1)
    [ -z "$out" ] || fail "groff on the $language $page.6: $out"
  done
done
# Justified lines: runs of blanks read as one.
page=$(MANPATH=$prefix/share/man MANWIDTH=80 LC_ALL=C.UTF-8 timeout 20 man -L de -P cat tumbix 2>&1 | tr -s ' ')
grep -q 'Schiebepuzzle: Schienen legen' <<<"$page" && grep -q '^BEZEICHNUNG' <<<"$page" &&
  grep -q 'Spiel, Heutiges Spielfeld startet' <<<"$page" &&
  echo "man -L de tumbix shows the German page" || fail "man -L de tumbix: $(head -5 <<<"$page")"
page=$(MANPATH=$prefix/share/man MANWIDTH=80 LC_ALL=C.UTF-8 timeout 20 man -L fr -P cat tumbix-engine 2>&1 | tr -s ' ')
grep -q 'jouer à Tumbix sans fenêtre' <<<"$page" && grep -q '^COMMANDES DE SCRIPT' <<<"$page" &&
  echo "man -L fr tumbix-engine shows the French page" || fail "man -L fr tumbix-engine: $(head -5 <<<"$page")"
grep -q '^Comment\[de\]=' "$desktop" && grep -q '^Keywords\[pt_BR\]=' "$desktop" ||
  fail "the desktop entry lacks its translations"
grep -q '<summary xml:lang="fr">' "$prefix/share/metainfo/org.tumbix.Tumbix.metainfo.xml" ||
  fail "the metainfo lacks its translations"

# LANGUAGE=de: the installed game's menu bar is German, as the build folder's is under the same
# setting, and not the English one above.
menubar() { convert "$1" -crop "${w}x${menu}+0+0" +repage "$2"; }
e2e_copy_game "$work/game"
e2e_start_game "$work/game" LANGUAGE=de
e2e_screenshot "$work/root-build-de.png"
e2e_crop_window "$work/root-build-de.png" "$work/build-de.png"
e2e_stop "$game_pid"
for _ in $(seq 50); do xwininfo -name "Tumbix!" >/dev/null 2>&1 || break; sleep 0.1; done
(cd / && exec "${as_player[@]}" env -i "${env_vars[@]}" LANGUAGE=de tumbix) >"$work/installed-de.log" 2>&1 &
game_pid=$!
e2e_track "$game_pid"
e2e_wait_for_window "$game_pid" "$work/installed-de.log"
e2e_screenshot "$work/root-installed-de.png"
e2e_crop_window "$work/root-installed-de.png" "$work/installed-de.png"
[ -n "$shots" ] && cp "$work/installed-de.png" "$shots/installed-de.png"
menubar "$work/installed.png" "$work/menubar-en.png"
menubar "$work/installed-de.png" "$work/menubar-de.png"
menubar "$work/build-de.png" "$work/menubar-build-de.png"
same_as_build=$(compare -metric AE "$work/menubar-de.png" "$work/menubar-build-de.png" null: 2>&1)
unlike_english=$(compare -metric AE "$work/menubar-de.png" "$work/menubar-en.png" null: 2>&1)
if [ "$same_as_build" = "0" ] && [ "$unlike_english" != "0" ]; then
  echo "LANGUAGE=de: the installed game's menu bar is the German one"
else
  fail "LANGUAGE=de: the installed menu bar differs from the build's German one in $same_as_build pixels and from the English one in $unlike_english"
fi
e2e_focus
e2e_keys ctrl+x
e2e_wait_for_end "$game_pid" 8 || fail "the German game did not end on Ctrl+X"

[ $failed -eq 0 ] && echo "ok"
exit $failed
