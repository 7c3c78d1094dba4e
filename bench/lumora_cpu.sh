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

source "$(dirname "$0")/lib/private_desktop.sh"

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

bench_display "$size"
bench_switches

"$work/program/Lumora.scr" /s &
saverPid=$!
pids+=("$saverPid")
sleep 3  # start-up and the first picture are not part of the steady state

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
