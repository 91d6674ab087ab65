#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The sound output against a real sound server, played as a player would: a private PulseAudio
# with a null sink whose monitor is recorded, and the real game on a private Xvfb. The board is
# read off a screenshot, and the game is made to play its sounds by clicks. Each recording must
# hold exactly one sound per request, in order, each its effect at full length and level; when
# the sounds came is only printed (./scripts/walk-steps and ./scripts/click-latency measure the
# timing), so that a loaded machine cannot fail the test. MODE is one of:
#   short    the error sound, a walk of at least 8 steps to a target chosen with the engine tool
#            (after a pause, so the walk opens its stream afresh), then 6 one-tile slides; then
#            the same game with no sound server must play on.
#   long     a long game: 20 sounds (slides and refusals in turn), each after the stream has
#            closed for its silence, then a walk of at least 8 steps; the stream's buffer as
#            `pactl` reports it must come to at least 5 ms during every sound, however often
#            the stream has reopened.
#   restart  a slide is heard; the sound server is stopped for longer than a sound library's
#            own retries and started again under the running game; the next slide is heard.
# Exits 77 (skipped) only when PulseAudio or Xvfb is missing or cannot be started.
# Every wait is bounded.
# Usage: run_audio.sh AUDIO_PROBE BIN_DIR [MODE]
set -uo pipefail
probe=$1
bin=$2
mode=${3:-short}
rate=22050
slides=6
min_steps=8
long_sounds=20

[ -x "$probe" ] || { echo "no probe at $probe"; exit 1; }
case $mode in short|long|restart) ;; *) echo "no mode $mode"; exit 2 ;; esac
# shellcheck source=e2e_lib.sh
source "$(dirname "$0")/e2e_lib.sh"
e2e_need_game tumbix-engine libtumbix_sound.so
command -v pulseaudio >/dev/null || { echo "pulseaudio is not installed: skipped"; exit 77; }
e2e_need_x pactl parec

start_pulse() {
  e2e_start_pulse
  case $? in
    0) ;;
    77) echo "pulseaudio cannot be started here: skipped"; exit 77 ;;
    *) exit 1 ;;
  esac
}

# Records the monitor into FILE from now on. An idle null sink runs ahead in blocks of up to
# two seconds, which would hold back a new stream that long; recording its monitor with a
# short latency keeps it close behind, so wait until it is.
record() {  # FILE
  rec_file=$1
  parec -d "$e2e_pulse_sink.monitor" --format=s16le --rate=$rate --channels=1 --latency-msec=20 \
    >"$rec_file" 2>>"$work/parec.log" &
  rec_pid=$!
  e2e_track "$rec_pid"
  rec_start=$(date +%s%N)
  local l="" _
  for _ in $(seq 60); do
    l=$(e2e_sink_latency)
    [ -n "$l" ] && [ "$l" -lt 50000 ] && return 0
    sleep 0.1
  done
  echo "the null sink did not settle to a short latency ($l usec)"; exit 1
}

# Ends the recording once it holds everything up to the moment the last sound had ended: the
# server hands the monitor's samples over in blocks, behind real time.
end_recording() {
  local upto_ms=$(( ($(date +%s%N) - rec_start) / 1000000 - 300 )) size _
  for _ in $(seq 100); do
    size=$(stat -c %s "$rec_file")
    [ $((size * 1000 / (2 * rate))) -ge $upto_ms ] && break
    sleep 0.1
  done
  e2e_stop "$rec_pid"
}

# Checks the recording against the effects named, in order.
heard() {  # EFFECT...
  "$probe" check "$rec_file" "$bin" $rate "$@" && return 0
  echo "the recording does not hold the sounds asked for"; cat "$work/game.log"; exit 1
}

game_alive() {
  kill -0 "$game_pid" 2>/dev/null || { echo "the game ended"; cat "$work/game.log"; exit 1; }
}

# The game's stream as `pactl` shows it: "BUFFER SINK" latencies in microseconds, nothing when
# it has none.
our_stream() {
  timeout 5 pactl list sink-inputs | awk '
    /^Sink Input #/ { if (ours) print buf, snk; ours = 0; buf = snk = 0 }
    /Buffer Latency:/ { buf = $3 }
    /Sink Latency:/ { snk = $3 }
    /application.process.binary = "tumbix"/ { ours = 1 }
    END { if (ours) print buf, snk }'
}

# Waits until the game's stream has closed after its second of silence.
stream_closed() {
  local _
  for _ in $(seq 100); do
    [ -z "$(our_stream)" ] && return 0
    sleep 0.1
  done
  echo "the game's stream did not close after its silence"; exit 1
}

start_pulse
record "$work/heard.raw"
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
# The slides move one tile back and forth between the gap and a neighbour the Thing is not on;
# after an even number of them the board is as planned.
other=$(e2e_gap_neighbour "$gap" "$target") || { echo "the gap has no neighbour to slide"; exit 1; }
echo "board $codes: walk $route to cell $target, slides between cells $gap and $other"
from=$other
hole=$gap
slide() {
  e2e_click_cell 1 "$from"
  hole=$from
  [ "$from" -eq "$other" ] && from=$gap || from=$other
}
walk_effects() { local i; for i in $(seq "$steps"); do echo MVTHING.WAV; done; }

case $mode in
short)
  e2e_click_cell 1 "$gap"  # the gap cannot slide: the error sound
  sleep 1.5                # past the second of silence after which the stream closes
  e2e_click_cell 3 "$target"
  latencies=()
  for _ in 1 2 3; do
    sleep 0.2
    read -r b s <<<"$(our_stream)"
    [ -n "${b:-}" ] && latencies+=($((b + s)))
  done
  sleep "$(awk -v n="$steps" 'BEGIN { print n * 0.1 + 0.3 }')"
  for _ in $(seq $slides); do
    slide
    sleep 0.35
  done
  sleep 0.5
  end_recording
  game_alive
  heard ERROR.WAV $(walk_effects) $(for _ in $(seq $slides); do echo MVTILE.WAV; done)
  [ ${#latencies[@]} -gt 0 ] || { echo "pactl showed no stream of the game's during the walk"; exit 1; }
  echo "the game's stream reported ${latencies[*]} us of latency during the walk (a figure)"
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
  game_alive
  echo "with no sound server the game played on silently"
  ;;

long)
  # Each sound after the stream has closed: it reopens for every one of them. Its buffer is
  # read while the sound plays; a stream that asked for less at each reopening would end with
  # a fraction of a millisecond.
  effects=()
  smallest=""
  for k in $(seq $long_sounds); do
    stream_closed
    if [ $((k % 2)) -eq 1 ]; then slide; effects+=(MVTILE.WAV); else
      e2e_click_cell 1 "$hole"; effects+=(ERROR.WAV)  # the gap itself cannot slide
    fi
    most=0
    for _ in 1 2 3; do
      sleep 0.04
      read -r b s <<<"$(our_stream)"
      [ -n "${b:-}" ] && [ "$b" -gt "$most" ] && most=$b
    done
    echo "sound $k (${effects[-1]}): the stream's buffer came to $most us"
    [ -z "$smallest" ] || [ "$most" -lt "$smallest" ] && smallest=$most
  done
  [ $((long_sounds % 2)) -eq 0 ] || { echo "an odd number of slides leaves another board"; exit 1; }
  stream_closed
  e2e_click_cell 3 "$target"
  sleep "$(awk -v n="$steps" 'BEGIN { print n * 0.1 + 0.5 }')"
  end_recording
  game_alive
  heard "${effects[@]}" $(walk_effects)
  echo "the smallest buffer any sound's stream came to: $smallest us"
  [ "$smallest" -ge 5000 ] || { echo "a reopened stream held less than 5 ms"; exit 1; }
  ;;

restart)
  slide
  sleep 0.6
  end_recording
  heard MVTILE.WAV
  # Down for longer than a sound library's own reconnection delay, then back on the same
  # socket, while the game runs on.
  e2e_stop_pulse
  sleep 4
  start_pulse
  record "$work/heard2.raw"
  game_alive
  slide
  sleep 0.6
  end_recording
  game_alive
  heard MVTILE.WAV
  ;;
esac
echo "ok"
