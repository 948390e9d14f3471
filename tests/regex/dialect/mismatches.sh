#!/usr/bin/env bash
# Builds tst_dialect_fixture and writes every case where the engine disagrees with the fixture
# to a file (default /tmp/dialect-mismatches.txt), with a count per group at the top.
#
#   tests/regex/dialect/mismatches.sh [BUILD-DIR [OUTPUT]]
set -euo pipefail
root=$(cd "$(dirname "$0")/../../.." && pwd)
build=${1:-$root/build}
output=${2:-/tmp/dialect-mismatches.txt}

if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
if ! cmake --build "$build" --target tst_dialect_fixture >/tmp/dialect-fixture-build.log 2>&1; then
  cat /tmp/dialect-fixture-build.log >&2
  exit 1
fi
TARSEL_DIALECT_MISMATCHES="$output" QT_QPA_PLATFORM=offscreen \
  "$build/tests/regex/tst_dialect_fixture" -silent >/dev/null 2>&1 || true
head -n 30 "$output"
echo "(all disagreements: $output)"
