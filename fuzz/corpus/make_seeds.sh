#!/usr/bin/env bash
# Writes the seed inputs of the fuzz targets (fuzz/corpus/<fuzzer>/): the
# hostile shapes that settings files and hives take in real use (a UTF-16
# export from Windows, NUL bytes, mixed line ends, binary junk, thousands of
# keys, a very long line, bytes that form no code page 936 character, a value
# continued past the end of the file). The committed seeds are this script's
# output: run it again after changing it.
#
#   bash fuzz/corpus/make_seeds.sh
set -euo pipefail
cd "$(dirname "$0")"

# Bytes from a fixed sequence, so that every run writes the same junk.
junk() {
  local out="" i
  for ((i = 0; i < $1; i++)); do out+=$(printf '\\%03o' $(((i * 97 + i / 7 + 13) % 256))); done
  printf '%b' "$out"
}

# Standard input as Windows' "Unicode" export writes it: UTF-16LE after a byte-order mark.
utf16() { printf '\377\376'; iconv -f UTF-8 -t UTF-16LE; }

crlf() { printf '%s' "$1" | sed 's/$/\r/'; }

hive=$'REGEDIT4\n\n[HKEY_CURRENT_USER\\Control Panel\\Desktop\\Dizir2]\n"mt1"="RUN"\n"mt1s2"="7:30"\n"mt1s3"=dword:00000000\n'
export5=$'Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Control Panel\\Desktop\\Dizir2]\n"mt1"="RUN"\n"mt1s3"=dword:00000000\n'
ini=$'[Settings]\ntray=1\nfront=0\n[Skin1]\nSkinName=a.bmp\n'
command=$'Settings\ttray\t0\n'

mkdir -p hive_fuzzer ini_fuzzer
h=hive_fuzzer
i=ini_fuzzer

crlf "$export5" | utf16 > $h/utf16-export.reg
crlf "$hive" | sed 's/RUN/R\x00UN/; s/dword/dw\x00ord/' > $h/nul-bytes.reg
printf 'REGEDIT4\n\r\n[HKEY_CURRENT_USER\\K]\r\r\n"a"="1"\n\r"b"=dword:00000001\r"c"="x"\r\n\n' > $h/crlf-mixes.reg
junk 2048 > $h/binary-junk.reg
{ printf 'REGEDIT4\r\n\r\n'; for ((k = 0; k < 200; k++)); do printf '[HKEY_CURRENT_USER\\S\\K%d]\r\n"v"="%d"\r\n\r\n' $k $k; done; } > $h/many-keys.reg
{ printf 'REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\K]\r\n"long"="'; head -c 8192 /dev/zero | tr '\0' 'x'; printf '"\r\n'; } > $h/long-line.reg
printf 'REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\\x87\x5C\\\xFF\x80]\r\n"\x81\x5C"="\xFE\xFF\\\\"\r\n"b"=hex(1):41,\\\r\n' > $h/invalid-cp936-and-continuation-at-end.reg

{ printf '%s' "$command"; crlf "$ini" | utf16; } > $i/utf16.ini
{ printf '%s' "$command"; crlf "$ini" | sed 's/tray/tr\x00ay/; s/Skin1/Sk\x00in1/'; } > $i/nul-bytes.ini
{ printf '%s' "$command"; printf '[Settings]\ntray=1\r[Skin1]\r\r\nfront=0\n\rpeak=3\r\n'; } > $i/crlf-mixes.ini
{ printf '%s' "$command"; junk 2048; } > $i/binary-junk.ini
{ printf '%s' "$command"; for ((k = 0; k < 200; k++)); do printf '[S%d]\r\nk%d=%d\r\n' $k $k $k; done; } > $i/many-sections.ini
{ printf '%s' "$command"; printf '[Settings]\r\nlong='; head -c 8192 /dev/zero | tr '\0' 'x'; printf '\r\n'; } > $i/long-line.ini
{ printf 'Se\x81\x5Ctings\ttray\t\xFF\n'; printf '[Se\x81\x5Ctings]\r\ntray=\xFE\xFF\r\n'; } > $i/invalid-cp936.ini
