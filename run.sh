#!/usr/bin/env bash
# Installs what is missing, builds a Release build under build/ and starts the program.
set -euo pipefail
cd "$(dirname "$0")"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "There is no display to open the window on; to try it headless, run: xvfb-run ./run.sh" >&2
  exit 1
fi

./scripts/deps.sh
if [ ! -f build/CMakeCache.txt ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARSEL_BUILD_TESTS=OFF
fi
cmake --build build --target tarsel-regex
exec ./build/app/tarsel-regex "$@"
