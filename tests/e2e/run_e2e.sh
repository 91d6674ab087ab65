#!/usr/bin/env bash
# Starts the real game on a private X server, waits for its window, takes a screenshot and
# checks that the client area under the menu bar is 559 x 365 with the background at its
# top-left corner, then leaves by File > Exit (Ctrl+X) and checks what the unload stored.
# Exits 77 (skipped) when there is no X server to run. Every wait is bounded.
# Usage: run_e2e.sh BIN_DIR [SCREENSHOT_OUT]
set -uo pipefail
bin=$1
shot_out=${2:-}

command -v Xvfb >/dev/null || { echo "Xvfb is not installed: skipped"; exit 77; }
for tool in xwininfo xdotool import compare convert; do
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

# A copy of the game's folder, so the settings file it writes on exit stays out of the build.
mkdir "$work/game"
cp "$bin/tumbix" "$bin"/*.WAV "$bin"/*.BMP "$bin"/*.bmp "$work/game/"
(cd "$work/game" && QT_QPA_PLATFORM=xcb exec ./tumbix) >"$work/game.log" 2>&1 &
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

# Exit stores the placement, the last level and all 25 best scores, then ends the program.
window=$(xdotool search --name "^Tumbix!\$" | head -n 1)
[ -n "$window" ] || { echo "xdotool cannot find the window"; exit 1; }
xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
xdotool key --window "$window" ctrl+x
for _ in $(seq 100); do
  kill -0 $game_pid 2>/dev/null || break
  sleep 0.1
done
if kill -0 $game_pid 2>/dev/null; then echo "the game did not end on Ctrl+X"; exit 1; fi
wait $game_pid
status=$?
game_pid=""
[ "$status" -eq 0 ] || { echo "the game ended with status $status"; cat "$work/game.log"; exit 1; }
ini="$work/game/tumbix.ini"
[ -f "$ini" ] || { echo "no settings file after Exit"; exit 1; }
# With no window manager the frame is the window itself, so the stored placement is its own.
{
  printf '[PosnSize]\r\nfrmMain=%s %s %s %s\r\n' $((x * 15)) $((y * 15)) $((w * 15)) $((h * 15))
  printf '[General]\r\nLastLevel=1\r\n[Scores]\r\n'
  for level in $(seq 25); do printf 'L%s=0\r\n' "$level"; done
} >"$work/expected.ini"
if ! cmp -s "$ini" "$work/expected.ini"; then
  echo "the settings file after Exit is not as expected:"
  diff <(od -c "$work/expected.ini") <(od -c "$ini") | head -n 20
  exit 1
fi
echo "ok"
