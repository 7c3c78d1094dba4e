# Sourced by the Tocsin benchmarks: a private Xvfb of 1280 x 800 and a private
# folder for the registry, the request logs and the user's folders, with every
# request only recorded. Every process the script adds to `pids` ends with it.
#
#   source bench/tocsin_session.sh BUILD_DIR
#   "$program" &; pids+=("$!")     # Tocsin from BUILD_DIR/dist
#   "$work/registry/HKEY_CURRENT_USER.reg" is the hive Tocsin reads

program="${1:?build folder}/dist/Tocsin"
[[ -x $program ]] || { echo "no $program: build the Tocsin target first" >&2; exit 1; }

work=$(mktemp -d)
chmod 700 "$work"
pids=()
cleanup() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

exec 3>"$work/displayfd"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset 2>/dev/null &
pids+=("$!")
for _ in $(seq 100); do [[ -s $work/displayfd ]] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/displayfd")"
export XDG_RUNTIME_DIR="$work" HOME="$work" XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=xcb
export LANGYU_REGISTRY_DIR="$work/registry" LANGYU_SESSION_LOG="$work/session.log"
export LANGYU_LAUNCH_LOG="$work/launch.log" LANGYU_AUDIO_LOG="$work/audio.log"
mkdir -p "$work/registry"
