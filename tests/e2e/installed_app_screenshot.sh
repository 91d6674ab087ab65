#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Takes the README's picture of the installed page: the site installed through Chromium's own
# install dialog (its menu, "Cast, save, and share", "Install Tumbix!…", then Install), with the
# keys sent by xdotool on a private X server, and the app's own window as the installation opens
# it. Everything the browser installs (the profile, the desktop entry and the icons) goes into a
# throw-away home. The keys follow this Chromium's menus: another version may order them
# otherwise, and then no app window opens and the script says so.
# Usage: installed_app_screenshot.sh SITE_DIR OUT_PNG   (not a test; run by hand, after
#        ./scripts/web --no-serve, when the look changes)
set -uo pipefail
site=$1
out=$2

source "$(dirname "$0")/e2e_lib.sh"
e2e_need_x chromium
[ -f "$site/index.html" ] || { echo "no site at $site"; exit 1; }

e2e_start_xvfb 1280x960
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
python3 "$(dirname "$0")/../../web/serve.py" "$site" "$port" >"$work/serve.log" 2>&1 &
e2e_track $!
url=http://127.0.0.1:$port/

# As root Chromium runs only without its sandbox; --test-type keeps the warning bar about it
# out of the picture.
sandbox=()
[ "$(id -u)" -eq 0 ] && sandbox=(--no-sandbox --test-type)
mkdir -p "$work/home"
HOME=$work/home XDG_DATA_HOME=$work/home/.local/share chromium "${sandbox[@]}" --no-first-run \
  --disable-gpu --disable-sync --disable-background-networking --user-data-dir="$work/profile" \
  --window-size=1240,900 --window-position=0,0 "$url" >"$work/chromium.log" 2>&1 &
e2e_track $!

browser=""
for _ in $(seq 100); do
  browser=$(xdotool search --onlyvisible --name '^Tumbix!' 2>/dev/null | head -1)
  [ -n "$browser" ] && break
  sleep 0.2
done
[ -n "$browser" ] || { echo "no browser window"; cat "$work/chromium.log"; exit 1; }
# The menu offers the installation once the page is installable: its manifest read and its
# service worker running.
sleep 8
xdotool windowfocus --sync "$browser"
# The browser's menu (the page takes Alt+F for its own File menu), from the foot up to "Cast,
# save, and share", its submenu, and "Install Tumbix!…" two lines under "Cast…".
xdotool key alt+e
sleep 0.5
for key in Up Up Up Up Up Right Down Down Return; do
  xdotool key "$key"
  sleep 0.3
done
sleep 1.5
# The dialog opens on Cancel; Install is next.
xdotool key Tab Return

app=""
for _ in $(seq 100); do
  app=$(xdotool search --onlyvisible --classname '^crx_' 2>/dev/null | head -1)
  [ -n "$app" ] && break
  sleep 0.2
done
[ -n "$app" ] || {
  import -window root "${out%.png}-screen.png"
  echo "no app window opened; the screen is in ${out%.png}-screen.png"
  exit 1
}
ls "$work/home/.local/share/applications/"*.desktop >/dev/null 2>&1 &&
  echo "installed: $(grep -h '^Exec=' "$work/home/.local/share/applications/"*.desktop)"
xdotool windowraise "$app"
sleep 3
import -window "$app" "$out"
echo "the installed app's window: $out ($(identify -format '%wx%h' "$out"))"
