#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for the given number of seconds
# (default 60) on its seed corpus. Longer runs by hand: scripts/fuzz.sh 3600
# A crash leaves its input in build-fuzz/artifacts/; turn it into a regression case.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}

cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ \
  -DTARSEL_BUILD_FUZZ=ON -DTARSEL_BUILD_TESTS=OFF >/dev/null
targets=$(cd tests/fuzz && ls fuzz_*.cpp | sed 's/\.cpp$//')
# shellcheck disable=SC2086
cmake --build build-fuzz -j "$(nproc)" --target $targets

mkdir -p build-fuzz/artifacts
status=0
for t in $targets; do
  name=${t#fuzz_}
  work=build-fuzz/corpus-$name
  mkdir -p "$work"
  echo "-- $t for ${seconds}s"
  if ! ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
      "build-fuzz/tests/fuzz/$t" "$work" "tests/fuzz/corpus/$name" \
      -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=4096 \
      -artifact_prefix=build-fuzz/artifacts/ -print_final_stats=1 2>build-fuzz/$t.log; then
    echo "$t failed; see build-fuzz/$t.log and build-fuzz/artifacts/"
    tail -40 "build-fuzz/$t.log"
    status=1
  else
    # Executions, edges covered (cov), features (ft) and the corpus reached.
    grep -E '^(#[0-9]+.*DONE|stat::number_of_executed_units|stat::average_exec_per_sec|stat::peak_rss_mb)' \
      "build-fuzz/$t.log" || true
  fi
done
exit $status
