#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The sound output against a real sound server, played as a player would: a private PulseAudio
# with a null sink whose monitor is recorded, and the real game on a private Xvfb. The board is
# read off a screenshot; the game is made to play its error sound, then a walk of at least
# 8 steps to a target chosen with the engine tool (after a pause, so the walk starts its stream
# afresh), then 6 one-tile slides 350 ms apart. The recording must hold exactly one sound per
# request, each at its effect's full length, the steps 100 ms apart within 10 ms, and the stream
# must report at most 40 ms of latency. Then the same game with no sound server must play on.
# Exits 77 (skipped) only when PulseAudio or Xvfb is missing or cannot be started.
# Every wait is bounded.
# Usage: run_audio.sh AUDIO_PROBE BIN_DIR
set -uo pipefail
probe=$1
bin=$2
rate=22050
slides=6
min_steps=8

[ -x "$probe" ] || { echo "no probe at $probe"; exit 1; }
[ -x "$bin/tumbix" ] && [ -x "$bin/tumbix-engine" ] || { echo "no game in $bin"; exit 1; }
[ -f "$bin/libtumbix_sound.so" ] || { echo "no sound module in $bin"; exit 1; }
command -v pulseaudio >/dev/null || { echo "pulseaudio is not installed: skipped"; exit 77; }
command -v Xvfb >/dev/null || { echo "Xvfb is not installed: skipped"; exit 77; }
for tool in pactl parec xwininfo xdotool import compare convert; do
  command -v $tool >/dev/null || { echo "$tool is missing"; exit 1; }
done

work=$(mktemp -d)
rec_pid=""
game_pid=""
# shellcheck source=screen_lib.sh
source "$(dirname "$0")/screen_lib.sh"
# shellcheck source=pulse_lib.sh
source "$(dirname "$0")/pulse_lib.sh"
stop_game() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null && wait "$game_pid" 2>/dev/null
  game_pid=""
}
cleanup() {
  [ -n "$rec_pid" ] && kill "$rec_pid" 2>/dev/null && wait "$rec_pid" 2>/dev/null
  stop_game
  stop_pulse
  stop_xvfb
  rm -rf "$work"
}
trap cleanup EXIT

start_pulse
case $? in
  0) ;;
  77) echo "pulseaudio cannot be started here: skipped"; exit 77 ;;
  *) exit 1 ;;
esac

# Record the monitor from before the first sound until after the last. An idle null sink runs
# ahead in blocks of up to two seconds, which would hold back a new stream that long; recording
# its monitor with a short latency keeps it close behind, so wait until it is.
parec -d "$pulse_sink.monitor" --format=s16le --rate=$rate --channels=1 --latency-msec=20 \
  >"$work/heard.raw" 2>"$work/parec.log" &
rec_pid=$!
rec_start=$(date +%s%N)
warm=""
for _ in $(seq 60); do
  l=$(sink_latency)
  [ -n "$l" ] && [ "$l" -lt 50000 ] && { warm=yes; break; }
  sleep 0.1
done
[ -n "$warm" ] || { echo "the null sink did not settle to a short latency ($l usec)"; exit 1; }

start_xvfb || exit 1
copy_game "$work/game"
(cd "$work/game" && QT_QPA_PLATFORM=xcb exec ./tumbix) >"$work/game.log" 2>&1 &
game_pid=$!
find_window $game_pid || { cat "$work/game.log"; exit 1; }
sleep 0.5  # let it paint; the sound module loads after the first paint
screenshot "$work/root.png" || { echo "screenshot failed"; exit 1; }
find_board "$work/root.png" || exit 1
load_sheet || exit 1

# A walk from (1,1) of at least 8 steps that neither collects a bonus (its longer sound would
# cover the next steps) nor reaches the goal (which ends the level). If this board has none, the
# level is restarted for a fresh one.
route=""
for attempt in $(seq 40); do
  screenshot "$work/root.png" || { echo "screenshot failed"; exit 1; }
  read_board "$work/root.png" "$work/board" 0
  board=$(board_codes) || { echo "a cell shows no picture of the tile sheet"; exit 1; }
  for target in $(seq 1 46); do
    r=$(timeout 5 "$bin/tumbix-engine" plan "$board" 1 1 $((target % 8 + 1)) $((target / 8 + 1)))
    [ "$r" = refused ] || [ ${#r} -lt $min_steps ] || [ ${#r} -gt 20 ] && continue
    col=0; row=0; clean=yes
    for ((k = 0; k < ${#r}; k++)); do
      case ${r:k:1} in u) row=$((row - 1));; d) row=$((row + 1));; l) col=$((col - 1));; r) col=$((col + 1));; esac
      cell=$((row * 8 + col)); code=${board:cell:1}
      [ $cell -eq 47 ] || [[ $code == [MNOP] ]] && { clean=""; break; }
    done
    [ -n "$clean" ] && { route=$r; break; }
  done
  [ -n "$route" ] && break
  echo "board $attempt has no clean walk of $min_steps steps: restarting the level"
  timeout 10 xdotool windowfocus --sync "$window" key ctrl+r
  sleep 0.5
done
[ -n "$route" ] || { echo "found no board with a clean walk of $min_steps steps"; exit 1; }
steps=${#route}
gaps=($(gap_cells))
[ ${#gaps[@]} -eq 1 ] || { echo "the board shows ${#gaps[@]} gaps"; exit 1; }
gap=${gaps[0]}
# The slides move one tile back and forth between the gap and a neighbour the Thing is not on.
other=""
for d in 1 -1 8 -8; do
  n=$((gap + d))
  [ $n -ge 0 ] && [ $n -le 47 ] && [ $n -ne $target ] || continue
  [ $d -eq 1 ] && [ $((n % 8)) -eq 0 ] && continue
  [ $d -eq -1 ] && [ $((gap % 8)) -eq 0 ] && continue
  other=$n; break
done
[ -n "$other" ] || { echo "the gap has no neighbour to slide"; exit 1; }
echo "board $board: walk $route to cell $target, slides between cells $gap and $other"

click() {  # BUTTON CELL
  read -r cx cy <<<"$(cell_point "$2")"
  timeout 10 xdotool mousemove "$cx" "$cy" click "$1"
}
our_latency() {  # the game's stream: what the server buffers for it plus the sink's own delay
  timeout 5 pactl list sink-inputs | awk '
    /^Sink Input #/ { if (ours) print buf + snk; ours = 0; buf = snk = 0 }
    /Buffer Latency:/ { buf = $3 }
    /Sink Latency:/ { snk = $3 }
    /application.process.binary = "tumbix"/ { ours = 1 }
    END { if (ours) print buf + snk }'
}

click 1 "$gap"  # the gap cannot slide: the error sound
sleep 1.5       # past the second of silence after which the stream closes
click 3 "$target"
latencies=()
for _ in 1 2 3; do
  sleep 0.2
  l=$(our_latency); [ -n "$l" ] && latencies+=("$l")
done
sleep "$(awk -v n="$steps" 'BEGIN { print n * 0.1 + 0.3 }')"
from=$other
for k in $(seq $slides); do
  click 1 "$from"
  [ "$from" -eq "$other" ] && from=$gap || from=$other
  sleep 0.35
done
sleep 0.5

# The server hands the monitor's samples over in blocks, behind real time: wait until the
# recording reaches the moment the last sound had ended.
upto_ms=$(( ($(date +%s%N) - rec_start) / 1000000 - 300 ))
for _ in $(seq 100); do
  size=$(stat -c %s "$work/heard.raw")
  [ $((size * 1000 / (2 * rate))) -ge $upto_ms ] && break
  sleep 0.1
done
kill "$rec_pid" 2>/dev/null; wait "$rec_pid" 2>/dev/null; rec_pid=""
kill -0 $game_pid 2>/dev/null || { echo "the game ended"; cat "$work/game.log"; exit 1; }

status=0
"$probe" check "$work/heard.raw" "$bin" $rate "$steps" $slides || {
  echo "the recording does not hold the sounds asked for"; status=1; }
if [ ${#latencies[@]} -eq 0 ]; then
  echo "pactl showed no stream of the game's during the walk"; status=1
else
  worst=$(printf '%s\n' "${latencies[@]}" | sort -n | tail -n 1)
  echo "the game's stream reported $(printf '%s ' "${latencies[@]}")us of latency"
  [ "$worst" -le 40000 ] || { echo "more than 40 ms of latency"; status=1; }
fi
[ $status -eq 0 ] || { cat "$work/game.log"; exit 1; }
stop_game

# The same game with the sound server gone: it starts, refuses, slides and shows no message.
stop_pulse
export PULSE_SERVER=unix:$work/nowhere
(cd "$work/game" && QT_QPA_PLATFORM=xcb exec ./tumbix) >"$work/silent.log" 2>&1 &
game_pid=$!
find_window $game_pid || { cat "$work/silent.log"; exit 1; }
sleep 0.5
screenshot "$work/silent.png" || { echo "screenshot failed"; exit 1; }
find_board "$work/silent.png" || exit 1
read_board "$work/silent.png" "$work/silent" 0
gaps=($(gap_cells)); gap=${gaps[0]}
next=$((gap % 8 == 7 ? gap - 1 : gap + 1))
click 1 "$gap"
click 1 "$next"
moved=""
for _ in $(seq 25); do
  sleep 0.2
  screenshot "$work/silent2.png" || { echo "screenshot failed"; exit 1; }
  read_board "$work/silent2.png" "$work/silent2" 0
  [ "$(gap_cells)" = "$next" ] && { moved=yes; break; }
done
[ -n "$moved" ] || { echo "with no sound server the game did not slide a tile"; cat "$work/silent.log"; exit 1; }
if xdotool search --onlyvisible --name '^Tumbix$' >/dev/null 2>&1; then
  echo "with no sound server the game showed a message box"; exit 1
fi
kill -0 $game_pid 2>/dev/null || { echo "with no sound server the game ended"; exit 1; }
echo "with no sound server the game played on silently"
echo "ok"
