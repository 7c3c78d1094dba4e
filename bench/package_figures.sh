#!/usr/bin/env bash
# Figures of the Debian package: its size, its installed size, and the time
# from starting the installed Clock to its first face on screen, on the first
# run (the per-user data folder is made then) and on later runs. The package
# is unpacked into a throwaway root and run as the user nobody on a private
# virtual display, never installed on this machine.
#   bash bench/package_figures.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
runs=${2:-5}
work=$(mktemp -d /tmp/langyu-package-figures-XXXXXX)
pids=()
cleanup() { for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done; rm -rf "$work"; }
trap cleanup EXIT

(cd "$build" && cpack -G DEB -B "$work/out" >/dev/null)
deb=$(ls "$work"/out/langyu-clock_*.deb)
root="$work/root"
dpkg-deb -x "$deb" "$root"
chmod 755 "$work"
echo "package file:   $(( $(stat -c %s "$deb") / 1024 )) KiB ($(basename "$deb"))"
echo "installed size: $(dpkg-deb -f "$deb" Installed-Size) KiB (control field); unpacked $(du -sk "$root" | cut -f1) KiB"

user=nobody
group=$(id -gn $user)
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -1 "$work/display")"
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

now_ms() { date +%s%3N; }
first_face_ms() {  # home: ms from start to the first visible window of Clock
  local home=$1 start pid
  start=$(now_ms)
  setpriv --reuid=$user --regid="$group" --clear-groups env -i HOME="$home" PATH=/usr/bin:/bin \
    DISPLAY="$DISPLAY" LANG=C.UTF-8 LANGYU_SESSION_LOG="$home/session.log" QT_MEDIA_BACKEND=gstreamer \
    "$root/usr/bin/langyu-clock" >/dev/null 2>&1 &
  pid=$!
  until xdotool search --onlyvisible --pid $pid >/dev/null 2>&1; do sleep 0.01; done
  echo $(( $(now_ms) - start ))
  kill $pid; wait $pid 2>/dev/null || true
}

first=(); later=()
for i in $(seq "$runs"); do
  home="$work/home$i"; mkdir -p "$home"; chown $user: "$home"
  first+=("$(first_face_ms "$home")")
  later+=("$(first_face_ms "$home")")
done
median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
echo "first face, first run (fresh home): median $(median "${first[@]}") ms of ${first[*]}"
echo "first face, later run:              median $(median "${later[@]}") ms of ${later[*]}"
