#!/usr/bin/env bash
# The pictures of the README and of the help page, taken from the real
# programs of a built program folder on a private virtual display (Xvfb,
# 1280 x 800, openbox, a tray host when trayer is installed), with the
# delivered settings and the programs' clock started at one moment:
#
#   off.png                 OFF, the shut-down dialog 关闭计算机
#   lumora-settings.png     Lumora's settings window (Lumora.scr /c)
#   lumora.png              the Lumora show half way through a transition (reduced)
#   frostfall-settings.png  Frostfall's settings dialog (Frostfall.scr /c)
#   clock.png               the three faces on the desktop, Clock's menu open at 语音报时
#   panel.png               the control panel 控制台 at 时钟属性 → 图形时钟
#   tocsin.png              Tocsin's desk picture and its editor 小闹铃, after +30分钟
#   timetable.png           the course timetable 课程表 with a week of lessons
#   stopwatch.png           the stopwatch 秒表, stopped after three seconds
#   frostfall.png           Frostfall over the faces and the stopwatch, frost grown for a few seconds (reduced)
#
#   bash scripts/screenshots.sh [BUILD_DIR]     (default: build; pictures into docs/pictures/)
#
# Everything runs from a copy of BUILD_DIR/dist in a private folder, with
# every test switch pointed into it (bench/lib/private_desktop.sh): nothing of
# the user's is read or written, and logging off, shutting down and
# restarting are only recorded. What differs from the delivered folder: all
# three faces show, moved 400 pixels to the left so that the menu opens beside
# them; the timetable holds a week of lessons; Lumora changes pictures every
# three seconds with slow transitions. The pictures are cropped to the windows
# shown, with a little of the desktop, and made smaller with pngquant and
# optipng when they are installed (run as root, the script installs them).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build}
[[ -d $build ]] || build="$root/$build"
dist=$(cd "$build/dist" 2>/dev/null && pwd) || { echo "no $build/dist: build the suite first (bash scripts/test.sh)" >&2; exit 1; }
for program in Clock Tocsin OFF Lumora.scr Frostfall.scr; do
  [[ -x $dist/$program ]] || { echo "no $dist/$program: build the program folder first" >&2; exit 1; }
done
for tool in Xvfb openbox xdotool xwininfo xprop convert compare display iconv; do
  command -v "$tool" >/dev/null || { echo "no $tool: run scripts/install-deps.sh" >&2; exit 1; }
done
missing=()
for tool in pngquant optipng; do command -v "$tool" >/dev/null || missing+=("$tool"); done
if ((${#missing[@]})) && ((EUID == 0)); then
  DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" >/dev/null 2>&1 ||
    echo "could not install ${missing[*]}: the pictures stay as ImageMagick writes them" >&2
fi

out="$root/docs/pictures"
mkdir -p "$out"

source "$root/bench/lib/private_desktop.sh"
# Xvfb keeps its screen in a file as well: a copy of it is a picture of one
# moment, taken in a few milliseconds (a transition is caught that way).
mkdir -p "$work/screen"
bench_display 1280x800 -fbdir "$work/screen"
bench_switches
mkdir -p "$work/home/.local/share" "$work/home/.cache"
export XDG_DATA_HOME="$work/home/.local/share" XDG_CACHE_HOME="$work/home/.cache" XDG_SESSION_TYPE=x11
unset DBUS_SESSION_BUS_ADDRESS SESSION_MANAGER XDG_SESSION_ID
export LANGYU_FAKE_NOW="2026-12-15 10:08:30"
screen="$work/screen/Xvfb_screen0"

# The copy of the program folder; its settings files are the ones its
# programs use (a folder the user may write keeps them beside the programs).
cp -r "$dist" "$work/dist"
program="$work/dist"
LC_ALL=C awk 'BEGIN { FS = OFS = "=" }
  $1 == "peak" { $2 = "1\r" }
  $1 == "Left" { sub(/\r$/, "", $2); $2 = ($2 - 6000) "\r" }
  { print }' "$program/save.ini" >"$work/save.ini"
mv "$work/save.ini" "$program/save.ini"
{
  echo "[time]"
  n=0
  for at in 7:20 8:00 8:55 10:00 10:55 14:00 14:55 15:50 16:45 19:00 20:00; do echo "time$n=$at"; n=$((n + 1)); done
  day=1
  for lessons in "语文 语文 数学 英语 物理 体育 化学 历史 班会 自习 自习" \
    "英语 数学 语文 化学 生物 地理 英语 音乐 美术 自习 自习" \
    "语文 英语 数学 物理 语文 政治 体育 化学 生物 自习 自习" \
    "英语 数学 物理 语文 历史 英语 信息 地理 体育 自习 自习" \
    "语文 化学 英语 数学 政治 生物 语文 数学 劳动 自习 自习" \
    "英语 数学 语文 英语 物理 . . . . . ." \
    ". . . . . . . . . 自习 自习"; do
    echo "[week$day]"
    n=0
    for lesson in $lessons; do
      [[ $lesson == . ]] && lesson=""
      echo "curricula$n=$lesson"
      n=$((n + 1))
    done
    day=$((day + 1))
  done
} | sed 's/$/\r/' | iconv -f UTF-8 -t GBK >"$program/syllabus.ini"

# window TITLE: sets X Y WIDTH HEIGHT of the window with that title (its
# inside, without a window manager's frame).
window() {
  local id
  id=$(window_id "$1")
  eval "$(xwininfo -id "$id" | awk -F: '
    /Absolute upper-left X/ { print "X=" $2 + 0 } /Absolute upper-left Y/ { print "Y=" $2 + 0 }
    /^ *Width:/ { print "WIDTH=" $2 + 0 } /^ *Height:/ { print "HEIGHT=" $2 + 0 }')"
}
# framed TITLE: the same with the window manager's frame.
framed() {
  local extents left right top bottom
  window "$1"
  extents=$(xprop -id "$(window_id "$1")" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ' ')
  if [[ -n $extents ]]; then
    IFS=, read -r left right top bottom <<<"$extents"
    X=$((X - left)) Y=$((Y - top)) WIDTH=$((WIDTH + left + right)) HEIGHT=$((HEIGHT + top + bottom))
  fi
}
# shot NAME X Y WIDTH HEIGHT [CONVERT-OPTIONS...]: that part of the screen as NAME.png.
shot() {
  local name=$1 x=$2 y=$3 w=$4 h=$5
  cp "$screen" "$work/shot.xwd"
  convert "xwd:$work/shot.xwd" -crop "${w}x${h}+${x}+${y}" +repage "${@:6}" -strip "png24:$out/$name.png"
  echo "  $name.png ${w}x${h}${6:+ ${*:6}}" >&2
}
# window_shot NAME TITLE [MARGIN]: the window, its frame and MARGIN pixels of the desktop around it.
window_shot() {
  local m=${3:-0}
  framed "$2"
  shot "$1" $((X - m)) $((Y - m)) $((WIDTH + 2 * m)) $((HEIGHT + 2 * m))
}
run() {  # run NAME ARGS...: a program of the copy, started in its folder; sets started
  (cd "$program" && exec "./$1" "${@:2}" >>"$work/programs.out" 2>&1) &
  started=$!
  pids+=("$started")
}
finish() {  # finish PID...: ends programs this script started
  local pid
  for pid in "$@"; do kill "$pid" 2>/dev/null || true; done
  for pid in "$@"; do wait "$pid" 2>/dev/null || true; done
  sleep 0.5
}
settle() { xdotool mousemove 1270 790; sleep "${1:-1.5}"; }
click() { xdotool mousemove "$1" "$2" click 1; sleep "${3:-0.5}"; }

echo "pictures into $out:" >&2

# The desktop: a sample picture of Lumora's folder as its background.
convert "$program/pics/湖光倒影.jpg" -resize '1280x800^' -gravity center -extent 1280x800 "$work/desktop.png"
display -window root "$work/desktop.png" || true  # it sets the background and exits with 1
openbox --sm-disable >/dev/null 2>&1 &
pids+=("$!")
sleep 1
if command -v trayer >/dev/null; then
  trayer --edge bottom --align right --widthtype request --height 24 --SetDockType true --transparent false \
    >/dev/null 2>&1 &
  pids+=("$!")
  sleep 1
fi

# OFF, on the empty desktop (its requests would only be recorded).
run OFF
off=$started
wait_window "关闭系统"
settle 2
window_shot off "关闭系统" 24
finish "$off"

# Lumora's settings window.
run Lumora.scr /c
lumora=$started
wait_window "设置："
settle 3
window_shot lumora-settings "设置：" 12
finish "$lumora"

# The Lumora show: the delivered pictures stretched over the screen, a new
# one every three seconds, slow transitions one style after the other.
# Copies of the screen taken back to back; the picture is the middle one of
# the second transition seen.
printf '[sys]\r\n1=1\r\n2=1\r\n3=3000\r\n4=2\r\n6=2\r\n' >"$program/scr.ini"
run Lumora.scr /s
lumora=$started
wait_window "Lumora"
sleep 4
mkdir -p "$work/frames"
for i in $(seq -w 0 119); do
  cp "$screen" "$work/frames/$i.xwd"
  sleep 0.05
done
finish "$lumora"
rm "$program/scr.ini"
# How much each copy differs from the one before: a transition runs while it
# does (a pause of two copies or less within one counts as running).
previous=""
changes=()
for frame in "$work"/frames/*.xwd; do
  convert "xwd:$frame" -resize '80x50!' "${frame%.xwd}.png"
  if [[ -n $previous ]]; then
    changes+=("$(compare -metric AE -fuzz 3% "$previous" "${frame%.xwd}.png" null: 2>&1 || true)")
  else
    changes+=(0)
  fi
  previous="${frame%.xwd}.png"
done
frames=("$work"/frames/*.xwd)
chosen=$(printf '%s\n' "${changes[@]}" | awk '
  { moving[NR - 1] = ($1 + 0 > 40) }
  END {
    for (i = 1; i < NR - 2; i++) if (!moving[i] && moving[i - 1] && (moving[i + 1] || moving[i + 2])) moving[i] = 1
    runs = 0
    for (i = 1; i < NR; i++) {
      if (moving[i] && !moving[i - 1]) start = i
      if (!moving[i] && moving[i - 1] && ++runs == 2) { print int((start + i - 1) / 2); exit }
    }
    print -1
  }')
if ((chosen < 0)); then
  echo "  (no whole transition was seen: the last copy stands in)" >&2
  chosen=$((${#frames[@]} - 1))
fi
cp "${frames[chosen]}" "$screen.lumora"
convert "xwd:$screen.lumora" -resize 720x450 -strip "png24:$out/lumora.png"
echo "  lumora.png 1280x800 -resize 720x450 (copy $chosen of ${#frames[@]})" >&2
rm -rf "$work/frames"

# Frostfall's settings dialog.
run Frostfall.scr /c
frostfall=$started
wait_window "Kelvar Frostfall 设置  "
settle 2
window_shot frostfall-settings "Kelvar Frostfall 设置  " 12
finish "$frostfall"

# Clock. Its menu opens at the pointer: pressed at the analog face's right
# edge, it opens beside the faces.
run Clock
clock=$started
wait_window "图形时钟"
sleep 3
window "图形时钟"
press=($((X + WIDTH - 2)) $((Y + HEIGHT / 2)))
menu() {  # menu KEY...: the face's menu with those keys typed
  xdotool mousemove "${press[@]}" click 3
  sleep 1
  xdotool mousemove 1270 790
  local key
  for key in "$@"; do xdotool key "$key"; sleep 0.15; done
}

# The menu with 语音报时 open: eleven items down, then right.
menu $(printf 'Down %.0s' $(seq 11)) Right
sleep 1.5
shot clock 600 0 560 690
xdotool key Escape Escape Escape
sleep 1

# The control panel (it has no frame: a thin line stands for its edge), at
# the page of the analog face's skins.
menu Down Down Down Down Down Return
wait_window "控制台"
sleep 1.5
window "控制台"
click $((X + 112)) $((Y + 20))  # 时钟属性
click $((X + 49)) $((Y + 56))   # 图形时钟
settle
window_shot panel "控制台"
convert "$out/panel.png" -bordercolor '#8f9bb3' -border 1 "png24:$out/panel.png"
click $((X + 484 - 52)) $((Y + 318 - 20)) 1  # 关闭(&C)
wait_window "控制台" gone

# Tocsin: the desk picture at the top, the editor opened by a double click on
# it, 30 minutes added to the alarm's time.
run Tocsin
tocsin=$started
sleep 3
xdotool mousemove 640 27 click --repeat 2 --delay 80 1
wait_window "小闹铃"
sleep 2
window "小闹铃"
editor=($X $Y)
click $((X + 8 + 190 + 27)) $((Y + 34 + 128 + 13))  # +30分钟
settle
framed "小闹铃"
shot tocsin $((X - 12)) 0 $((WIDTH + 24)) $((Y + HEIGHT + 12))
click $((editor[0] + 462)) $((editor[1] + 398))  # 退  出
wait_window "小闹铃" gone

# The timetable.
menu $(printf 'Up %.0s' $(seq 6)) Return
wait_window "课程表"
settle
window_shot timetable "课程表" 12
xdotool windowactivate --sync "$(window_id "课程表")" key alt+F4 2>/dev/null || true
wait_window "课程表" gone

# The stopwatch, moved from the middle of the screen to the left of the
# faces: started, and stopped three seconds later.
menu $(printf 'Down %.0s' $(seq 7)) Return
wait_window "秒表"
sleep 1
xdotool windowmove "$(window_id "秒表")" 230 430
sleep 1
window "秒表"
click $((X + 60)) $((Y + 104)) 3.2   # 开始计时
click $((X + 216)) $((Y + 104))      # 停止
settle
window_shot stopwatch "秒表" 12

# Frostfall over the desktop with the faces, the desk picture and the
# stopwatch on it, once frost has grown a little.
run Frostfall.scr /s
frostfall=$started
wait_window "Frostfall"
sleep 6
shot frostfall 160 0 800 600 -resize 640x480
finish "$frostfall" "$tocsin" "$clock"

if command -v pngquant >/dev/null; then
  pngquant --force --skip-if-larger --strip --speed 1 --quality 70-95 --ext .png "$out"/*.png || true
fi
if command -v optipng >/dev/null; then
  optipng -quiet -o3 -strip all "$out"/*.png
fi
du -k "$out"/*.png | awk '{ total += $1; print } END { print total " kB in all" }'
