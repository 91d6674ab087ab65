#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# tumbix --help and --version answer with no display at all (no DISPLAY, no WAYLAND_DISPLAY, no
# platform chosen), so Qt must not have started; a failed write of the answer is status 1. An
# option or argument that is neither the game's nor Qt's gives the usage on standard error and
# status 2; no display at all gives one line and status 1, not Qt's abort.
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

run --version >/dev/full 2>/dev/null; status=$?
[ "$status" -eq 1 ] || fail "--version into a full device: status $status, not 1"

# Qt takes its own options (-platform NAME) first; what is left is refused.
for args in "--bogus" "-platform offscreen --bogus" "-x" "stray"; do
  out=$(QT_QPA_PLATFORM=offscreen timeout 20 "$game" $args 2>"$err_file"); status=$?
  [ "$status" -eq 2 ] || fail "$args: status $status, not 2"
  [ -z "$out" ] || fail "$args: printed on standard output: $out"
  word=${args##* }
  grep -q "^tumbix: \(unknown option\|unexpected argument\) \"$word\"$" "$err_file" ||
    fail "$args: no line naming \"$word\": $(cat "$err_file")"
  grep -q "^Usage: tumbix \[OPTION\]\.\.\.$" "$err_file" || fail "$args: no usage on standard error"
done

run >/dev/null 2>"$err_file"; status=$?
[ "$status" -eq 1 ] || fail "no display: status $status, not 1"
[ "$(wc -l <"$err_file")" -eq 1 ] || fail "no display: not one line: $(cat "$err_file")"
grep -q "no display" "$err_file" || fail "no display: the line does not say so: $(cat "$err_file")"

[ $failed -eq 0 ] && echo "ok"
exit $failed
