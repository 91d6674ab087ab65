#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# tumbix --help and --version answer with no display at all (no DISPLAY, no WAYLAND_DISPLAY, no
# platform chosen), so Qt must not have started; a failed write of the answer is status 1. A bad
# --board code is refused the same way, with status 2.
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

# A bad board code is refused as the game starts, before any window: one line, status 2.
good=$("$(dirname "$game")/tumbix-engine" today 2026-12-21 | cut -d' ' -f3)
slip="${good%?}$([ "${good: -1}" = 0 ] && echo 1 || echo 0)"
while IFS='|' read -r args message; do
  out=$(run $args 2>&1 >/dev/null); status=$?
  [ "$status" -eq 2 ] || fail "$args: status $status, not 2: $out"
  [ "$out" = "tumbix: $message" ] || fail "$args: printed \"$out\", not \"tumbix: $message\""
done <<EOF_CASES
--board $slip|The board code does not check out: a character is mistyped, or two are swapped.
--board=7-ABC|A board code has 40 letters and digits after the dash; this one has 3.
--board|--board needs a board code
--board $good --today|--board and --today cannot be used together
--board $good --board $good|--board given twice
EOF_CASES
grep -q -- "--board CODE" <<<"$(run --help)" || fail "--help does not list --board CODE"
grep -q -- "--today" <<<"$(run --help)" || fail "--help does not list --today"

run --version >/dev/full 2>/dev/null; status=$?
[ "$status" -eq 1 ] || fail "--version into a full device: status $status, not 1"

[ $failed -eq 0 ] && echo "ok"
exit $failed
