#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors and runs the whole suite headless.
set -euo pipefail
cd "$(dirname "$0")"

./scripts/deps.sh

export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTARSEL_WARNINGS_AS_ERRORS=ON -DTARSEL_BUILD_TESTS=ON
cmake --build build-test -j "$jobs"
ctest --test-dir build-test --output-on-failure -j "$jobs"
