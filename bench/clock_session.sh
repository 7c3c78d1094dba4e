# Sourced by the Clock benchmarks: a private Xvfb of 1280 x 800, a copy of the
# program folder with all three faces shown at their delivered places, Clock
# started from it with every request only recorded, and xclock windows beside
# it. Every process started here ends with the script.
#
#   source bench/clock_session.sh BUILD_DIR
#   start_clock            # Clock with the three faces; LANGYU_FAKE_NOW is passed on when set
#   start_xclock X Y       # `xclock -update 1` at (X, Y)
#   cpu_ns PID             # CPU time of every thread of PID so far, in nanoseconds

session_build=${1:?build folder}
session_dist="$session_build/dist"
[[ -x $session_dist/Clock ]] || { echo "no $session_dist/Clock: build the Clock target first" >&2; exit 1; }
command -v xclock >/dev/null || { echo "no xclock: install x11-apps (scripts/install-deps.sh)" >&2; exit 1; }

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

cp -r "$session_dist" "$session_work/dist"
sed -i 's/^peak=0/peak=1/' "$session_work/dist/save.ini"
mkdir -p "$session_work/registry" "$session_work/system" "$session_work/home" "$session_work/runtime"
chmod 700 "$session_work/runtime"

start_clock() {
  (
    cd "$session_work/dist"
    export LANGYU_REGISTRY_DIR="$session_work/registry" LANGYU_SYSTEM_DIR="$session_work/system" \
      LANGYU_SESSION_LOG="$session_work/session.log" LANGYU_LAUNCH_LOG="$session_work/launch.log" \
      LANGYU_AUDIO_LOG="$session_work/audio.log" HOME="$session_work/home" \
      XDG_CONFIG_HOME="$session_work/home/.config" XDG_RUNTIME_DIR="$session_work/runtime"
    exec ./Clock >"$session_work/clock.out" 2>&1
  ) &
  clock_pid=$!
  session_pids+=("$clock_pid")
}

start_xclock() {
  xclock -update 1 -geometry "+$1+$2" 2>/dev/null &
  session_pids+=("$!")
  last_xclock_pid=$!
}

cpu_ns() {
  local total=0 task
  for task in /proc/"$1"/task/*/schedstat; do
    read -r ns _ <"$task" 2>/dev/null && total=$((total + ns))
  done
  echo "$total"
}
