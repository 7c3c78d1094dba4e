# Sourced by every benchmark script that runs the programs: one private folder,
# one private Xvfb, every test switch pointed into that folder (so nothing is
# performed, nothing of the user's is read or written), and the measurements
# taken from outside the processes. Every process added to `pids` ends with the
# script, in reverse order, and the folder is removed.
#
#   source bench/lib/private_desktop.sh
#   bench_display 1280x800 [XVFB_ARGS...]  # starts Xvfb: sets DISPLAY and xvfb (its pid)
#   bench_switches                         # LANGYU_* switches, HOME, XDG_* into $work
#   some_program & pids+=("$!")
#   cpu_ns PID / ticks PID                 # CPU time so far: ns of every thread / clock ticks
#   rss_mb PID... / pss_mb PID...          # resident / proportional memory together, MB
#   descendants PID                        # PID and every process below it
#   window_id TITLE / wait_window TITLE [gone]

work=$(mktemp -d)
chmod 700 "$work"
pids=()
bench_cleanup() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap bench_cleanup EXIT

bench_display() {
  local size=${1:?WIDTHxHEIGHT}
  shift
  exec 3>"$work/displayfd"
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp "$@" 2>/dev/null &
  xvfb=$!
  pids+=("$xvfb")
  for _ in $(seq 100); do [[ -s $work/displayfd ]] && break; sleep 0.1; done
  exec 3>&-
  [[ -s $work/displayfd ]] || { echo "Xvfb did not start" >&2; exit 1; }
  export DISPLAY=":$(head -n1 "$work/displayfd")"
  unset WAYLAND_DISPLAY
  export QT_QPA_PLATFORM=xcb
}

bench_switches() {
  mkdir -p "$work/registry" "$work/system" "$work/home/.config" "$work/runtime"
  chmod 700 "$work/runtime"
  export LANGYU_REGISTRY_DIR="$work/registry" LANGYU_SYSTEM_DIR="$work/system" \
    LANGYU_SESSION_LOG="$work/session.log" LANGYU_LAUNCH_LOG="$work/launch.log" \
    LANGYU_AUDIO_LOG="$work/audio.log" HOME="$work/home" \
    XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work/runtime"
}

cpu_ns() {
  local total=0 task ns
  for task in /proc/"$1"/task/*/schedstat; do
    read -r ns _ <"$task" 2>/dev/null && total=$((total + ns))
  done
  echo "$total"
}

ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

bench_memory_sum() {
  local field=$1 file=$2 pid total=0 kb
  shift 2
  for pid in "$@"; do
    kb=$(awk -v f="$field" '$1 == f {print $2}' "/proc/$pid/$file" 2>/dev/null || true)
    total=$((total + ${kb:-0}))
  done
  awk -v kb="$total" 'BEGIN { printf "%.1f", kb / 1024 }'
}
rss_mb() { bench_memory_sum VmRSS: status "$@"; }
pss_mb() { bench_memory_sum Pss: smaps_rollup "$@"; }

descendants() {
  local pid child
  for pid in "$@"; do
    echo "$pid"
    for child in $(cat /proc/"$pid"/task/*/children 2>/dev/null); do descendants "$child"; done
  done
}

window_id() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1; }

wait_window() {
  for _ in $(seq 300); do
    if [[ -z ${2:-} ]]; then [[ -n $(window_id "$1") ]] && return 0; else [[ -z $(window_id "$1") ]] && return 0; fi
    sleep 0.1
  done
  echo "timed out waiting for window '$1' ${2:-}" >&2
  exit 1
}
