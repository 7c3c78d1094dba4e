# Sourced by the utility windows' benchmarks: a private desktop
# (lib/private_desktop.sh) of 1280 x 800, a copy of the program folder, and
# clock-utilities-preview started from it as Clock's stand-in (it opens the
# utility windows as Clock's menu does).
#
#   source bench/utilities_session.sh BUILD_DIR
#   start_utilities           # the stand-in, waiting for commands
#   send COMMAND              # stopwatch | timetable | about | calendar | worldtime
#   wait_window, cpu_ns, rss_mb, pss_mb, descendants: lib/private_desktop.sh

session_build=${1:?build folder}
session_preview="$session_build/clock/utilities/clock-utilities-preview"
[[ -x $session_preview && -x $session_build/dist/clock-pages ]] ||
  { echo "build the clock-utilities-preview and langyu_dist_pages targets first" >&2; exit 1; }

source "$(dirname "${BASH_SOURCE[0]}")/lib/private_desktop.sh"
bench_display 1280x800
bench_switches
cp -r "$session_build/dist" "$work/dist"

start_utilities() {
  mkfifo "$work/commands"
  (
    cd "$work/dist"
    exec "$OLDPWD/$session_preview" "$work/dist" <"$work/commands" >"$work/out" 2>"$work/err"
  ) &
  utilities_pid=$!
  pids+=("$utilities_pid")
  exec 5>"$work/commands"  # held open: the stand-in reads commands until the script ends
}

send() { echo "$1" >&5; }
