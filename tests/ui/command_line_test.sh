#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# tumbix --help and --version answer with no display at all (no DISPLAY, no WAYLAND_DISPLAY, no
# platform chosen), so Qt must not have started; a failed write of the answer is status 1. A bad
# --board code is refused the same way, with status 2. An option or argument that is neither
# the game's nor Qt's gives the usage on standard error and status 2; no display at all gives
# one line and status 1, not Qt's abort.
# Usage: command_line_test.sh GAME VERSION
set -uo pipefail
game=$1
version=$2
failed=0
fail() { echo "FAIL: $*"; failed=1; }
run() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 10 "$game" "$@"; }
err_file=$(mktemp)
trap 'rm -f "$err_file"' EXIT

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

# Qt takes its own options (-platform NAME) first; what is left is refused.
for args in "--bogus" "-platform offscreen --bogus" "-x" "stray" "--today --bogus"; do
  out=$(QT_QPA_PLATFORM=offscreen timeout 20 "$game" $args 2>"$err_file"); status=$?
  [ "$status" -eq 2 ] || fail "$args: status $status, not 2"
  [ -z "$out" ] || fail "$args: printed on standard output: $out"
  word=${args##* }
  grep -q "^tumbix: \(unknown option\|unexpected argument\) \"$word\"$" "$err_file" ||
    fail "$args: no line naming \"$word\": $(cat "$err_file")"
  grep -q "^Usage: tumbix \[OPTION\]\.\.\.$" "$err_file" || fail "$args: no usage on standard error"
done

# The game's own options are not left over: the game starts (and, probed, quits after its first
# paint), from a folder of its own so that its settings stay out of the build.
alone=$(mktemp -d)
cp "$game" "$alone/"
for args in "--board $good" "--board=$good" "--today" "-platform offscreen --today"; do
  out=$(XDG_CONFIG_HOME=$alone/config QT_QPA_PLATFORM=offscreen TUMBIX_STARTUP_PROBE=1 \
        timeout 30 "$alone/tumbix" $args 2>"$err_file"); status=$?
  [ "$status" -eq 0 ] || fail "$args: status $status, not 0: $(cat "$err_file")"
  grep -q "^first-paint " <<<"$out" || fail "$args: the game did not start"
done
rm -rf "$alone"

run >/dev/null 2>"$err_file"; status=$?
[ "$status" -eq 1 ] || fail "no display: status $status, not 1"
[ "$(wc -l <"$err_file")" -eq 1 ] || fail "no display: not one line: $(cat "$err_file")"
grep -q "no display" "$err_file" || fail "no display: the line does not say so: $(cat "$err_file")"

[ $failed -eq 0 ] && echo "ok"
exit $failed
