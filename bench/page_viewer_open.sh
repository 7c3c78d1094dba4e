#!/usr/bin/env bash
# The page viewer's first opening of the calendar page, measured from outside
# on a private Xvfb: the time from the request until the page has drawn its
# month (the viewer reports the moment the page marks itself drawn), and the
# resident memory (VmRSS) of Clock's stand-in with every process it started,
# before, while the page is shown, and after the viewer is closed with "退出".
# The request goes to clock-utilities-preview, which opens pages as Clock's
# menu does. Repeated RUNS times: every opening starts the viewer afresh.
#
#   bash bench/page_viewer_open.sh [BUILD_DIR] [RUNS] [SCREENSHOT]
#   defaults: build 3, no screenshot
set -euo pipefail

build=${1:-build}
runs=${2:-3}
screenshot=${3:-}
source "$(dirname "$0")/utilities_session.sh" "$build"

start_utilities
sleep 3
all() {
  local pids
  pids=$(descendants "$utilities_pid")
  echo "$(rss_mb $pids) MB (Pss $(pss_mb $pids) MB)"
}
echo "Clock's stand-in on Xvfb 1280x800; resident memory (VmRSS) of it and every process it started:"
printf '  %-26s %s\n' "before any page" "$(all)"

for ((run = 1; run <= runs; run++)); do
  reports=$(wc -l <"$work/out")
  start=$(date +%s%N)
  send calendar
  until tail -n +$((reports + 1)) "$work/out" | grep -q '^drawn 万年历'; do sleep 0.005; done
  end=$(date +%s%N)
  pageMs=$(tail -n +$((reports + 1)) "$work/out" | awk '/^drawn/ {print $3; exit}')
  printf '  opening %d: request to month drawn %.0f ms (page'"'"'s own clock %s ms)\n' \
    "$run" "$(awk -v ns=$((end - start)) 'BEGIN { print ns / 1e6 }')" "$pageMs"
  wait_window "万年历"
  sleep 2
  printf '  %-26s %s; the stand-in alone %s MB\n' "calendar shown" "$(all)" "$(rss_mb "$utilities_pid")"
  [[ -n $screenshot && $run == 1 ]] && import -window root "$screenshot"
  id=$(window_id "万年历")
  eval "$(xdotool getwindowgeometry --shell "$id")"
  xdotool mousemove $((X + WIDTH - 40)) $((Y + HEIGHT - 24)) click 1  # "退出"
  until grep -q '^viewer closed' <(tail -n +$((reports + 1)) "$work/out"); do sleep 0.05; done
  sleep 5
  printf '  %-26s %s\n' "viewer closed, 5 s later" "$(all)"
done
