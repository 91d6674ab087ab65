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
# shellcheck source=e2e_lib.sh
source "$(dirname "$0")/e2e_lib.sh"
e2e_need_game tumbix-engine libtumbix_sound.so
command -v pulseaudio >/dev/null || { echo "pulseaudio is not installed: skipped"; exit 77; }
e2e_need_x pactl parec

e2e_start_pulse
case $? in
  0) ;;
  77) echo "pulseaudio cannot be started here: skipped"; exit 77 ;;
  *) exit 1 ;;
esac

# Record the monitor from before the first sound until after the last. An idle null sink runs
# ahead in blocks of up to two seconds, which would hold back a new stream that long; recording
# its monitor with a short latency keeps it close behind, so wait until it is.
parec -d "$e2e_pulse_sink.monitor" --format=s16le --rate=$rate --channels=1 --latency-msec=20 \
  >"$work/heard.raw" 2>"$work/parec.log" &
rec_pid=$!
e2e_track "$rec_pid"
rec_start=$(date +%s%N)
warm=""
for _ in $(seq 60); do
  l=$(e2e_sink_latency)
  [ -n "$l" ] && [ "$l" -lt 50000 ] && { warm=yes; break; }
  sleep 0.1
done
[ -n "$warm" ] || { echo "the null sink did not settle to a short latency ($l usec)"; exit 1; }

e2e_start_xvfb
e2e_copy_game "$work/game" sound
e2e_start_game "$work/game"  # the sound module loads after the first paint
e2e_screenshot "$work/root.png"
e2e_find_board "$work/root.png" || exit 1
e2e_load_sheet

# A walk from (1,1) of at least 8 steps that neither collects a bonus (its longer sound would
# cover the next steps) nor reaches the goal (which ends the level): the first of 8 to 20 steps
# to a cell on the board `codes`; sets route and target. If a board has none, the level is
# restarted for a fresh one.
clean_walk() {
  local t r cell
  for t in $(seq 1 46); do
    r=$(e2e_plan "$codes" "$t")
    [ "$r" = refused ] || [ ${#r} -lt $min_steps ] || [ ${#r} -gt 20 ] && continue
    for cell in $(e2e_route_cells "$r"); do
      [ "$cell" -eq 47 ] || [[ ${codes:cell:1} == [MNOP] ]] && continue 2
    done
    route=$r; target=$t
    return 0
  done
  echo "board $codes has no clean walk of $min_steps steps: restarting the level"
  return 1
}
e2e_read_board "$work/root.png" "$work/board" 0
codes=$(e2e_board_codes) || { echo "a cell shows no picture of the tile sheet"; exit 1; }
e2e_board_with_a_walk -1 40 clean_walk || exit 1
steps=${#route}
gaps=($(e2e_gap_cells))
[ ${#gaps[@]} -eq 1 ] || { echo "the board shows ${#gaps[@]} gaps"; exit 1; }
gap=${gaps[0]}
# The slides move one tile back and forth between the gap and a neighbour the Thing is not on.
other=$(e2e_gap_neighbour "$gap" "$target") || { echo "the gap has no neighbour to slide"; exit 1; }
echo "board $codes: walk $route to cell $target, slides between cells $gap and $other"

our_latency() {  # the game's stream: what the server buffers for it plus the sink's own delay
  timeout 5 pactl list sink-inputs | awk '
    /^Sink Input #/ { if (ours) print buf + snk; ours = 0; buf = snk = 0 }
    /Buffer Latency:/ { buf = $3 }
    /Sink Latency:/ { snk = $3 }
    /application.process.binary = "tumbix"/ { ours = 1 }
    END { if (ours) print buf + snk }'
}

e2e_click_cell 1 "$gap"  # the gap cannot slide: the error sound
sleep 1.5                # past the second of silence after which the stream closes
e2e_click_cell 3 "$target"
latencies=()
for _ in 1 2 3; do
  sleep 0.2
  l=$(our_latency); [ -n "$l" ] && latencies+=("$l")
done
sleep "$(awk -v n="$steps" 'BEGIN { print n * 0.1 + 0.3 }')"
from=$other
for k in $(seq $slides); do
  e2e_click_cell 1 "$from"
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
e2e_stop "$rec_pid"
kill -0 "$game_pid" 2>/dev/null || { echo "the game ended"; cat "$work/game.log"; exit 1; }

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
e2e_stop "$game_pid"

# The same game with the sound server gone: it starts, refuses, slides and shows no message.
e2e_stop_pulse
export PULSE_SERVER=unix:$work/nowhere
e2e_start_game "$work/game"
e2e_screenshot "$work/silent.png"
e2e_find_board "$work/silent.png" || exit 1
e2e_read_board "$work/silent.png" "$work/silent" 0
gaps=($(e2e_gap_cells)); gap=${gaps[0]}
next=$(e2e_gap_neighbour "$gap" 0)
e2e_click_cell 1 "$gap"
e2e_click_cell 1 "$next"
e2e_wait_for_gap "$next" "$work/silent2" ||
  { echo "with no sound server the game did not slide a tile"; cat "$work/game.log"; exit 1; }
if xdotool search --onlyvisible --name '^Tumbix$' >/dev/null 2>&1; then
  echo "with no sound server the game showed a message box"; exit 1
fi
kill -0 "$game_pid" 2>/dev/null || { echo "with no sound server the game ended"; exit 1; }
echo "with no sound server the game played on silently"
echo "ok"
