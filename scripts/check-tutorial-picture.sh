#!/usr/bin/env bash
# Writes the beginner's tutorial exactly as the program does, opens the written .mht in headless
# Chromium (as a desktop would hand it to the browser) and looks for the picture's pixels in the
# screenshot. Fails when the browser shows the picture broken.
#
#   scripts/check-tutorial-picture.sh [BUILD_DIRECTORY] [-- OPTIONS FOR THE CHECK]
#
# Chromium is not among the default packages: install it with `scripts/deps.sh browser`.
# KEEP=DIR keeps the written document and the screenshot in DIR to look at.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build-test
if [ $# -gt 0 ] && [ "$1" != "--" ]; then
  build=$1
  shift
fi
[ "${1:-}" = "--" ] && shift

if ! command -v chromium >/dev/null && ! command -v chromium-browser >/dev/null; then
  echo "Chromium is not installed; run: scripts/deps.sh browser" >&2
  exit 2
fi

if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$build" -j2 --target tarsel-tutorial-browser-check

args=()
[ -n "${KEEP:-}" ] && args+=(--keep "$KEEP")
exec "$build/reference/tarsel-tutorial-browser-check" "${args[@]}" "$@"
