#!/usr/bin/env bash
# Builds the Debian package of the suite (installs what is missing first):
#   build/langyu-clock_<version>_<arch>.deb
# Install it with `sudo apt install ./build/langyu-clock_*.deb`.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
werror=OFF
[ "${CI:-}" = true ] && werror=ON
cmake --preset default -DLANGYU_WERROR=$werror >/dev/null
cmake --build --preset default
(cd build && cpack -G DEB >/dev/null)
ls build/langyu-clock_*.deb
