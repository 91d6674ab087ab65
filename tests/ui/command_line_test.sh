#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# tumbix --help and --version answer with no display at all (no DISPLAY, no WAYLAND_DISPLAY, no
# platform chosen), so Qt must not have started; a failed write of the answer is status 1.
# Usage: command_line_test.sh GAME VERSION
set -uo pipefail
game=$1
version=$2
failed=0
fail() { echo "FAIL: $*"; failed=1; }
run() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 10 "$game" "$@"; }

out=$(run --version 2>&1); status=$?
[ "$status" -eq 0 ] || fail "--version: status $status: $out"
[ "$out" = "tumbix $version" ] || fail "--version printed \"$out\", not \"tumbix $version\""

for option in --help -h; do
  out=$(run $option 2>&1); status=$?
  [ "$status" -eq 0 ] || fail "$option: status $status: $out"
  [ "$(head -n 1 <<<"$out")" = "Usage: tumbix [OPTION]..." ] || fail "$option: no usage line: $out"
  grep -q -- "--version" <<<"$out" || fail "$option does not list --version"
done

run --version >/dev/full 2>/dev/null; status=$?
[ "$status" -eq 1 ] || fail "--version into a full device: status $status, not 1"

[ $failed -eq 0 ] && echo "ok"
exit $failed
