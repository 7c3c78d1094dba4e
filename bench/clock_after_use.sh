#!/usr/bin/env bash
# Clock's CPU and memory before and after a user has opened and closed every
# utility window, measured from outside (/proc) on a private desktop with a
# window manager: SECONDS with the three faces alone; then the stopwatch
# (started), the calendar and world-time pages, the timetable, the song player
# and the About box, each opened from the face's menu and closed with Alt+F4;
# then SECONDS again. Resident memory is Clock with every process it started.
#
#   bash bench/clock_after_use.sh [BUILD_DIR] [SECONDS]     defaults: build 30
set -euo pipefail

build=${1:-build}
seconds=${2:-30}
command -v openbox >/dev/null || { echo "no openbox: install it (scripts/install-deps.sh)" >&2; exit 1; }
source "$(dirname "$0")/clock_session.sh" "$build"
export LANGYU_FAKE_NOW=${LANGYU_FAKE_NOW:-"2026-12-15 10:20:00"}  # away from the hourly chime

openbox --sm-disable >/dev/null 2>&1 &
pids+=("$!")
sleep 1
start_clock
wait_window "图形时钟"
sleep 8  # start-up is not part of the steady state

measure() {  # measure LABEL
  local before after all
  before=$(cpu_ns "$clock_pid")
  sleep "$seconds"
  after=$(cpu_ns "$clock_pid")
  all=$(descendants "$clock_pid")
  # shellcheck disable=SC2086
  awk -v c=$((after - before)) -v t="$seconds" -v what="$1" -v rss="$(rss_mb $all)" 'BEGIN {
    printf "  %-34s %d s: %.3f %% of one core, %s MB resident\n", what, t, 100 * c / (t * 1e9), rss
  }'
}

face=$(window_id "图形时钟")
eval "$(xdotool getwindowgeometry --shell "$face")"
centre=($((X + WIDTH / 2)) $((Y + HEIGHT / 2)))

open_from_menu() {  # open_from_menu KEY TIMES TITLE
  xdotool mousemove "${centre[0]}" "${centre[1]}" click 3
  sleep 0.5
  xdotool mousemove 1200 780
  for ((i = 0; i < $2; i++)); do xdotool key "$1"; done
  xdotool key Return
  wait_window "$3"
  sleep 1
}
close_window() {  # close_window TITLE
  xdotool windowactivate --sync "$(window_id "$1")" key alt+F4
  wait_window "$1" gone
}

echo "Clock with its three faces on Xvfb 1280x800 (openbox):"
measure "before any utility window"
open_from_menu Down 7 "秒表"
id=$(window_id "秒表")
eval "$(xdotool getwindowgeometry --shell "$id")"
xdotool mousemove $((X + 60)) $((Y + 104)) click 1  # "开始计时"
sleep 2
close_window "秒表"
for item in "Down 8 万年历" "Down 9 世界时间" "Up 6 课程表" "Up 5 点播机" "Up 2 关于 朗屿时钟"; do
  read -r key times title <<<"$item"
  open_from_menu "$key" "$times" "$title"
  close_window "$title"
done
sleep 5
measure "after every window, closed again"
