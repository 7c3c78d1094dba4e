#!/usr/bin/env bash
# Tocsin waiting for its alarms: CPU (all its threads, from
# /proc/<pid>/task/*/schedstat, in nanoseconds) and resident memory, measured
# from outside on a private Xvfb, with one slot armed for a minute a year
# away. The editor is never opened.
#
#   bash bench/tocsin_idle.sh [BUILD_DIR] [SECONDS]     defaults: build 60
set -euo pipefail

build=${1:-build}
seconds=${2:-60}
program="$build/dist/Tocsin"
[[ -x $program ]] || { echo "no $program: build the Tocsin target first" >&2; exit 1; }

work=$(mktemp -d)
chmod 700 "$work"
pids=()
cleanup() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

exec 3>"$work/displayfd"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset 2>/dev/null &
pids+=("$!")
for _ in $(seq 100); do [[ -s $work/displayfd ]] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/displayfd")"
export XDG_RUNTIME_DIR="$work" HOME="$work" XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=xcb
export LANGYU_REGISTRY_DIR="$work/registry" LANGYU_SESSION_LOG="$work/session.log"
export LANGYU_LAUNCH_LOG="$work/launch.log" LANGYU_AUDIO_LOG="$work/audio.log"
mkdir -p "$work/registry"
next_year=$(($(date +%Y) + 1))
printf 'REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Control Panel\\Desktop\\Dizir2]\r\n"mt1"="RUN"\r\n"mt1s1"="%s/6/1"\r\n"mt1s2"="9:30:00"\r\n"mt1s3"=dword:00000000\r\n"mt1s4"="idle"\r\n"mt1s5"=""\r\n' \
  "$next_year" >"$work/registry/HKEY_CURRENT_USER.reg"

"$program" &
pid=$!
pids+=("$pid")
sleep 5  # start-up is not part of the steady state

cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ns += $1} END {print ns}'; }
before=$(cpu_ns "$pid")
sleep "$seconds"
after=$(cpu_ns "$pid")
rss=$(awk '/VmRSS/ {print $2}' "/proc/$pid/status")
threads=$(ls /proc/"$pid"/task | wc -l)

awk -v ns=$((after - before)) -v t="$seconds" -v rss="$rss" -v threads="$threads" 'BEGIN {
  printf "Tocsin idle on Xvfb 1280x800, one slot armed, %d s:\n", t
  printf "  CPU %.3f %% of one core (%.1f ms)\n", 100 * ns / 1e9 / t, ns / 1e6
  printf "  resident memory %.1f MB, %d threads\n", rss / 1024, threads
}'
