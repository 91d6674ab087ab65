# SPDX-License-Identifier: MIT
# Shared by the sound test and the benchmarks (sourced, not run): a private PulseAudio with one
# null sink, touching no other sound server and spawning none. The caller sets `work` first.
# Every wait is bounded.

daemon_pid=""
pulse_sink=tumbix_fx

# Points this shell's sound clients at a server in $work (which need not be running).
use_private_pulse() {
  mkdir -p "$work/home" "$work/run/pulse" "$work/state"
  chmod 700 "$work/run" "$work/run/pulse"
  printf 'autospawn = no\n' >"$work/client.conf"
  export HOME=$work/home XDG_RUNTIME_DIR=$work/run PULSE_RUNTIME_PATH=$work/run/pulse
  export PULSE_STATE_PATH=$work/state PULSE_CLIENTCONFIG=$work/client.conf
  export PULSE_SERVER=unix:$work/run/pulse/native
}

# Starts the server; status 77 when it cannot be started or does not answer.
start_pulse() {
  use_private_pulse
  local socket=$work/run/pulse/native
  local args=(--daemonize=yes --exit-idle-time=-1 -n --log-target="file:$work/pulse.log"
              --load="module-null-sink sink_name=$pulse_sink"
              --load="module-native-protocol-unix socket=$socket")
  [ "$(id -u)" -eq 0 ] && args+=(--system=false)
  timeout 20 pulseaudio "${args[@]}" || { cat "$work/pulse.log" 2>/dev/null; return 77; }
  for _ in $(seq 50); do
    [ -f "$work/run/pulse/pid" ] && timeout 5 pactl info >/dev/null 2>&1 && break
    sleep 0.1
  done
  daemon_pid=$(cat "$work/run/pulse/pid" 2>/dev/null)
  if [ -z "$daemon_pid" ] || ! timeout 5 pactl info >/dev/null 2>&1; then
    cat "$work/pulse.log"; return 77
  fi
  timeout 5 pactl list short sinks | grep -q "$pulse_sink" || { echo "no null sink"; return 1; }
}

stop_pulse() {
  [ -n "$daemon_pid" ] || return 0
  kill "$daemon_pid" 2>/dev/null || true
  for _ in $(seq 50); do kill -0 "$daemon_pid" 2>/dev/null || break; sleep 0.1; done
  kill -9 "$daemon_pid" 2>/dev/null || true
  daemon_pid=""
}

# The sink's own latency in microseconds.
sink_latency() {
  timeout 5 pactl list sinks | awk -v s="$pulse_sink" '/^\tName: / {ours = $2 == s}
    ours && /^\tLatency: / {print $2; exit}'
}
