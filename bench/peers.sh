#!/usr/bin/env bash
# Each of the suite's programs beside the program people would use instead,
# one after the other on one private Xvfb (1920 x 1080) in one run, each for
# SECONDS after its start-up: CPU of the program (every thread) plus what the X
# server spent meanwhile, from /proc. Prints one table with the ratios.
#
#   Clock, three faces                 two `xclock -update 1`
#   the stopwatch, running             gnome-clocks' stopwatch (dbus-run-session)
#   Frostfall /s, defaults             xsnow, defaults
#   Lumora /s, defaults                glslideshow -root, its defaults
#   Lumora /s, busy (1 s, speed 3)     (the same glslideshow figure)
#
# The alternatives come from Debian (x11-apps, xsnow, xscreensaver-gl with
# xscreensaver-data, gnome-clocks); run as root the script installs the
# missing ones, otherwise it names them and leaves their rows out.
#
#   bash bench/peers.sh [BUILD_DIR] [SECONDS]
#   defaults: build 30
set -euo pipefail

build=${1:-build}
seconds=${2:-30}
dist="$build/dist"
preview="$build/clock/utilities/clock-utilities-preview"
for program in Clock Lumora.scr Frostfall.scr; do
  [[ -x $dist/$program ]] || { echo "no $dist/$program: build the program folder first" >&2; exit 1; }
done
[[ -x $preview ]] || { echo "no $preview: build clock-utilities-preview" >&2; exit 1; }
preview=$(realpath "$preview")

export PATH="$PATH:/usr/games:/usr/libexec/xscreensaver"
declare -A peerPackage=([xclock]=x11-apps [xsnow]=xsnow [glslideshow]=xscreensaver-gl
  [xscreensaver-getimage-file]=xscreensaver-data [gnome-clocks]=gnome-clocks [dbus-run-session]=dbus)
missing=()
for command in "${!peerPackage[@]}"; do command -v "$command" >/dev/null || missing+=("${peerPackage[$command]}"); done
if ((${#missing[@]})) && ((EUID == 0)); then
  DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" >/dev/null
elif ((${#missing[@]})); then
  echo "missing (their rows are left out): ${missing[*]}" >&2
fi
have() { command -v "$1" >/dev/null; }

source "$(dirname "$0")/lib/private_desktop.sh"
bench_display 1920x1080
bench_switches
cp -r "$dist" "$work/dist"
sed -i 's/^peak=0/peak=1/' "$work/dist/save.ini"  # all three faces
# Clock's own clock stands away from a full hour: no chime in the measurement.
export LANGYU_FAKE_NOW=${LANGYU_FAKE_NOW:-"2026-12-15 10:20:00"}

# Pictures for both slide shows: eight photo-sized JPEGs.
mkdir -p "$work/dist/pics"
for i in 0 1 2 3 4 5 6 7; do
  convert -size 1600x1200 "gradient:hsb($((i * 45)),80%,90%)-hsb($((i * 45 + 120)),70%,40%)" \
    -swirl $((i * 40 + 60)) -quality 90 "$work/dist/pics/photo$i.jpg"
done
printf 'imageDirectory:\t%s\n' "$work/dist/pics" >"$HOME/.xscreensaver"

# CPU of the processes (and their descendants) and of the X server over
# SECONDS, in percent of one core: sets `own` and `server`.
measure() {
  local pid before=0 after=0 xBefore xAfter
  local -a all=()
  for pid in "$@"; do mapfile -t -O "${#all[@]}" all < <(descendants "$pid"); done
  for pid in "${all[@]}"; do before=$((before + $(cpu_ns "$pid"))); done
  xBefore=$(cpu_ns "$xvfb")
  sleep "$seconds"
  for pid in "${all[@]}"; do after=$((after + $(cpu_ns "$pid"))); done
  xAfter=$(cpu_ns "$xvfb")
  own=$(awk -v n=$((after - before)) -v t="$seconds" 'BEGIN { printf "%.3f", 100 * n / (t * 1e9) }')
  server=$(awk -v n=$((xAfter - xBefore)) -v t="$seconds" 'BEGIN { printf "%.3f", 100 * n / (t * 1e9) }')
}

# Ends the processes of one measurement before the next starts.
finish() {
  local pid
  for pid in "$@"; do kill "$pid" 2>/dev/null || true; done
  for pid in "$@"; do wait "$pid" 2>/dev/null || true; done
  sleep 1
}

rows=()
ours=""
ourFigure() { ours="$own + X $server"; oursTotal=$(awk -v a="$own" -v b="$server" 'BEGIN { print a + b }'); }
row() {  # row WHAT [ALTERNATIVE-FIGURE ALTERNATIVE-TOTAL]
  local ratio="" theirs=${2:-"(not installed)"}
  [[ -n ${3:-} ]] && ratio=$(awk -v a="$oursTotal" -v b="$3" 'BEGIN { printf "%.2f×", b ? a / b : 0 }')
  rows+=("$(printf '| %s | %s %% | %s | %s |' "$1" "$ours" "$theirs" "$ratio")")
}

echo "measuring, $seconds s each ..." >&2

# Clock with its three faces, and two xclocks.
(cd "$work/dist" && exec ./Clock >"$work/clock.out" 2>&1) &
clock=$!
wait_window "图形时钟"
sleep 6
measure "$clock"
ourFigure
finish "$clock"
if have xclock; then
  xclock -update 1 -geometry +100+100 2>/dev/null &
  a=$!
  xclock -update 1 -geometry +300+100 2>/dev/null &
  b=$!
  sleep 3
  measure "$a" "$b"
  row "Clock, three faces / two \`xclock -update 1\`" "$own + X $server %" \
    "$(awk -v a="$own" -v b="$server" 'BEGIN { print a + b }')"
  finish "$a" "$b"
else
  row "Clock, three faces / two \`xclock -update 1\`"
fi

# The stopwatch, running, and gnome-clocks' stopwatch, running.
mkfifo "$work/commands"
(cd "$work/dist" && exec "$preview" "$work/dist" <"$work/commands" >/dev/null 2>&1) &
utilities=$!
exec 5>"$work/commands"
echo stopwatch >&5
wait_window "秒表"
eval "$(xdotool getwindowgeometry --shell "$(window_id "秒表")")"
xdotool mousemove $((X + 60)) $((Y + 104)) click 1  # "开始计时"
sleep 3
measure "$utilities"
ourFigure
exec 5>&-
finish "$utilities"
if have gnome-clocks && have dbus-run-session; then
  # GTK draws with cairo, as Qt's widgets do here: Xvfb has no GPU, and
  # GTK's GL renderer would run on the CPU.
  GDK_BACKEND=x11 GSK_RENDERER=cairo GSETTINGS_BACKEND=memory GTK_A11Y=none NO_AT_BRIDGE=1 LANG=C.UTF-8 \
    dbus-run-session -- gnome-clocks >/dev/null 2>&1 &
  clocks=$!
  wait_window "Clocks"
  sleep 3
  clocksWindow=$(window_id "Clocks")
  xdotool key --window "$clocksWindow" alt+3  # the Stopwatch page
  sleep 1
  xdotool key --window "$clocksWindow" space  # "Start", which has the focus
  sleep 3
  measure "$clocks"
  row "stopwatch running / gnome-clocks' stopwatch" "$own + X $server %" \
    "$(awk -v a="$own" -v b="$server" 'BEGIN { print a + b }')"
  # Ending the program lets dbus-run-session end its bus with it.
  pkill -P "$clocks" || true
  sleep 1
  finish "$clocks"
else
  row "stopwatch running / gnome-clocks' stopwatch"
fi

# Frostfall and xsnow, defaults, over the whole screen.
"$work/dist/Frostfall.scr" /s &
saver=$!
sleep 5
measure "$saver"
ourFigure
finish "$saver"
if have xsnow; then
  xsnow >/dev/null 2>&1 &
  snow=$!
  sleep 5
  measure "$snow"
  row "Frostfall, defaults / xsnow, defaults" "$own + X $server %" \
    "$(awk -v a="$own" -v b="$server" 'BEGIN { print a + b }')"
  finish "$snow"
else
  row "Frostfall, defaults / xsnow, defaults"
fi

# glslideshow first: both Lumora rows are set against it.
slides="" slidesTotal=""
if have glslideshow && have xscreensaver-getimage-file; then
  glslideshow -root >/dev/null 2>&1 &
  show=$!
  sleep 5
  measure "$show"
  slides="$own + X $server %"
  slidesTotal=$(awk -v a="$own" -v b="$server" 'BEGIN { print a + b }')
  finish "$show"
fi
for pace in "defaults:" "busy (1 s, speed 3):3=1000 6=3"; do
  {
    echo "[sys]"
    for setting in ${pace#*:}; do echo "$setting"; done
  } >"$work/dist/scr.ini"
  "$work/dist/Lumora.scr" /s &
  lumora=$!
  sleep 4
  measure "$lumora"
  ourFigure
  finish "$lumora"
  row "Lumora, ${pace%%:*} / glslideshow, defaults" ${slides:+"$slides"} ${slidesTotal:+"$slidesTotal"}
done

echo "On Xvfb 1920x1080, $seconds s each; CPU in % of one core (the program + the X server meanwhile):"
echo
echo "| ours / the alternative | ours | the alternative | ratio |"
echo "|---|---|---|---|"
printf '%s\n' "${rows[@]}"
