#!/usr/bin/env bash
# Draws a contact sheet of the skins, digit strips and tray icons of a
# generated program folder: key-coloured pixels are shown as a desktop colour,
# so each face appears with its real outline. Needs ImageMagick.
#   bash assets/scripts/contact-sheet.sh build/dist sheet.png
set -euo pipefail
dist=${1:?program folder}
sheet=${2:?output PNG}
scale=${SCALE:-200%}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
font=$(fc-match -f '%{file}' 'Noto Sans CJK SC')

n=0
add() {  # picture label
  n=$((n + 1))
  convert "$1[0]" -fill '#3a6ea5' -opaque 'rgb(88,88,88)' -filter point -resize "$scale" \
    "$work/$(printf %03d $n).png"
  printf '%s\n' "$2" >"$work/$(printf %03d $n).txt"
}

for face in Skin1 Skin2 Skin3 Skin3/font; do
  for f in "$dist/Skins/$face"/*.bmp "$dist/Skins/$face"/*.gif "$dist/Skins/$face"/*.skn; do
    [ -f "$f" ] && add "$f" "$face/$(basename "$f")"
  done
done
# The digital faces as users see them: the digit cells of a strip in the eight
# slots at x = 8 + 16 * (slot - 1), y = 120, showing 10:08:37 (blinking separator).
preview() {  # skin strip label
  local cells=(1 0 10 0 8 11 3 7) ops=() i
  for i in 0 1 2 3 4 5 6 7; do
    ops+=("(" "$2" -crop "16x24+$((cells[i] * 16))+0" +repage ")" -geometry "+$((8 + 16 * i))+120" -composite)
  done
  n=$((n + 1))
  convert "$1" "${ops[@]}" -fill '#3a6ea5' -opaque 'rgb(88,88,88)' -filter point -resize "$scale" \
    "$work/$(printf %03d $n).png"
  printf '%s\n' "$3" >"$work/$(printf %03d $n).txt"
}
setting() {  # section key: a value of the delivered save.ini (code page 936)
  iconv -f GBK -t UTF-8 "$dist/save.ini" | tr -d '\r' |
    awk -F= -v s="[$1]" -v k="$2" '/^\[/ {in_s = ($0 == s)} in_s && $1 == k {print substr($0, length(k) + 2); exit}'
}
colour() {  # 0x00BBGGRR in decimal -> #RRGGBB
  printf '#%02x%02x%02x' $(($1 & 255)) $((($1 >> 8) & 255)) $((($1 >> 16) & 255))
}
# The analog faces with their hands drawn at 10:08:37, lengths as the faces draw them.
hands() {  # skin section second minute hour label
  local ops=() hand len deg w colour_key x y
  for hand in "$3 1 37 fingerColor1" "$4 2 8 fingerColor2" "$5 3 10.133 fingerColor3"; do
    read -r len w deg colour_key <<<"$hand"
    if [ "$colour_key" = fingerColor3 ]; then deg=$(echo "30 * $deg" | bc -l); else deg=$(echo "6 * $deg" | bc -l); fi
    x=$(echo "64 + $len * s($deg * 3.14159265 / 180)" | bc -l)
    y=$(echo "64 - $len * c($deg * 3.14159265 / 180)" | bc -l)
    ops+=(-stroke "$(colour "$(setting "$2" "$colour_key")")" -strokewidth "$w" -draw "line 64,64 $x,$y")
  done
  n=$((n + 1))
  convert "$1" -fill '#3a6ea5' -opaque 'rgb(88,88,88)' "${ops[@]}" -filter point -resize "$scale" \
    "$work/$(printf %03d $n).png"
  printf '%s\n' "$6" >"$work/$(printf %03d $n).txt"
}
for f in "$dist/Skins/Skin1"/*.*; do hands "$f[0]" Skin1 55 45 35 "$(basename "$f") 10:08:37"; done
for f in "$dist/Skins/Skin2"/*.*; do hands "$f[0]" Skin2 45 35 25 "$(basename "$f") 10:08:37"; done

first_strip="$dist/Skins/Skin3/font/$(setting Skin3 font)"
for f in "$dist/Skins/Skin3"/*.*; do
  [ -f "$f" ] && preview "$f[0]" "$first_strip[0]" "$(basename "$f") + $(basename "$first_strip")"
done
first_skin="$dist/Skins/Skin3/$(setting Skin3 SkinName)"
for f in "$dist/Skins/Skin3/font"/*; do
  [ -f "$f" ] && preview "$first_skin[0]" "$f[0]" "$(basename "$first_skin") + $(basename "$f")"
done

for i in 10 0 1 2 3 4 5 6 7 8 9; do
  f="$dist/Skins/Skin/$i.ico"
  [ -f "$f" ] || continue
  n=$((n + 1))
  convert "$f[1]" -background '#3a6ea5' -flatten -filter point -resize 200% "$work/big.png"
  convert "$f[0]" -background '#3a6ea5' -flatten -filter point -resize 400% "$work/small.png"
  convert "$work/big.png" "$work/small.png" +append "$work/$(printf %03d $n).png"
  printf 'Skin/%s.ico\n' "$i" >"$work/$(printf %03d $n).txt"
done

args=()
for png in "$work"/[0-9]*.png; do
  args+=(-label "$(cat "${png%.png}.txt")" "$png")
done
montage -font "$font" -pointsize 14 -background '#e8e8e8' -geometry +8+8 -tile 5x "${args[@]}" "$sheet"
echo "$sheet"
