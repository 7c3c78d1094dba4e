#!/usr/bin/env bash
# scripts/run.sh [Clock|Tocsin|OFF|Lumora|Frostfall]
# Installs what is missing, builds, assembles the program folder build/dist and
# starts one program of the suite: Clock, the hub, unless another is named
# (Clock starts the others from its menu; the savers run their show, /s).
# Without a display it starts a virtual one with a tray, shows the program
# (for Clock: its faces, its menu and its control panel), saves screenshots to
# a folder it prints, and exits.
set -euo pipefail
cd "$(dirname "$0")/.."

program=${1:-Clock}
case "$program" in
  Clock | Tocsin | OFF) command=("./$program") ;;
  Lumora | Frostfall) command=("./$program.scr" /s) ;;
  *)
    echo "usage: bash scripts/run.sh [Clock|Tocsin|OFF|Lumora|Frostfall]" >&2
    exit 2
    ;;
esac

bash scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default
dist="$PWD/build/dist"

if [ ! -x "$dist/${command[0]#./}" ]; then
  echo "The program folder $dist holds no ${command[0]#./} yet."
  exit 0
fi

if [ -n "${DISPLAY:-}" ]; then
  cd "$dist"
  exec "${command[@]}"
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

if [ "$program" != Clock ]; then
  xvfb-run --auto-servernum --server-args="-screen 0 1280x800x24" bash -c '
    cd "$1"; shots=$2; shift 2
    "$@" &
    started=$!
    sleep 4
    import -window root "$shots/1-window.png"
    kill $started 2>/dev/null || true
    wait 2>/dev/null || true
  ' run "$demo/dist" "$shots" "${command[@]}"
  echo "Screenshots of $program: $shots"
  exit 0
fi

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
