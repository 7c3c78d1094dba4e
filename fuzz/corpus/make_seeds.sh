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

# Command lines: arguments separated by NUL bytes; a first argument "=..." is
# $XSCREENSAVER_WINDOW.
s=saver_command_line_fuzzer
mkdir -p $s
printf '/s' > $s/screen.bin
printf 'c:4194311' > $s/settings-parent.bin
printf -- '-root\0-flocken\0002000\0-KRISTALLE\00040' > $s/daemon-options.bin
printf -- '=0x1e00005\0-root\0-windstaerke\0-99999999999' > $s/daemon-window.bin
printf -- '-window-id\0000x7fffffff\0-groesse\0' > $s/window-id.bin
printf -- '-root\0-interval\00099999999\0-music\0on\0-dir\0~/图片\0-fit\0003' > $s/show-options.bin
printf -- '-window-id\0000x10\0-speed\0-5\0-pictures\0RANDOM\0-previous' > $s/show-window.bin

# Fetched weather pages: the content type on the first line, then the body.
w=weather_page_fuzzer
mkdir -p $w
forecast() { printf '<html><body><!-- 城市天气 begin --><table><tr><td>北京 晴 -3℃</td></tr></table>'; head -c 1600 /dev/zero | tr '\0' 'x'; printf '<!-- 天气预报 end --></body></html>'; }
{ printf 'text/html; charset=GBK\n'; forecast | iconv -f UTF-8 -t GBK; } > $w/cut-gbk.htm
{ printf 'text/html\n\357\273\277'; forecast; } > $w/cut-utf8-mark.htm
{ printf '\n'; printf '<!-- 城市天气 begin -->近<!-- 天气预报 end -->' | iconv -f UTF-8 -t GBK; } > $w/markers-too-close.htm
{ printf '\n<META http-equiv=Content-Type content="text/html; charset=x-nonsense">'; printf '天气' | iconv -f UTF-8 -t GBK; printf '\xFF\x80'; } > $w/unknown-charset.htm
{ printf 'https://weather.example/forecast?\n'; printf '<!-- 城市天气 begin -->' | iconv -f UTF-8 -t GBK; } > $w/begin-only.htm

# Stored date and time texts of the alarm store.
a=alarm_texts_fuzzer
mkdir -p $a
printf '2026/12/5' > $a/date.txt
printf '2024/2/29' > $a/leap-day.txt
printf '0000/00/00' > $a/zero-date.txt
printf '9:05:07' > $a/time.txt
printf '23:59:60' > $a/leap-second.txt
printf '２３:５９:００' > $a/wide-digits.txt
