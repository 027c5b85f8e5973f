#!/usr/bin/env bash
# Builds the fuzz targets of tests/fuzz with clang's libFuzzer and the
# address and undefined-behaviour sanitizers, and runs each for a number of
# inputs, starting from its corpus in tests/fuzz/corpus/<target>/.
#   tools/fuzz/run.sh [RUNS] [TARGET...]      (RUNS defaults to 1000000)
# Prints executions and executions per second per target. New inputs found
# go to build-fuzz/corpus/<target>/, never into the tree's corpus.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
runs="${1:-1000000}"
shift || true
build="${NAILSALON_FUZZ_BUILD:-$here/build-fuzz}"
cc="$(command -v clang-14 || command -v clang)" || { echo "clang is needed for libFuzzer" >&2; exit 2; }
cxx="$(command -v clang++-14 || command -v clang++)"
flags="-fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=undefined -fno-omit-frame-pointer -O1"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_COMPILER="$cc" -DCMAKE_CXX_COMPILER="$cxx" \
  -DCMAKE_CXX_FLAGS_DEBUG="" -DCMAKE_C_FLAGS_DEBUG="" -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_C_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" -DNS_FUZZ=ON -DBUILD_TESTING=OFF -DNS_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j"${NAILSALON_JOBS:-4}" --target fuzz_targets
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for f in "$here"/tests/fuzz/*_fuzz.cpp; do targets+=("$(basename "$f" .cpp)"); done
fi
export ASAN_OPTIONS="detect_leaks=1:allocator_may_return_null=1"
export LSAN_OPTIONS="suppressions=$here/tools/sanitize/lsan.supp"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
status=0
for t in "${targets[@]}"; do
  work="$build/corpus/$t"
  mkdir -p "$work"
  seeds="$here/tests/fuzz/corpus/$t"
  log="$build/$t.log"
  start=$(date +%s.%N)
  if ! "$build/tests/fuzz/$t" -runs="$runs" -timeout=10 -rss_limit_mb=2048 -max_len=65536 -print_final_stats=1 \
       -artifact_prefix="$build/$t-" "$work" "$seeds" >"$log" 2>&1; then
    status=1
    echo "$t: FAILED, see $log"
  fi
  end=$(date +%s.%N)
  execs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo "?")
  rate=$(grep -o 'stat::average_exec_per_sec: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo "?")
  printf '%-24s %12s executions %10s per second %8.1f s\n' "$t" "$execs" "$rate" "$(echo "$end - $start" | bc)"
done
exit $status
