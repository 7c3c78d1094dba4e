#!/usr/bin/env bash
# Installs what is missing, builds, assembles the program folder build/dist and
# starts Clock, the hub of the suite (it starts the other programs from its
# menu). Without a display it starts a virtual one with a tray, shows Clock's
# faces, its menu and its control panel, saves screenshots to a folder it
# prints, and exits.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default
dist="$PWD/build/dist"

if [ ! -x "$dist/Clock" ]; then
  echo "The program folder $dist holds no Clock yet."
  exit 0
fi

if [ -n "${DISPLAY:-}" ]; then
  cd "$dist"
  exec ./Clock
fi

# The demonstration runs a copy of the program folder with all three faces
# shown, so the build's own settings stay as delivered. Requests to end the
# session are only recorded.
shots="$PWD/screenshots/$(date +%Y%m%d-%H%M%S)"
demo=$(mktemp -d)
trap 'rm -rf "$demo"' EXIT
mkdir -p "$shots" "$demo/runtime"
chmod 700 "$demo/runtime"
cp -r "$dist" "$demo/dist"
sed -i 's/^peak=0/peak=1/' "$demo/dist/save.ini"
export LANGYU_SESSION_LOG="$shots/session.log"
export LANGYU_LAUNCH_LOG="$shots/launch.log"
export XDG_RUNTIME_DIR="$demo/runtime"

xvfb-run --auto-servernum --server-args="-screen 0 1280x800x24" bash -c '
  cd "$1"; shots=$2
  trayer --edge bottom --align right --widthtype request --height 24 --SetDockType true --transparent false &
  sleep 1
  ./Clock &
  clock=$!
  sleep 3
  import -window root "$shots/1-faces.png"
  # The analog face stands at (1111, 40) in the delivered settings, 129 pixels wide.
  xdotool mousemove 1175 104 click 3
  sleep 1
  xdotool mousemove 700 600
  import -window root "$shots/2-menu.png"
  for i in 1 2 3 4 5; do xdotool key Down; done
  xdotool key Return
  sleep 1
  import -window root "$shots/3-panel.png"
  kill $clock $(jobs -p) 2>/dev/null || true
  wait 2>/dev/null || true
' run "$demo/dist" "$shots"
echo "Screenshots of the running suite: $shots"
