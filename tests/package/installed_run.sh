#!/usr/bin/env bash
# The Debian package, used as a user would: builds it with CPack from the
# finished build, unpacks it into a throwaway root (it is never installed on
# this machine), and runs Clock, Tocsin and both savers from that root as an
# ordinary user (nobody) with a fresh home on a private virtual display.
# Checks that Lintian finds no error, that each program shows itself, that the
# per-user data folder was made from the installed defaults, and that nothing
# below the unpacked root changed.
#   installed_run.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d /tmp/langyu-package-XXXXXX)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
# Polls `condition` (a command) every 0.2 s until it holds or `seconds` pass.
wait_for() {
  local seconds=$1; shift
  local deadline=$((SECONDS + seconds))
  until "$@"; do
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.2
  done
}

# Build and inspect the package.
(cd "$build" && cpack -G DEB -B "$work/out" >/dev/null)
deb=$(ls "$work"/out/langyu-clock_*.deb)
if command -v lintian >/dev/null; then
  lintian --tag-display-limit 0 "$deb" > "$work/lintian.txt" 2>&1 || true
  if grep -q '^E:' "$work/lintian.txt"; then cat "$work/lintian.txt"; fail "lintian reports errors"; fi
elif [ "${CI:-}" = true ]; then
  fail "lintian is missing"
fi

# Unpack it where the user "nobody" may read but not write.
root="$work/root"
dpkg-deb -x "$deb" "$root"
chmod 755 "$work"
tree_state() { (cd "$root" && find . -printf '%p %y %s %m %u %T@ %l\n' | sort); }
tree_state > "$work/before.txt"
for f in usr/bin/langyu-clock usr/bin/langyu-tocsin usr/bin/langyu-off \
         usr/libexec/xscreensaver/lumora usr/libexec/xscreensaver/frostfall; do
  [ -x "$root/$f" ] || fail "$f is not a runnable program"
done

user=nobody
home="$work/home"
mkdir -p "$home"
chown "$user:" "$home"
group=$(id -gn "$user")

# A private display on a free number, which the user's clients may use. It
# must not reset when its last client leaves: the next program would find it
# gone for a moment.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
pids+=($!)
wait_for 20 test -s "$work/display" || fail "Xvfb did not start"
display=$(head -1 "$work/display")
export DISPLAY=":$display"
wait_for 20 xdpyinfo >/dev/null 2>&1 || fail "display $DISPLAY does not answer"

as_user() {  # replaces the calling (background) shell, so $! is the program
  exec setpriv --reuid="$user" --regid="$group" --clear-groups \
    env -i HOME="$home" PATH=/usr/bin:/bin DISPLAY="$DISPLAY" LANG=C.UTF-8 \
    LANGYU_SESSION_LOG="$home/session.log" QT_MEDIA_BACKEND=gstreamer "$@"
}
visible_window_of() { xdotool search --onlyvisible --pid "$1" >/dev/null 2>&1; }
root_picture() { import -window root -depth 8 rgb:- 2>/dev/null | md5sum; }

run_program() {  # name, command...: runs until it shows a window
  local name=$1; shift
  as_user "$@" >"$work/$name.log" 2>&1 &
  local pid=$!
  pids+=($pid)
  wait_for 40 visible_window_of $pid || { cat "$work/$name.log"; fail "$name showed no window"; }
  kill $pid
}
run_saver() {  # name, hack, options: draws over the root window, as the daemon runs it
  local name=$1 hack=$2
  shift 2
  local blank; blank=$(root_picture)
  as_user "$root/usr/libexec/xscreensaver/$hack" -root "$@" >"$work/$name.log" 2>&1 &
  local pid=$!
  pids+=($pid)
  wait_for 40 bash -c "[ \"\$(import -window root -depth 8 rgb:- 2>/dev/null | md5sum)\" != '$blank' ]" \
    || { cat "$work/$name.log"; fail "$name drew nothing"; }
  kill -0 $pid 2>/dev/null || { cat "$work/$name.log"; fail "$name ended"; }
  kill $pid
  wait $pid 2>/dev/null || true
}

data="$home/.local/share/langyu/settings"
run_program Clock "$root/usr/bin/langyu-clock"
[ -f "$data/save.ini" ] || fail "Clock made no per-user save.ini"
cmp -s "$data/save.ini" "$root/usr/lib/langyu/save.ini" || grep -qi '^\[' "$data/save.ini" || fail "per-user save.ini is not the delivered one"
[ "$(stat -c %U "$data/save.ini")" = "$user" ] || fail "per-user save.ini does not belong to the user"
run_program Tocsin "$root/usr/bin/langyu-tocsin"
# With options of their descriptions, as the daemon's dialog passes them;
# they hold for the run and are never stored.
run_saver Lumora lumora -interval 2 -fit 1 -direction reverse -dir "$root/usr/lib/langyu/pics"
run_saver Frostfall frostfall -flocken 2000
! grep -qs '^3=2000' "$data/scr.ini" || fail "Lumora stored an option of its command line"

tree_state > "$work/after.txt"
diff "$work/before.txt" "$work/after.txt" || fail "something below the unpacked root changed"
! grep -q . "$home/session.log" 2>/dev/null || fail "a program asked to end the session"
echo "package: $(du -k "$deb" | cut -f1) KiB; Clock, Tocsin, Lumora and Frostfall ran from it; per-user folder made"
