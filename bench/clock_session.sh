# Sourced by the Clock benchmarks: a private desktop (lib/private_desktop.sh)
# of 1280 x 800, a copy of the program folder with all three faces shown at
# their delivered places, Clock started from it, and xclock windows beside it.
#
#   source bench/clock_session.sh BUILD_DIR
#   start_clock            # Clock with the three faces; LANGYU_FAKE_NOW is passed on when set
#   start_xclock X Y       # `xclock -update 1` at (X, Y)

session_build=${1:?build folder}
session_dist="$session_build/dist"
[[ -x $session_dist/Clock ]] || { echo "no $session_dist/Clock: build the Clock target first" >&2; exit 1; }
command -v xclock >/dev/null || { echo "no xclock: install x11-apps (scripts/install-deps.sh)" >&2; exit 1; }

source "$(dirname "${BASH_SOURCE[0]}")/lib/private_desktop.sh"
bench_display 1280x800
bench_switches

cp -r "$session_dist" "$work/dist"
sed -i 's/^peak=0/peak=1/' "$work/dist/save.ini"

start_clock() {
  (cd "$work/dist" && exec ./Clock >"$work/clock.out" 2>&1) &
  clock_pid=$!
  pids+=("$clock_pid")
}

start_xclock() {
  xclock -update 1 -geometry "+$1+$2" 2>/dev/null &
  pids+=("$!")
  last_xclock_pid=$!
}
