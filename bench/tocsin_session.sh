# Sourced by the Tocsin benchmarks: a private desktop (lib/private_desktop.sh)
# of 1280 x 800 with every request only recorded.
#
#   source bench/tocsin_session.sh BUILD_DIR
#   "$program" &; pids+=("$!")     # Tocsin from BUILD_DIR/dist
#   "$work/registry/HKEY_CURRENT_USER.reg" is the hive Tocsin reads

program="${1:?build folder}/dist/Tocsin"
[[ -x $program ]] || { echo "no $program: build the Tocsin target first" >&2; exit 1; }

source "$(dirname "${BASH_SOURCE[0]}")/lib/private_desktop.sh"
bench_display 1280x800 -noreset
bench_switches
