#!/usr/bin/env bash
# The package's menu entries and screen-saver descriptions, checked against
# their formats: desktop-file-validate for the entries (plus our own rules:
# Chinese name and comment, a command and an icon the package ships), and for
# each saver's configuration file the daemon's format (tests/package/
# screensaver.dtd) and rules: named like its file and its hack, a command
# taking -root, a description, and options the saver takes, in the forms the
# daemon's dialog writes ("-<id> %", and a menu's "-<id> <word>"), with a
# slider's default and range those of the saver where it can tell them.
#   validate_entries.sh SOURCE_DIR DIST_DIR LUMORA_SCHEMA_TOOL
# LUMORA_SCHEMA_TOOL is lumora-scr-ini-schema, which prints Lumora's options.
set -euo pipefail
source_dir=$1
dist=$2
lumora_schema_tool=$3
fail() { echo "FAIL: $*" >&2; exit 1; }
for tool in desktop-file-validate xmllint; do
  command -v $tool >/dev/null || { [ "${CI:-}" = true ] && fail "$tool is missing"; echo "skipped: no $tool"; exit 0; }
done

declare -A command_of=([langyu-clock]=langyu-clock [langyu-tocsin]=langyu-tocsin [langyu-off]=langyu-off)
for entry in "$source_dir"/packaging/applications/*.desktop; do
  name=$(basename "$entry" .desktop)
  desktop-file-validate "$entry" || fail "$entry is not a valid desktop entry"
  value() { sed -n "s/^$1=//p" "$entry"; }
  [ "$(value Exec)" = "${command_of[$name]:-}" ] || fail "$entry: Exec is not the command ${command_of[$name]:-?}"
  [ "$(value Icon)" = "$name" ] || fail "$entry: Icon is not $name"
  for size in 16 22 24 32 48 64 128 256; do
    [ -f "$dist/icons/hicolor/${size}x${size}/apps/$name.png" ] || fail "$name has no ${size}px icon"
  done
  for key in Name Comment; do
    value $key | grep -qP '\p{Han}' || fail "$entry: $key is not Chinese"
  done
done

# Each saver's options. Lumora prints them, one "option <id> <kind> ..." line
# each (lumora/settings/SchemaText.h); Frostfall's are found in its source.
lumora_options=$("$lumora_schema_tool" | grep '^option ') || fail "$lumora_schema_tool printed no options"
declare -A options_of=([frostfall]=frostfall/sim/FrostSettings.cpp [lumora]=printed)
option_line() { grep -m1 "^option $1 " <<<"$lumora_options"; }
# knows HACK ID: the saver takes the option.
knows() {
  if [ "$1" = lumora ]; then option_line "$2" >/dev/null; else grep -qi "\"$2\"" "$source_dir/${options_of[$1]}"; fi
}
# takes HACK ID WORD: the saver takes WORD for the option.
takes() {
  if [ "$1" = lumora ]; then [[ " $(option_line "$2") " == *" $3="* ]]; else knows "$1" "$3"; fi
}
# field HACK ID NAME: the value of NAME=<value> on a number option's line;
# nothing where the saver does not tell it.
field() {
  [ "$1" = lumora ] || return 0
  option_line "$2" | tr ' ' '\n' | sed -n "s/^$3=//p"
}
for config in "$source_dir"/packaging/xscreensaver/*.xml; do
  hack=$(basename "$config" .xml)
  [ -n "${options_of[$hack]:-}" ] || fail "$config: no table of $hack's options known to this check"
  # The daemon's format (our DTD of it): its elements, their attributes, unique ids.
  xmllint --noout --dtdvalid "$source_dir/tests/package/screensaver.dtd" "$config" || fail "$config is not in the daemon's format"
  x() { xmllint --xpath "$1" "$config" 2>/dev/null || true; }
  [ "$(x 'string(/screensaver/@name)')" = "$hack" ] || fail "$config: name is not $hack"
  [ -n "$(x 'normalize-space(/screensaver/_description)')" ] || fail "$config: no description"
  [ "$(x 'string(/screensaver/command/@arg)')" = "-root" ] || fail "$config: command does not pass -root"
  grep -q "libexec/xscreensaver/$hack=" "$source_dir/packaging/CMakeLists.txt" || fail "no hack installed as $hack"
  # A value option passes "-<id> %", and its id is an option of the saver.
  for id in $(x '//*[self::number or self::string or self::file]/@id' | sed 's/ id="\([^"]*\)"/\1 /g'); do
    [ "$(x "string(//*[@id='$id']/@arg)")" = "-$id %" ] || fail "$config: $id does not pass -$id %"
    knows "$hack" "$id" || fail "$config: $hack has no option $id"
  done
  # A slider starts at the saver's own default and stays within what it takes.
  for id in $(x '//number/@id' | sed 's/ id="\([^"]*\)"/\1 /g'); do
    default=$(field "$hack" "$id" default)
    [ -z "$default" ] || [ "$(x "string(//number[@id='$id']/@default)")" = "$default" ] ||
      fail "$config: $id starts at $(x "string(//number[@id='$id']/@default)"), $hack's default is $default"
    low=$(field "$hack" "$id" low)
    [ -z "$low" ] || [ "$(x "string(//number[@id='$id']/@low)")" -ge "$low" ] || fail "$config: $id goes below $low"
    high=$(field "$hack" "$id" high)
    [ -z "$high" ] || [ "$(x "string(//number[@id='$id']/@high)")" -le "$high" ] || fail "$config: $id goes above $high"
  done
  # A menu has one entry that passes nothing (the default); the others pass
  # "-<menu id> <word>", a word the saver knows for it.
  for id in $(x '//select/@id' | sed 's/ id="\([^"]*\)"/\1 /g'); do
    [ "$(x "count(//select[@id='$id']/option[not(@arg-set)])")" = 1 ] || fail "$config: menu $id needs one entry without arg-set"
    knows "$hack" "$id" || fail "$config: $hack has no option $id"
    while read -r switch word rest; do
      [ -z "$switch" ] && continue
      [ "$switch" = "-$id" ] && [ -n "$word" ] && [ -z "$rest" ] || fail "$config: menu $id passes '$switch $word $rest', not -$id <word>"
      takes "$hack" "$id" "$word" || fail "$config: $hack takes no '$word' for $id"
    done < <(xmllint --xpath "//select[@id='$id']/option/@arg-set" "$config" 2>/dev/null | sed 's/ arg-set="\([^"]*\)"/\1\n/g')
  done
done
echo "menu entries and saver descriptions are valid"
