#!/usr/bin/env bash
# Writes the seed inputs of the picture fuzz target (fuzz/corpus/image_fuzzer/):
# the hostile shapes that pictures take in real use. A GIF of 40 bytes whose
# header claims 5792 x 5792 (a picture bomb), progressive JPEGs whose frame
# header claims 11000 x 11000 (grey) and 5792 x 5792 (colour), so that libjpeg
# would keep the coefficients of the whole picture, and JPEG, GIF and BMP
# files cut short. The first byte of each seed is the target's scale choice
# (0 full size, 1 at least 1 x 1, that is 1/8, 2 at least 48 x 32). The
# committed seeds are this script's output: run it again after changing it.
# ImageMagick writes the small JPEGs that the huge ones are patched from.
#
#   bash fuzz/corpus/make_picture_seeds.sh
set -euo pipefail
cd "$(dirname "$0")"
export LC_ALL=C

out=image_fuzzer
mkdir -p "$out"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# A seed: the scale byte, then the picture.
seed() { { printf "\\x$1"; cat "$2"; } > "$out/$3"; }

# Writes a 16-bit big-endian value into FILE at OFFSET.
put16() { printf "\\x$(printf %02x $(($3 >> 8)))\\x$(printf %02x $(($3 & 255)))" |
  dd of="$1" bs=1 seek="$2" conv=notrunc status=none; }

# A progressive JPEG of 16 x 16 whose frame header claims WIDTH x HEIGHT.
huge_progressive() {
  local colour=$1 width=$2 height=$3 file=$4
  convert -size 16x16 "xc:$colour" "${@:5}" -interlace JPEG -quality 90 -strip "jpg:$file"
  local sof
  sof=$(grep -obUaP '\xff\xc2' "$file" | head -n1 | cut -d: -f1)
  put16 "$file" $((sof + 5)) "$height"
  put16 "$file" $((sof + 7)) "$width"
}

# GIF89a, a two-colour table, one frame whose data holds one pixel.
gif() {
  local w=$1 h=$2
  local size
  size=$(printf '\\x%02x\\x%02x\\x%02x\\x%02x' $((w & 255)) $((w >> 8)) $((h & 255)) $((h >> 8)))
  printf "GIF89a${size}\\x80\\x00\\x00\\x00\\x00\\x00\\xff\\xff\\xff"
  printf "\\x2c\\x00\\x00\\x00\\x00${size}\\x00"
  printf '\x02\x02\x44\x01\x00\x3b'  # LZW: clear, pixel 0, end
}

gif 5792 5792 > "$scratch/bomb.gif"
seed 00 "$scratch/bomb.gif" gif-bomb-5792.gif
gif 1 1 | head -c 32 > "$scratch/cut.gif"
seed 02 "$scratch/cut.gif" gif-cut-in-data.gif

huge_progressive gray50 11000 11000 "$scratch/grey.jpg" -colorspace Gray
seed 01 "$scratch/grey.jpg" progressive-grey-11000.jpg
huge_progressive '#336699' 5792 5792 "$scratch/colour.jpg"
seed 00 "$scratch/colour.jpg" progressive-colour-5792.jpg
convert -size 16x16 xc:'#336699' -interlace JPEG -quality 90 -strip jpg:"$scratch/whole.jpg"
head -c $(($(stat -c %s "$scratch/whole.jpg") * 2 / 3)) "$scratch/whole.jpg" > "$scratch/cut.jpg"
seed 02 "$scratch/cut.jpg" jpeg-cut-short.jpg

# A 4 x 4 bitmap of 24 bits whose rows stop half way.
{
  printf 'BM\x66\x00\x00\x00\x00\x00\x00\x00\x36\x00\x00\x00'
  printf '\x28\x00\x00\x00\x04\x00\x00\x00\x04\x00\x00\x00\x01\x00\x18\x00'
  printf '\x00\x00\x00\x00\x30\x00\x00\x00\x13\x0b\x00\x00\x13\x0b\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00'
  head -c 24 /dev/zero | tr '\0' '\200'
} > "$scratch/cut.bmp"
seed 00 "$scratch/cut.bmp" bmp-cut-in-rows.bmp
