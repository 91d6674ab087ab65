#!/usr/bin/env bash
# Starts the real game on a private X server, waits for its window, takes a screenshot and
# checks that the client area under the menu bar is 559 x 365 with the background at its
# top-left corner. Exits 77 (skipped) when there is no X server to run. Every wait is bounded.
# Usage: run_e2e.sh BIN_DIR [SCREENSHOT_OUT]
set -uo pipefail
bin=$1
shot_out=${2:-}

command -v Xvfb >/dev/null || { echo "Xvfb is not installed: skipped"; exit 77; }
for tool in xwininfo import compare convert; do
  command -v $tool >/dev/null || { echo "$tool is missing"; exit 1; }
done
[ -x "$bin/tumbix" ] || { echo "no game at $bin/tumbix"; exit 1; }
[ -f "$bin/KWBG_256.BMP" ] || { echo "no background picture in $bin"; exit 1; }

work=$(mktemp -d)
xvfb_pid=""
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null && wait "$game_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

display=""
for n in $(seq 97 160); do
  if [ ! -e /tmp/.X$n-lock ] && [ ! -e /tmp/.X11-unix/X$n ]; then display=$n; break; fi
done
[ -n "$display" ] || { echo "no free display number"; exit 1; }

Xvfb :$display -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -e /tmp/.X11-unix/X$display ] && break
  kill -0 $xvfb_pid 2>/dev/null || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
  sleep 0.1
done
[ -e /tmp/.X11-unix/X$display ] || { echo "Xvfb did not open its display"; exit 1; }
export DISPLAY=:$display

# The game is killed, not closed, so it never writes the settings file beside it.
(cd "$bin" && QT_QPA_PLATFORM=xcb exec ./tumbix) >"$work/game.log" 2>&1 &
game_pid=$!

info=""
for _ in $(seq 150); do
  if info=$(xwininfo -name "Tumbix!" 2>/dev/null) && grep -q "Map State: IsViewable" <<<"$info"; then
    break
  fi
  info=""
  kill -0 $game_pid 2>/dev/null || { echo "the game ended early"; cat "$work/game.log"; exit 1; }
  sleep 0.1
done
[ -n "$info" ] || { echo "no window titled Tumbix! appeared"; cat "$work/game.log"; exit 1; }
sleep 0.5  # let it paint

field() { awk -F: -v k="$1" '$1 ~ k {gsub(/ /, "", $2); print $2}' <<<"$info"; }
x=$(field "Absolute upper-left X"); y=$(field "Absolute upper-left Y")
w=$(field "Width"); h=$(field "Height")
echo "window at $x,$y size ${w}x${h}"

timeout 20 import -window root "$work/root.png" || { echo "screenshot failed"; exit 1; }
convert "$work/root.png" -crop "${w}x${h}+${x}+${y}" +repage "$work/window.png"
# The band above the board, left of the value labels, shows nothing but the background.
convert "$bin/KWBG_256.BMP" -crop 370x88+0+0 +repage "$work/band.png"

# The client area starts under the menu bar: find where the background's top band lies.
menu=""
for off in $(seq 0 80); do
  convert "$work/window.png" -crop "370x88+0+$off" +repage "$work/try.png"
  diff=$(compare -metric AE "$work/try.png" "$work/band.png" null: 2>&1)
  if [ "$diff" = "0" ]; then menu=$off; break; fi
done
[ -n "$menu" ] || { echo "the background is not at the top-left of the client area"; exit 1; }
client_h=$((h - menu))
echo "menu bar $menu px, client area ${w}x${client_h}"
[ -n "$shot_out" ] && cp "$work/window.png" "$shot_out"
if [ "$w" -ne 559 ] || [ "$client_h" -ne 365 ]; then
  echo "client area is ${w}x${client_h}, not 559x365"
  exit 1
fi
echo "ok"
