#!/usr/bin/env bash
# Clock's CPU and memory before and after a user has opened and closed every
# utility window, measured from outside (/proc) on a private desktop with a
# window manager: SECONDS with the three faces alone; then the stopwatch
# (started), the calendar and world-time pages, the timetable, the song player
# playing five songs (made here with sox) one after the other, and the About
# box, each opened from the face's menu and closed with Alt+F4; then resident
# memory 10 s after the last window closed, against the goal of 50 MB, and
# SECONDS again. Resident memory is Clock with every process it started.
#
#   bash bench/clock_after_use.sh [BUILD_DIR] [SECONDS]     defaults: build 30
set -euo pipefail

build=${1:-build}
seconds=${2:-30}
goal_mb=50
songs=5
song_seconds=3
command -v openbox >/dev/null || { echo "no openbox: install it (scripts/install-deps.sh)" >&2; exit 1; }
command -v sox >/dev/null || { echo "no sox: install it (scripts/install-deps.sh)" >&2; exit 1; }
source "$(dirname "$0")/clock_session.sh" "$build"
export LANGYU_FAKE_NOW=${LANGYU_FAKE_NOW:-"2026-12-15 10:20:00"}  # away from the hourly chime

# Five songs; the player restores the first (without playing it) when it opens.
music="$work/music"
mkdir -p "$music"
for ((i = 1; i <= songs; i++)); do
  sox -q -n -r 44100 -c 2 "$music/song$i.mp3" synth "$song_seconds" sine $((300 + 40 * i)) ||
    { echo "sox cannot write MP3 here (libsox-fmt-mp3)" >&2; exit 1; }
done
python3 - "$work/dist/save.ini" "$music" <<'EOF'
import sys
path, music = sys.argv[1], sys.argv[2]
values = {'auto': '0', 'File': music + '/song1.mp3', 'Dir': music, 'ListIndex': '0'}
out, section = [], ''
for line in open(path, 'rb').read().decode('gbk').splitlines(True):
    s = line.strip()
    if s.startswith('['):
        section = s.lower()
    elif section == '[mp3]' and s.split('=')[0] in values:
        line = s.split('=')[0] + '=' + values[s.split('=')[0]] + '\r\n'
    out.append(line)
open(path, 'wb').write(''.join(out).encode('gbk'))
EOF

openbox --sm-disable >/dev/null 2>&1 &
pids+=("$!")
sleep 1
start_clock
wait_window "图形时钟"
clock_rss() {
  # shellcheck disable=SC2046
  rss_mb $(descendants "$clock_pid")
}
echo "Clock with its three faces on Xvfb 1280x800 (openbox); resident memory is Clock with every process it started:"
printf '  %-34s %s MB\n' "right after start" "$(clock_rss)"
sleep 8  # start-up is not part of the steady state

measure() {  # measure LABEL
  local before after
  before=$(cpu_ns "$clock_pid")
  sleep "$seconds"
  after=$(cpu_ns "$clock_pid")
  awk -v c=$((after - before)) -v t="$seconds" -v what="$1" -v rss="$(clock_rss)" 'BEGIN {
    printf "  %-34s %d s: %.3f %% of one core, %s MB resident\n", what, t, 100 * c / (t * 1e9), rss
  }'
}

source "$(dirname "$0")/lib/clock_menu.sh"
face_menu_at "图形时钟"
plays() { grep -c ' play .*song' "$LANGYU_AUDIO_LOG" 2>/dev/null || true; }

measure "before any utility window"
open_from_menu Down 7 "秒表"
id=$(window_id "秒表")
eval "$(xdotool getwindowgeometry --shell "$id")"
xdotool mousemove $((X + 60)) $((Y + 104)) click 1  # "开始计时"
sleep 2
close_window "秒表"
for item in "Down 8 万年历" "Down 9 世界时间" "Up 6 课程表"; do
  read -r key times title <<<"$item"
  open_from_menu "$key" "$times" "$title"
  close_window "$title"
done

open_from_menu Up 5 "song1.mp3"  # the restored song is the player's title
id=$(window_id "song1.mp3")
read -r X Y < <(xwininfo -id "$id" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {print x, $NF}')
xdotool mousemove $((X + 22)) $((Y + 244)) click 1  # the player's play button
for _ in $(seq $((songs * song_seconds * 10 + 300))); do
  (($(plays) >= songs)) && break
  sleep 0.1
done
(($(plays) >= songs)) || { echo "the player did not play $songs songs (audio log: $(plays))" >&2; cat "$work/clock.out" >&2; exit 1; }
printf '  %-34s %s MB\n' "song $songs of $songs playing" "$(clock_rss)"
sleep "$song_seconds"  # the last song to its end
# The title scrolls: the window is found by its class.
xdotool windowactivate --sync "$id" key alt+F4
for _ in $(seq 100); do xdotool getwindowname "$id" >/dev/null 2>&1 || break; sleep 0.1; done

open_from_menu Up 2 "关于 朗屿时钟"
close_window "关于 朗屿时钟"
sleep 10
rss=$(clock_rss)
printf '  %-34s %s MB (goal: at most %d MB) %s\n' "10 s after the last window closed" "$rss" "$goal_mb" \
  "$(awk -v r="$rss" -v g="$goal_mb" 'BEGIN { print (r <= g ? "met" : "NOT met") }')"
printf '  %-34s %s\n' "processes" "$(descendants "$clock_pid" | xargs -n1 -I{} cat /proc/{}/comm 2>/dev/null | tr '\n' ' ')"
measure "after every window, closed again"
