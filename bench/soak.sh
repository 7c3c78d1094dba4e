#!/usr/bin/env bash
# A long day in a few minutes: on a private desktop with openbox, Clock (three
# faces), Tocsin and OFF are driven in a loop as a user would, and each
# long-running program is sampled from outside every 30 s: its resident
# memory, open descriptors (/proc/PID/fd) and
# threads. At the end the memory slope after the first five minutes (least
# squares, MB per hour) and the growth of descriptors and threads are printed,
# and whether each program still runs. The slope is of the program's own
# memory: its helpers (the page viewer, the sound player) come and go with the
# windows open at the moment of a sample.
#
# One round: Clock's menu opened and closed, the control panel shown and
# closed, each utility window opened and closed (the stopwatch started), the
# face setting "总在前面" switched twice; a Tocsin reminder with music set for
# the next minute (and the strip of the last one closed); OFF opened and
# cancelled. The fake clock starts just before a full hour, so Clock chimes.
#
#   bash bench/soak.sh DURATION_SECONDS [BUILD_DIR]      e.g. 1800 build
set -euo pipefail

duration=${1:?duration in seconds}
build=${2:-build}
command -v openbox >/dev/null || { echo "no openbox: install it (scripts/install-deps.sh)" >&2; exit 1; }
command -v sox >/dev/null || { echo "no sox: install it (scripts/install-deps.sh)" >&2; exit 1; }
source "$(dirname "$0")/clock_session.sh" "$build"
source "$(dirname "$0")/lib/clock_menu.sh"

fake_start_epoch=$(date -d "2026-12-15 09:59:40" +%s)
real_start_epoch=$(date +%s)
export LANGYU_FAKE_NOW="2026-12-15 09:59:40"
fake_now() { echo $((fake_start_epoch + $(date +%s) - real_start_epoch)); }

openbox --sm-disable >/dev/null 2>&1 &
pids+=("$!")
sleep 1
start_clock
wait_window "图形时钟"
(cd "$work/dist" && exec ./Tocsin >"$work/tocsin.out" 2>&1) &
tocsin_pid=$!
pids+=("$tocsin_pid")
wait_window "Form1"
face_menu_at "图形时钟"

music="$work/soak.wav"
sox -n -r 8000 -c 1 "$music" synth 5 sine 440 2>/dev/null
alarm_epoch=0
# A reminder with music for the next minute in slot 1, set in the editor as a
# user does: a double click on the desk picture (which also closes the last
# strip and stops its music), the time and the music file typed in, 确  定.
set_next_alarm() {
  local now next time desk editor X Y WIDTH HEIGHT SCREEN
  now=$(fake_now)
  ((now < alarm_epoch)) && return 0
  next=$(((now / 60 + 1) * 60))
  time=$(date -d "@$next" +%-H:%M:%S)
  desk=$(window_id "Form1")
  eval "$(xdotool getwindowgeometry --shell "$desk")"
  xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) click --repeat 2 --delay 80 1
  wait_window "小闹铃"
  sleep 0.5
  editor=$(window_id "小闹铃")
  eval "$(xdotool getwindowgeometry --shell "$editor")"
  xdotool mousemove $((X + 409)) $((Y + 138)) click 1 key ctrl+a type "$time"   # 闹铃时间
  xdotool mousemove $((X + 247)) $((Y + 344)) click 1 key ctrl+a type "$music"  # 播放音乐
  xdotool mousemove $((X + 216)) $((Y + 398)) click 1                           # 确  定
  wait_window "小闹铃" gone
}

off_round() {
  (cd "$work/dist" && exec ./OFF >>"$work/off.out" 2>&1) &
  local off=$! id X Y WIDTH HEIGHT SCREEN
  wait_window "关闭系统"
  sleep 0.5
  id=$(window_id "关闭系统")
  eval "$(xdotool getwindowgeometry --shell "$id")"
  xdotool mousemove $((X + 268)) $((Y + 176)) click 1  # the cancel button
  local status=0
  wait "$off" || status=$?
  ((status == 0)) || echo "  OFF ended with status $status" >&2
}

clock_round() {
  xdotool mousemove "${face_centre[0]}" "${face_centre[1]}" click 3
  sleep 0.5
  xdotool key Escape
  open_from_menu Down 5 "控制台"
  close_window "控制台"
  local item key times title
  for item in "${clock_utilities[@]}"; do
    read -r key times title <<<"$item"
    open_from_menu "$key" "$times" "$title"
    if [[ $title == 秒表 ]]; then
      local id X Y WIDTH HEIGHT SCREEN
      id=$(window_id "秒表")
      eval "$(xdotool getwindowgeometry --shell "$id")"
      xdotool mousemove $((X + 60)) $((Y + 104)) click 1  # "开始计时"
      sleep 1
    fi
    close_window "$title"
  done
  for _ in 1 2; do  # "总在前面", the menu's first command
    xdotool mousemove "${face_centre[0]}" "${face_centre[1]}" click 3
    sleep 0.5
    xdotool mousemove 1200 780 key Down key Return
    sleep 1
  done
}

samples="$work/samples"
sample() {  # sample SECONDS LABEL PID
  local fds threads
  fds=$(ls "/proc/$3/fd" 2>/dev/null | wc -l)
  threads=$(ls "/proc/$3/task" 2>/dev/null | wc -l)
  echo "$1 $2 $(rss_mb "$3") $fds $threads" >>"$samples"
}
(
  start=$(date +%s)
  while :; do
    t=$(($(date +%s) - start))
    sample "$t" Clock "$clock_pid"
    sample "$t" Tocsin "$tocsin_pid"
    sleep 30
  done
) &
pids+=("$!")

# A round that fails (a window that did not come or go in time) is counted
# and the soak goes on; the programs' health is what is measured.
rounds=0
failed=0
while (($(date +%s) - real_start_epoch < duration)); do
  (set_next_alarm) || failed=$((failed + 1))
  alarm_epoch=$((($(fake_now) / 60 + 1) * 60))
  (clock_round) || failed=$((failed + 1))
  (off_round) || failed=$((failed + 1))
  rounds=$((rounds + 1))
done
sleep 1

count() { grep -c "$1" "$2" 2>/dev/null || true; }
printf 'Soak of %d s on Xvfb 1280x800 with openbox: %d rounds (%d steps failed), %s chime(s), %s reminder(s)\n' "$duration" "$rounds" "$failed" \
  "$(count ' speak ' "$LANGYU_AUDIO_LOG")" "$(count "play $music" "$LANGYU_AUDIO_LOG")"
for program in Clock Tocsin; do
  awk -v p="$program" '$2 == p && $1 >= 300 {
      n++; sx += $1; sy += $3; sxx += $1 * $1; sxy += $1 * $3
      if (n == 1) { f0 = $4; t0 = $5; m0 = $3 } f1 = $4; t1 = $5; m1 = $3
      if ($4 > fmax) fmax = $4; if ($5 > tmax) tmax = $5
    }
    END {
      if (n < 2) { printf "  %-7s too few samples after the first five minutes\n", p; exit }
      slope = (n * sxy - sx * sy) / (n * sxx - sx * sx) * 3600
      printf "  %-7s memory %.1f -> %.1f MB, slope %+.2f MB/h; descriptors %d -> %d (max %d); threads %d -> %d (max %d); %d samples\n",
        p, m0, m1, slope, f0, f1, fmax, t0, t1, tmax, n
    }' "$samples"
done
for pair in "Clock $clock_pid" "Tocsin $tocsin_pid"; do
  read -r name pid <<<"$pair"
  if kill -0 "$pid" 2>/dev/null; then echo "  $name still runs"; else echo "  $name ENDED"; fi
done
