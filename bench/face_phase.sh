#!/usr/bin/env bash
# When Clock's three faces show a new second, measured from outside beside
# `xclock -update 1` on one private Xvfb: X Damage on each window, stamped with
# the wall clock (build/bench/face_phase).
#
#   bash bench/face_phase.sh [BUILD_DIR] [SECONDS]
#   defaults: build 30; LANGYU_FAKE_NOW="YYYY-MM-DD HH:MM:SS" runs Clock on the fake clock
set -euo pipefail

build=${1:-build}
seconds=${2:-30}
tool="$build/bench/face_phase"
[[ -x $tool ]] || { echo "no $tool: build the face_phase target first" >&2; exit 1; }
source "$(dirname "$0")/clock_session.sh" "$build"

start_clock
start_xclock 100 100
# The windows are found first; the measurement starts once start-up has settled.
"$tool" 0 "图形时钟" "卡通图形时钟" "卡通数字时钟" xclock >/dev/null
sleep 3
"$tool" "$seconds" "图形时钟" "卡通图形时钟" "卡通数字时钟" xclock
