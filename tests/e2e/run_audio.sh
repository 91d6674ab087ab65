#!/usr/bin/env bash
# The sound channels against a real sound server: starts a private PulseAudio with a null sink,
# records the sink's monitor while the game plays its error sound, and checks that the recording
# holds that effect at its own level and length; then runs the same game with no sound server
# and checks that it plays on silently. Exits 77 (skipped) only when PulseAudio cannot be started.
# Every wait is bounded.
# Usage: run_audio.sh AUDIO_PROBE BIN_DIR
set -uo pipefail
probe=$1
bin=$2
rate=22050
sink=tumbix_fx

[ -x "$probe" ] || { echo "no probe at $probe"; exit 1; }
[ -f "$bin/ERROR.WAV" ] || { echo "no wave files in $bin"; exit 1; }
command -v pulseaudio >/dev/null || { echo "pulseaudio is not installed: skipped"; exit 77; }
for tool in pactl parec; do
  command -v $tool >/dev/null || { echo "$tool is missing (pulseaudio-utils)"; exit 1; }
done

work=$(mktemp -d)
rec_pid=""
daemon_pid=""
# Everything the sound server and its clients look at lies in the temporary folder, so no other
# sound server is touched and none is spawned on demand.
mkdir -p "$work/home" "$work/run/pulse" "$work/state"
chmod 700 "$work/run" "$work/run/pulse"
printf 'autospawn = no\n' >"$work/client.conf"
export HOME=$work/home XDG_RUNTIME_DIR=$work/run PULSE_RUNTIME_PATH=$work/run/pulse
export PULSE_STATE_PATH=$work/state PULSE_CLIENTCONFIG=$work/client.conf
socket=$work/run/pulse/native
export PULSE_SERVER=unix:$socket

stop_daemon() {
  [ -n "$daemon_pid" ] || return 0
  kill "$daemon_pid" 2>/dev/null
  for _ in $(seq 50); do kill -0 "$daemon_pid" 2>/dev/null || break; sleep 0.1; done
  kill -9 "$daemon_pid" 2>/dev/null
  daemon_pid=""
}
cleanup() {
  [ -n "$rec_pid" ] && kill "$rec_pid" 2>/dev/null && wait "$rec_pid" 2>/dev/null
  stop_daemon
  rm -rf "$work"
}
trap cleanup EXIT

args=(--daemonize=yes --exit-idle-time=-1 -n --log-target="file:$work/pulse.log"
      --load="module-null-sink sink_name=$sink"
      --load="module-native-protocol-unix socket=$socket")
[ "$(id -u)" -eq 0 ] && args+=(--system=false)
if ! timeout 20 pulseaudio "${args[@]}"; then
  echo "pulseaudio cannot be started here: skipped"; cat "$work/pulse.log" 2>/dev/null; exit 77
fi
for _ in $(seq 50); do
  [ -f "$work/run/pulse/pid" ] && timeout 5 pactl info >/dev/null 2>&1 && break
  sleep 0.1
done
daemon_pid=$(cat "$work/run/pulse/pid" 2>/dev/null)
if [ -z "$daemon_pid" ] || ! timeout 5 pactl info >/dev/null 2>&1; then
  echo "pulseaudio started but does not answer: skipped"; cat "$work/pulse.log"; exit 77
fi
timeout 5 pactl list short sinks | grep -q "$sink" || { echo "no null sink $sink"; exit 1; }

# Record the monitor from before the effect until after it.
parec -d "$sink.monitor" --format=s16le --rate=$rate --channels=1 --latency-msec=20 \
  >"$work/heard.raw" 2>"$work/parec.log" &
rec_pid=$!
rec_start=$(date +%s%N)
for _ in $(seq 50); do
  timeout 5 pactl list short source-outputs | grep -q . && break
  sleep 0.1
done
sleep 0.3

timeout 30 "$probe" play "$bin" >"$work/play.out" 2>"$work/play.err"
status=$?
cat "$work/play.out"
# The server hands the monitor's samples over in blocks, well behind real time: wait until the
# recording reaches the moment the game had finished.
upto_ms=$(( ($(date +%s%N) - rec_start) / 1000000 - 100 ))
for _ in $(seq 100); do
  size=$(stat -c %s "$work/heard.raw")
  [ $((size * 1000 / (2 * rate))) -ge $upto_ms ] && break
  sleep 0.1
done
kill "$rec_pid" 2>/dev/null; wait "$rec_pid" 2>/dev/null; rec_pid=""
if [ $status -ne 0 ]; then
  echo "the game did not play its error sound with a sound server (status $status)"
  cat "$work/play.err"; exit 1
fi
grep -q "audible=1" "$work/play.out" || {
  echo "the game found no audio output on the sound server"; cat "$work/play.err"; exit 1; }
"$probe" measure "$work/heard.raw" "$bin/ERROR.WAV" $rate || {
  echo "the recording does not hold the error sound"; exit 1; }

# The same game with the sound server gone: no hang, no crash, no message box.
stop_daemon
export PULSE_SERVER=unix:$work/nowhere
timeout 30 "$probe" play "$bin" >"$work/silent.out" 2>"$work/silent.err"
status=$?
cat "$work/silent.out"
if [ $status -ne 0 ]; then
  echo "with no sound server the game did not play on silently (status $status)"
  cat "$work/silent.err"; exit 1
fi
echo "ok"
