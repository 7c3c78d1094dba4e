#!/usr/bin/env bash
# CPU used by the stopwatch window Form6 while it runs, measured from /proc
# (every thread's run time) on a private Xvfb: the process that shows it, and
# the X server that draws it. The window is opened in clock-utilities-preview,
# a stand-in for Clock that opens the utility windows as Clock's menu does;
# the same window and timer run inside Clock.
#
#   bash bench/stopwatch_cpu.sh [BUILD_DIR] [SECONDS]
#   defaults: build 30; one measurement with the stopwatch stopped, one running
set -euo pipefail

build=${1:-build}
seconds=${2:-30}
source "$(dirname "$0")/utilities_session.sh" "$build"

start_utilities
send stopwatch
wait_window "秒表"
id=$(window_id "秒表")
eval "$(xdotool getwindowgeometry --shell "$id")"
sleep 3  # start-up is not part of the steady state

measure() {  # measure LABEL
  local before xBefore after xAfter
  before=$(cpu_ns "$utilities_pid")
  xBefore=$(cpu_ns "$xvfb")
  sleep "$seconds"
  after=$(cpu_ns "$utilities_pid")
  xAfter=$(cpu_ns "$xvfb")
  awk -v c=$((after - before)) -v x=$((xAfter - xBefore)) -v t="$seconds" -v what="$1" 'BEGIN {
    ns = t * 1e9
    printf "%-18s %d s: window %.3f %% of one core, X server %.3f %%\n", what, t, 100 * c / ns, 100 * x / ns
  }'
}

measure "stopwatch stopped"
xdotool mousemove $((X + 60)) $((Y + 104)) click 1  # "开始计时"
sleep 1
measure "stopwatch running"
import -window "$id" "$work/stopwatch.png" 2>/dev/null && echo "shown: $(convert "$work/stopwatch.png" -format '%wx%h' info:)" || true
