#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The game read by a real assistive-technology client over AT-SPI: a private X server and a
# private D-Bus session bus, on which the accessibility bus starts as on a desktop and is
# switched on as a screen reader switches it on; then atspi_client.py reads the board, the labels
# and the list and hears the focus and change events while it presses keys. Exits 77 (skipped)
# when Xvfb, the accessibility bus or the Python bindings are missing. Every wait is bounded.
# Usage: run_atspi.sh BIN_DIR
set -uo pipefail
bin=$1
here=$(cd "$(dirname "$0")" && pwd)

source "$here/e2e_lib.sh"
e2e_need_x
e2e_need_game
for need in dbus-daemon dbus-send /usr/libexec/at-spi-bus-launcher; do
  command -v "$need" >/dev/null || { echo "$need is missing: skipped"; exit 77; }
done
/usr/bin/python3 -c "import pyatspi" 2>/dev/null || { echo "python3-pyatspi is missing: skipped"; exit 77; }

# Everything the buses look at lies in the temporary folder.
e2e_private_home
export NO_AT_BRIDGE=0
unset AT_SPI_BUS_ADDRESS

bus_pid=""
# The session bus, the accessibility bus it starts and whatever those start, by their ids.
stop_buses() {
  [ -n "$bus_pid" ] || return 0
  local pids=($bus_pid) i=0 child
  while [ $i -lt ${#pids[@]} ]; do
    for child in $(ps -o pid= --ppid "${pids[$i]}" 2>/dev/null); do pids+=("$child"); done
    i=$((i + 1))
  done
  kill "${pids[@]}" 2>/dev/null
  bus_pid=""
}
e2e_on_exit stop_buses

e2e_start_xvfb 1024x768
read -r bus_address bus_pid < <(dbus-daemon --session --fork --nopidfile \
  --print-address=1 --print-pid=1 | paste -sd ' ')
[ -n "$bus_address" ] && [ -n "$bus_pid" ] || { echo "the session bus did not start"; exit 1; }
export DBUS_SESSION_BUS_ADDRESS=$bus_address

# Ask for the accessibility bus (its launcher starts on the request) and switch it on.
if ! timeout 20 dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.a11y.Bus.GetAddress >"$work/a11y-address" 2>&1; then
  echo "the accessibility bus did not start: skipped"; cat "$work/a11y-address"; exit 77
fi
timeout 20 dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
  org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled \
  variant:boolean:true >/dev/null || { echo "the accessibility bus cannot be switched on"; exit 1; }

e2e_copy_game "$work/game"
e2e_start_game "$work/game"
timeout 60 /usr/bin/python3 "$here/atspi_client.py" "$window"
status=$?
[ $status -eq 0 ] || { echo "the client did not hear the game (status $status)"; cat "$work/game.log"; exit 1; }
echo "ok"
