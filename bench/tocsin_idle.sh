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
source "$(dirname "$0")/tocsin_session.sh" "$build"
next_year=$(($(date +%Y) + 1))
printf 'REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Control Panel\\Desktop\\Dizir2]\r\n"mt1"="RUN"\r\n"mt1s1"="%s/6/1"\r\n"mt1s2"="9:30:00"\r\n"mt1s3"=dword:00000000\r\n"mt1s4"="idle"\r\n"mt1s5"=""\r\n' \
  "$next_year" >"$work/registry/HKEY_CURRENT_USER.reg"

"$program" &
pid=$!
pids+=("$pid")
sleep 5  # start-up is not part of the steady state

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
