#!/usr/bin/env bash
# CPU used by the running Frostfall saver and by the X server, measured from
# outside (/proc/<pid>/stat), on a private Xvfb with a few small windows and
# the default settings.
#
#   bash bench/frostfall_cpu.sh [BUILD_DIR] [SECONDS] [WIDTHxHEIGHT] [NAME=VALUE ...]
#   defaults: build 60 1920x1080, the default settings; NAME=VALUE stores a
#   setting first, e.g. FLOCKEN=5000 GROESSE=100 KRISTALLE=100
set -euo pipefail

build=${1:-build}
seconds=${2:-60}
size=${3:-1920x1080}
settings=("${@:4}")
saver="$build/dist/Frostfall.scr"
probe="$build/tests/e2e/e2e_probe"
[[ -x $saver ]] || { echo "no $saver: build the Frostfall target first" >&2; exit 1; }

source "$(dirname "$0")/lib/private_desktop.sh"
bench_display "$size"
bench_switches
if ((${#settings[@]})); then
  {
    printf 'REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\SOFTWARE\\Kelvar\\Frostfall]\r\n'
    for setting in "${settings[@]}"; do printf '"%s"="%s"\r\n' "${setting%%=*}" "${setting#*=}"; done
  } >"$work/registry/HKEY_CURRENT_USER.reg"
fi

if [[ -x $probe ]]; then
  for place in "200 150" "700 400" "1300 250" "400 700" "1500 800"; do
    # shellcheck disable=SC2086
    "$probe" "window" $place >/dev/null 2>&1 &
    pids+=("$!")
  done
  sleep 2
fi

"$saver" /s &
saverPid=$!
pids+=("$saverPid")
sleep 5  # start-up and capture are not part of the steady state

saverBefore=$(ticks "$saverPid")
xBefore=$(ticks "$xvfb")
sleep "$seconds"
saverAfter=$(ticks "$saverPid")
xAfter=$(ticks "$xvfb")
rss=$(awk '/VmRSS/ {print $2}' "/proc/$saverPid/status")

hz=$(getconf CLK_TCK)
awk -v s=$((saverAfter - saverBefore)) -v x=$((xAfter - xBefore)) -v hz="$hz" -v t="$seconds" -v size="$size" -v label="${settings[*]:-defaults}" -v rss="$rss" 'BEGIN {
  printf "Frostfall /s on Xvfb %s, %s, %d s:\n", size, label, t
  printf "  saver    %.2f %% of one core\n", 100 * s / hz / t
  printf "  X server %.2f %% of one core\n", 100 * x / hz / t
  printf "  together %.2f %% of one core\n", 100 * (s + x) / hz / t
  printf "  saver resident memory %.0f MB\n", rss / 1024
}'
