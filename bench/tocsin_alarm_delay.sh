#!/usr/bin/env bash
# How long after the start of its minute a reminder's tip strip is on the
# screen: Tocsin starts with its clock (LANGYU_FAKE_NOW) a few seconds before
# the minute of an armed reminder in SLOT; the script polls the X window list
# every 20 ms for the mapped strip "提示". Measured from outside, per run.
#
#   bash bench/tocsin_alarm_delay.sh [BUILD_DIR] [SLOT] [RUNS]     defaults: build 3 5
# Slot 3's check timer has the longest interval (7 s), so it is the slowest.
set -euo pipefail

build=${1:-build}
slot=${2:-3}
runs=${3:-5}
command -v xwininfo >/dev/null || { echo "needs xwininfo (x11-utils)" >&2; exit 1; }
source "$(dirname "$0")/tocsin_session.sh" "$build"

now_ms() { date +%s%3N; }
strip_mapped() { xwininfo -root -tree 2>/dev/null | grep -q '"提示": ("Tocsin"'; }

printf 'Tocsin: start of the due minute to the tip strip on screen, slot %s (check timer %d ms):\n' \
  "$slot" $((1000 + 2000 * slot))
delays=()
for ((run = 1; run <= runs; run++)); do
  lead=$((1 + run % 3))  # seconds between the start and the minute: 2, 3, 1, ...
  printf 'REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Control Panel\\Desktop\\Dizir2]\r\n"mt%s"="RUN"\r\n"mt%ss1"="2026/12/15"\r\n"mt%ss2"="9:30:00"\r\n"mt%ss3"=dword:00000000\r\n"mt%ss4"="请注意，闹铃时间到了！"\r\n"mt%ss5"=""\r\n' \
    "$slot" "$slot" "$slot" "$slot" "$slot" "$slot" >"$work/registry/HKEY_CURRENT_USER.reg"
  started=$(now_ms)
  LANGYU_FAKE_NOW="2026-12-15 09:29:$((60 - lead))" "$program" &
  pid=$!
  due=$((started + lead * 1000))
  shown=""
  deadline=$((due + 20000))
  while (($(now_ms) < deadline)); do
    if strip_mapped; then shown=$(now_ms); break; fi
    sleep 0.02
  done
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  if [[ -z $shown ]]; then
    echo "  run $run: no strip within 20 s" >&2
    exit 1
  fi
  delays+=($((shown - due)))
  printf '  run %d (started %d s before the minute): %d ms\n' "$run" "$lead" $((shown - due))
done
printf '%s\n' "${delays[@]}" | sort -n | awk '{d[NR] = $1; s += $1} END {printf "  min %d ms, mean %d ms, max %d ms\n", d[1], s / NR, d[NR]}'
