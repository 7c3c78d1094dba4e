#!/usr/bin/env bash
# CPU used by Clock with its three faces shown, beside two `xclock -update 1`
# windows in the same run on one private Xvfb, from /proc (every thread's run
# time). Prints each, and Clock's share against the two xclocks together.
#
#   bash bench/clock_cpu.sh [BUILD_DIR] [SECONDS] [WINDOWS]
#   defaults: build 60 1; WINDOWS measurements of SECONDS each, one after another
set -euo pipefail

build=${1:-build}
seconds=${2:-60}
windows=${3:-1}
source "$(dirname "$0")/clock_session.sh" "$build"
# Clock's own clock stands away from a full hour: the hourly chime is no part
# of the steady state (LANGYU_FAKE_NOW may name another moment).
export LANGYU_FAKE_NOW=${LANGYU_FAKE_NOW:-"2026-12-15 10:20:00"}

start_clock
start_xclock 100 100
xclock1=$last_xclock_pid
start_xclock 300 100
xclock2=$last_xclock_pid
sleep 8  # start-up is not part of the steady state

for ((w = 1; w <= windows; w++)); do
  clockBefore=$(cpu_ns "$clock_pid")
  x1Before=$(cpu_ns "$xclock1")
  x2Before=$(cpu_ns "$xclock2")
  sleep "$seconds"
  clockAfter=$(cpu_ns "$clock_pid")
  x1After=$(cpu_ns "$xclock1")
  x2After=$(cpu_ns "$xclock2")
  awk -v c=$((clockAfter - clockBefore)) -v a=$((x1After - x1Before)) -v b=$((x2After - x2Before)) \
    -v t="$seconds" -v w="$w" 'BEGIN {
    ns = t * 1e9
    printf "window %d, %d s: Clock (three faces) %.3f %% of one core; xclock %.3f %% + %.3f %% = %.3f %%; Clock / two xclocks %.1f\n",
      w, t, 100 * c / ns, 100 * a / ns, 100 * b / ns, 100 * (a + b) / ns, (a + b) ? c / (a + b) : 0
  }'
done
