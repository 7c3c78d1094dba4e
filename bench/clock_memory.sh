#!/usr/bin/env bash
# Resident memory of Clock as a user works with it, measured from outside
# (VmRSS in /proc/<pid>/status), on a private Xvfb with a copy of the program
# folder: untouched, after the pop-up menu, after the control panel, after the
# colour dialog and the file dialog of the panel, right after the panel is
# closed, and SETTLE seconds later. The dialogs are shown by a helper process
# (clock-dialog); its memory while a dialog is open is printed too.
#
#   bash bench/clock_memory.sh [BUILD_DIR] [SETTLE_SECONDS] [SCREENSHOT_DIR]
#   defaults: build 10, no screenshots
#
# The panel's controls are found at fixed places: the screen is 1280 x 800 and
# the panel (484 x 318) stands centred on it.
set -euo pipefail

build=${1:-build}
settle=${2:-10}
shots=${3:-}
dist="$build/dist"
[[ -x $dist/Clock ]] || { echo "no $dist/Clock: build the Clock and langyu_dist_assets targets first" >&2; exit 1; }

source "$(dirname "$0")/lib/private_desktop.sh"

bench_display 1280x800
bench_switches
cp -r "$dist" "$work/dist"

# The analog face alone, its top-left corner at (200, 100).
sed -i -e 's/^peak=.*/peak=0/' "$work/dist/save.ini"
python3 - "$work/dist/save.ini" <<'EOF'
import sys
path = sys.argv[1]
text = open(path, 'rb').read().decode('gbk')
out, section = [], ''
for line in text.splitlines(True):
    s = line.strip()
    if s.startswith('['):
        section = s
    elif section == '[Skin1]' and s.split('=')[0] in ('peak', 'Left', 'Top'):
        key = s.split('=')[0]
        line = key + '=' + {'peak': '1', 'Left': '3000', 'Top': '1500'}[key] + '\r\n'
    out.append(line)
open(path, 'wb').write(''.join(out).encode('gbk'))
EOF

"$work/dist/Clock" >"$work/clock.out" 2>&1 &
clock=$!
pids+=("$clock")

face=(264 164)
panel=(398 241)  # top-left corner of the centred panel

rss() { rss_mb "${1:-$clock}"; }
shot() { [[ -z $shots ]] || import -window root "$shots/memory-$1.png"; }
step() {
  shot "$(echo "$1" | tr ' ' '-')"
  printf '  %-28s %6s MB\n' "$1" "$(rss)"
}
dialogRss() {  # dialogRss TITLE LABEL: the process showing that window, when it is not Clock
  local pid
  pid=$(xdotool getwindowpid "$(window_id "$1")" 2>/dev/null || true)
  [[ -n $pid && $pid != "$clock" ]] && printf '  %-28s %6s MB\n' "($2 process)" "$(rss "$pid")"
  return 0
}
at() { xdotool mousemove $((panel[0] + $1)) $((panel[1] + $2)); }
click() { at "$1" "$2"; xdotool click 1; sleep 0.5; }
waitFor() {  # waitFor TITLE [gone]
  for _ in $(seq 100); do
    if [[ -z ${2:-} ]]; then [[ -n $(window_id "$1") ]] && return 0; else [[ -z $(window_id "$1") ]] && return 0; fi
    sleep 0.1
  done
  echo "timed out waiting for window '$1' ${2:-}" >&2
  [[ -n $shots ]] && import -window root "$shots/memory-timed-out.png"
  cat "$work/clock.out" >&2
  exit 1
}
[[ -n $shots ]] && mkdir -p "$shots"

waitFor "图形时钟"
sleep 3
echo "Clock on Xvfb 1280x800, resident memory (VmRSS):"
step "untouched"

xdotool mousemove "${face[@]}" click 3
sleep 1
xdotool mousemove 1000 700 key Escape
sleep 1
step "after the menu"

xdotool mousemove "${face[@]}" click 3
sleep 0.5
xdotool mousemove 1000 700 key Down Down Down Down Down Return
waitFor "控制台"
click 40 20    # "基本设置"
click 112 20   # "时钟属性"
click 190 20   # "个性化设置"
click 190 20
sleep 1
step "after the panel"

click 112 20 && click 49 56   # "时钟属性", "图形时钟"
click 432 107                 # "秒针颜色"
waitFor "颜色"
sleep 1
shot "colour-dialog"
dialogRss "颜色" "colour dialog"
xdotool key Escape
waitFor "颜色" gone
sleep 1
step "after the colour dialog"

click 190 20 && click 60 56   # "个性化设置", "整点报时设置"
click 232 243                 # "浏览"
waitFor "打开"
sleep 1
shot "file-dialog"
dialogRss "打开" "file dialog"
xdotool key Escape
waitFor "打开" gone
sleep 1
step "after the file dialog"

click $((484 - 52)) $((318 - 20))  # "关闭(&C)"
waitFor "控制台" gone
step "panel closed"
sleep "$settle"
step "${settle} s later"
