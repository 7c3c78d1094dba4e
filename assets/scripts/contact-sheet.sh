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
first_strip=$(ls "$dist/Skins/Skin3/font"/* | head -1)
for f in "$dist/Skins/Skin3"/*.*; do
  [ -f "$f" ] && preview "$f[0]" "$first_strip[0]" "$(basename "$f") + $(basename "$first_strip")"
done
first_skin=$(ls "$dist/Skins/Skin3"/*.* | head -1)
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
