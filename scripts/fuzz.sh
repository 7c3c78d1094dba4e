#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, ASan + UBSan; build-fuzz/) and runs
# each on its seed corpus for a short while: a crash, a sanitizer report or a
# broken invariant fails the run.
#   scripts/fuzz.sh [SECONDS_PER_FUZZER]   default 20
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}

bash scripts/install-deps.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
crashes=build-fuzz/crashes  # an input that failed, kept to run the fuzzer on again
mkdir -p "$crashes"
status=0
for seeds in fuzz/corpus/*/; do
  name=$(basename "$seeds")
  fuzzer=build-fuzz/fuzz/$name
  [ -x "$fuzzer" ] || { echo "no fuzz target $name for the seeds in $seeds" >&2; status=1; continue; }
  # New inputs go to a scratch folder; the committed seeds stay as they are.
  mkdir -p "$scratch/$name"
  echo "fuzzing $name for $seconds s"
  if ! "$fuzzer" -max_total_time="$seconds" -print_final_stats=0 -artifact_prefix="$crashes/$name-" \
      "$scratch/$name" "$seeds" >"$scratch/$name.log" 2>&1; then
    tail -n 40 "$scratch/$name.log" >&2
    status=1
  fi
done
exit $status
