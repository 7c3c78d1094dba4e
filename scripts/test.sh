#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
#   scripts/test.sh            the default build (build/)
#   scripts/test.sh asan       the same tests under AddressSanitizer + UBSan (build-asan/)
# Under CI (CI=true) warnings in our code fail the build, and a test that lacks
# a tool it needs fails instead of skipping itself.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-default}

bash scripts/install-deps.sh
werror=OFF
[ "${CI:-}" = true ] && werror=ON
cmake --preset "$preset" -DLANGYU_WERROR=$werror >/dev/null
cmake --build --preset "$preset"

# Requests to end the session are only ever recorded, never performed.
binary_dir=$([ "$preset" = default ] && echo build || echo "build-$preset")
mkdir -p "$binary_dir/test-logs"
export LANGYU_SESSION_LOG="$PWD/$binary_dir/test-logs/session.log"
ctest --preset "$preset"
