#!/usr/bin/env bash
# Installs what is missing, builds, assembles the program folder build/dist and
# starts the suite. Without a display it starts a virtual one, runs the programs
# for a few seconds, saves screenshots to a folder it prints, and exits.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default
dist="$PWD/build/dist"

# The hub first; until it exists, whatever programs the folder holds.
programs=()
for p in Clock Tocsin OFF; do
  [ -x "$dist/$p" ] && programs+=("$p")
done
if [ ${#programs[@]} -gt 0 ] && [ "${programs[0]}" = Clock ]; then programs=(Clock); fi

if [ ${#programs[@]} -eq 0 ]; then
  echo "The program folder $dist holds no program yet."
  exit 0
fi

if [ -n "${DISPLAY:-}" ]; then
  cd "$dist"
  for p in "${programs[@]}"; do "./$p" & done
  wait
  exit 0
fi

shots="$PWD/screenshots/$(date +%Y%m%d-%H%M%S)"
mkdir -p "$shots"
export LANGYU_SESSION_LOG="$shots/session.log"
xvfb-run --auto-servernum --server-args="-screen 0 1280x800x24" bash -c '
  cd "$1"; shift; shots=$1; shift
  for p in "$@"; do "./$p" & done
  for i in 1 2 3; do sleep 2; import -window root "$shots/desktop-$i.png"; done
  kill $(jobs -p) 2>/dev/null || true
  wait 2>/dev/null || true
' run "$dist" "$shots" "${programs[@]}"
echo "Screenshots of the running suite: $shots"
