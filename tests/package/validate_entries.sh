#!/usr/bin/env bash
# The package's menu entries and screen-saver descriptions, checked against
# their formats: desktop-file-validate for the entries (plus our own rules:
# Chinese name and comment, a command and an icon the package ships), and for
# each saver's configuration file the daemon's rules: well-formed XML whose
# <screensaver> element is named like its file and its hack, with a label,
# a description and a command taking -root.
#   validate_entries.sh SOURCE_DIR DIST_DIR
set -euo pipefail
source_dir=$1
dist=$2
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

for config in "$source_dir"/packaging/xscreensaver/*.xml; do
  hack=$(basename "$config" .xml)
  xmllint --noout "$config" || fail "$config is not well-formed"
  [ "$(xmllint --xpath 'name(/*)' "$config")" = screensaver ] || fail "$config: root is not <screensaver>"
  [ "$(xmllint --xpath 'string(/screensaver/@name)' "$config")" = "$hack" ] || fail "$config: name is not $hack"
  [ -n "$(xmllint --xpath 'string(/screensaver/@_label)' "$config")" ] || fail "$config: no _label"
  [ -n "$(xmllint --xpath 'normalize-space(/screensaver/_description)' "$config")" ] || fail "$config: no description"
  [ "$(xmllint --xpath 'string(/screensaver/command/@arg)' "$config")" = "-root" ] || fail "$config: command does not pass -root"
  # Every element is one the daemon's settings dialog knows.
  unknown=$(xmllint --xpath '//*[not(self::screensaver or self::command or self::_description or self::boolean
             or self::number or self::select or self::option or self::string or self::file or self::hgroup
             or self::vgroup or self::video or self::xscreensaver-text or self::xscreensaver-image
             or self::xscreensaver-updater)]' "$config" 2>/dev/null || true)
  [ -z "$unknown" ] || fail "$config: elements the daemon does not know: $unknown"
  grep -q "libexec/xscreensaver/$hack=" "$source_dir/packaging/CMakeLists.txt" || fail "no hack installed as $hack"
  # Every option passes "-<id> %", and Frostfall's ids are the names of its settings.
  for id in $(xmllint --xpath '//number/@id' "$config" 2>/dev/null | sed 's/ id="\([^"]*\)"/\1 /g'); do
    [ "$(xmllint --xpath "string(//number[@id='$id']/@arg)" "$config")" = "-$id %" ] || fail "$config: $id does not pass -$id %"
    if [ "$hack" = frostfall ]; then
      grep -qi "{\"$id\"," "$source_dir/frostfall/sim/FrostSettings.cpp" || fail "$config: Frostfall has no setting $id"
    fi
  done
done
echo "menu entries and saver descriptions are valid"
