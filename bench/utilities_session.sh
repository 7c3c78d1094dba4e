# Sourced by the utility windows' benchmarks: a private Xvfb of 1280 x 800, a
# copy of the program folder, and clock-utilities-preview started from it as
# Clock's stand-in (it opens the utility windows as Clock's menu does), with
# every request only recorded. Every process started here ends with the script.
#
#   source bench/utilities_session.sh BUILD_DIR
#   start_utilities           # the stand-in, waiting for commands
#   send COMMAND              # stopwatch | timetable | about | calendar | worldtime
#   wait_window TITLE [gone]  # until a window with that title is (no longer) shown
#   cpu_ns PID                # CPU time of every thread of PID so far, in nanoseconds
#   rss_mb PID...             # resident memory of the processes together (VmRSS), in MB
#   pss_mb PID...             # their proportional share (Pss: shared pages counted once), in MB
#   descendants PID           # PID and every process below it

session_build=${1:?build folder}
session_preview="$session_build/clock/utilities/clock-utilities-preview"
[[ -x $session_preview && -x $session_build/dist/clock-pages ]] ||
  { echo "build the clock-utilities-preview and langyu_dist_pages targets first" >&2; exit 1; }

session_work=$(mktemp -d)
session_pids=()
session_cleanup() {
  for ((i = ${#session_pids[@]} - 1; i >= 0; i--)); do kill "${session_pids[i]}" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$session_work"
}
trap session_cleanup EXIT

exec 3>"$session_work/displayfd"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 2>/dev/null &
session_pids+=("$!")
for _ in $(seq 100); do [[ -s $session_work/displayfd ]] && break; sleep 0.1; done
exec 3>&-
export DISPLAY=":$(head -n1 "$session_work/displayfd")"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

cp -r "$session_build/dist" "$session_work/dist"
mkdir -p "$session_work/registry" "$session_work/system" "$session_work/home" "$session_work/runtime"
chmod 700 "$session_work/runtime"

start_utilities() {
  mkfifo "$session_work/commands"
  (
    cd "$session_work/dist"
    export LANGYU_REGISTRY_DIR="$session_work/registry" LANGYU_SYSTEM_DIR="$session_work/system" \
      LANGYU_SESSION_LOG="$session_work/session.log" LANGYU_LAUNCH_LOG="$session_work/launch.log" \
      LANGYU_AUDIO_LOG="$session_work/audio.log" HOME="$session_work/home" \
      XDG_CONFIG_HOME="$session_work/home/.config" XDG_RUNTIME_DIR="$session_work/runtime"
    exec "$OLDPWD/$session_preview" "$session_work/dist" <"$session_work/commands" >"$session_work/out" 2>"$session_work/err"
  ) &
  utilities_pid=$!
  session_pids+=("$utilities_pid")
  exec 5>"$session_work/commands"  # held open: the stand-in reads commands until the script ends
}

send() { echo "$1" >&5; }

window_id() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1; }

wait_window() {
  for _ in $(seq 300); do
    if [[ -z ${2:-} ]]; then [[ -n $(window_id "$1") ]] && return 0; else [[ -z $(window_id "$1") ]] && return 0; fi
    sleep 0.1
  done
  echo "timed out waiting for window '$1' ${2:-}" >&2
  cat "$session_work/err" >&2
  exit 1
}

cpu_ns() {
  local total=0 task
  for task in /proc/"$1"/task/*/schedstat; do
    read -r ns _ <"$task" 2>/dev/null && total=$((total + ns))
  done
  echo "$total"
}

rss_mb() {
  local pid total=0 kb
  for pid in "$@"; do
    kb=$(awk '/VmRSS/ {print $2}' "/proc/$pid/status" 2>/dev/null || true)
    total=$((total + ${kb:-0}))
  done
  awk -v kb="$total" 'BEGIN { printf "%.1f", kb / 1024 }'
}

pss_mb() {
  local pid total=0 kb
  for pid in "$@"; do
    kb=$(awk '/^Pss:/ {print $2}' "/proc/$pid/smaps_rollup" 2>/dev/null || true)
    total=$((total + ${kb:-0}))
  done
  awk -v kb="$total" 'BEGIN { printf "%.1f", kb / 1024 }'
}

descendants() {
  local pid child
  for pid in "$@"; do
    echo "$pid"
    for child in $(cat /proc/"$pid"/task/*/children 2>/dev/null); do descendants "$child"; done
  done
}
