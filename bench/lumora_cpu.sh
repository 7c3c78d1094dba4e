#!/usr/bin/env bash
# CPU used by the running Lumora show and by the X server while transitions
# run back to back, measured from outside (/proc/<pid>/stat), on a private
# Xvfb. The show runs from a private program folder with eight photo-sized
# pictures (1600 x 1200) scaled to the screen, a new picture every 700 ms
# (a transition at the default speed takes 680 ms), styles in order.
#
#   bash bench/lumora_cpu.sh [BUILD_DIR] [SECONDS] [WIDTHxHEIGHT] [KEY=VALUE ...]
#   defaults: build 60 1920x1080; KEY=VALUE sets a key of [sys] in scr.ini
#   over the bench's own (3=700 4=1), e.g. 3=15000 for the default pace or
#   6=2 for slow transitions.
set -euo pipefail

build=${1:-build}
seconds=${2:-60}
size=${3:-1920x1080}
overrides=("${@:4}")
saver="$build/dist/Lumora.scr"
[[ -x $saver ]] || { echo "no $saver: build the Lumora target first" >&2; exit 1; }

work=$(mktemp -d)
chmod 700 "$work"
pids=()
cleanup() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

mkdir -p "$work/program/pics"
cp "$saver" "$work/program/"
for i in 0 1 2 3 4 5 6 7; do
  convert -size 1600x1200 "gradient:hsb($((i * 45)),80%,90%)-hsb($((i * 45 + 120)),70%,40%)" \
    -swirl $((i * 40 + 60)) -quality 90 "$work/program/pics/photo$i.jpg"
done
declare -A sys=([3]=700 [4]=1)
for setting in "${overrides[@]}"; do sys[${setting%%=*}]=${setting#*=}; done
{
  echo "[sys]"
  for key in "${!sys[@]}"; do echo "$key=${sys[$key]}"; done
} >"$work/program/scr.ini"

exec 3>"$work/displayfd"
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 2>/dev/null &
xvfb=$!
pids+=("$xvfb")
for _ in $(seq 100); do [[ -s $work/displayfd ]] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/displayfd")"
export XDG_RUNTIME_DIR="$work" HOME="$work" LANGYU_SESSION_LOG="$work/session.log" LANGYU_AUDIO_LOG="$work/audio.log"

"$work/program/Lumora.scr" /s &
saverPid=$!
pids+=("$saverPid")
sleep 3  # start-up and the first picture are not part of the steady state

ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
saverBefore=$(ticks "$saverPid")
xBefore=$(ticks "$xvfb")
sleep "$seconds"
saverAfter=$(ticks "$saverPid")
xAfter=$(ticks "$xvfb")
rss=$(awk '/VmRSS/ {print $2}' "/proc/$saverPid/status")

hz=$(getconf CLK_TCK)
label=$(for key in $(printf '%s\n' "${!sys[@]}" | sort); do printf '%s=%s ' "$key" "${sys[$key]}"; done)
awk -v s=$((saverAfter - saverBefore)) -v x=$((xAfter - xBefore)) -v hz="$hz" -v t="$seconds" -v size="$size" \
  -v label="$label" -v rss="$rss" 'BEGIN {
  printf "Lumora /s on Xvfb %s, [sys] %s, %d s:\n", size, label, t
  printf "  show     %.2f %% of one core\n", 100 * s / hz / t
  printf "  X server %.2f %% of one core\n", 100 * x / hz / t
  printf "  together %.2f %% of one core\n", 100 * (s + x) / hz / t
  printf "  show resident memory %.0f MB\n", rss / 1024
}'
