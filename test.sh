#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors and runs the whole suite headless:
# once as an ordinary build, once under AddressSanitizer and UndefinedBehaviorSanitizer, the
# tests of the worker threads under ThreadSanitizer, then the fuzz targets for a bounded time.
set -euo pipefail
cd "$(dirname "$0")"

./scripts/deps.sh

echo "== Source format =="
./scripts/check-format.sh

export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

echo "== Build and test =="
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTARSEL_WARNINGS_AS_ERRORS=ON -DTARSEL_BUILD_TESTS=ON
cmake --build build-test -j "$jobs"
ctest --test-dir build-test --output-on-failure -j "$jobs"

echo "== Build and test under AddressSanitizer and UndefinedBehaviorSanitizer =="
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DTARSEL_WARNINGS_AS_ERRORS=ON -DTARSEL_BUILD_TESTS=ON -DTARSEL_SANITIZE=ON
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1:check_initialization_order=1 \
LSAN_OPTIONS="suppressions=$PWD/tests/sanitizers/lsan.supp" \
UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:suppressions=$PWD/tests/sanitizers/ubsan.supp" \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"

echo "== The run tests under ThreadSanitizer =="
# The tests whose work goes to worker threads: the runs of both pages, the shared column fit, the
# feed of matches that a reader follows while the search goes on, the files read, built into a
# box's document and exported away from the window, a box's former document freed on a worker
# while the box keeps the layouts of its long lines, and a large saved text built on a worker
# while the window starts.
tsan_tests=(tst_background_runs tst_search_page tst_replace_page tst_long_list_column_fit tst_match_feed
  tst_files_window tst_box_document tst_text_file_read tst_long_line_layouts tst_settings_binding)
cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARSEL_BUILD_TESTS=ON -DTARSEL_TSAN=ON
cmake --build build-tsan -j "$jobs" --target "${tsan_tests[@]}"
# tst_files_window starts Python to read an export back; the child runs none of the test's threads.
TSAN_OPTIONS="suppressions=$PWD/tests/sanitizers/tsan.supp die_after_fork=0" \
  ctest --test-dir build-tsan --output-on-failure --no-tests=error -j "$jobs" \
  -R "^($(IFS='|'; echo "${tsan_tests[*]}"))\$"

if [ -x scripts/fuzz.sh ]; then
  echo "== Fuzzing for a bounded time =="
  ./scripts/fuzz.sh 60
fi
