#!/usr/bin/env bash
# Installs every Debian package that building, running and testing the suite needs.
# Idempotent: when all packages are present it does nothing (and needs no network).
set -euo pipefail

packages=(
  # toolchain
  cmake ninja-build g++ clang libclang-rt-14-dev pkg-config
  # Qt 6
  qt6-base-dev qt6-qpa-plugins qt6-multimedia-dev qt6-webengine-dev qt6-svg-dev qt6-tools-dev
  qt6-translations-l10n
  # other libraries
  libjpeg62-turbo-dev libespeak-ng-dev espeak-ng libx11-dev libxext-dev libxdamage-dev libxrandr-dev
  # GNOME's desktop background through GSettings (the frost saver in a Wayland session)
  libglib2.0-dev gsettings-desktop-schemas
  # sound files through Qt Multimedia's GStreamer backend; MIDI needs a soundfont
  gstreamer1.0-plugins-good gstreamer1.0-plugins-bad gstreamer1.0-plugins-ugly gstreamer1.0-libav
  timgm6mb-soundfont
  # fonts for 黑体, 宋体 and 楷体
  fonts-noto-cjk fonts-arphic-ukai
  # desktop helpers the programs call
  xdg-utils eject
  # the calendar page's library comes through npm; node runs the pages' tests
  nodejs
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool x11-utils x11-apps imagemagick trayer xcompmgr openbox pulseaudio pulseaudio-utils sox libsox-fmt-mp3
  # GNOME's window manager, on X11 and as a headless Wayland session with XWayland
  mutter xwayland
  dbus-daemon
  # the Debian package: dependencies from the linked libraries, checks of the package and its entries
  dpkg-dev fakeroot lintian desktop-file-utils libxml2-utils
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
  [ "$status" = installed ] || missing+=("$p")
done

# Debian's nodejs comes without npm; a nodejs that carries its own npm conflicts
# with Debian's npm package, so npm is asked for only when the command is missing.
command -v npm >/dev/null 2>&1 || missing+=(npm)

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
