#!/usr/bin/env bash
# Builds the fuzz targets of tests/fuzz with clang's libFuzzer and the
# address and undefined-behaviour sanitizers, and runs each for a number of
# inputs, starting from its corpus in tests/fuzz/corpus/<target>/.
#   tools/fuzz/run.sh [RUNS] [TARGET...]      (RUNS defaults to 1000000)
# NAILSALON_FUZZ_SECONDS caps each target's run (libFuzzer's -max_total_time).
# Prints executions and executions per second per target. New inputs found
# go to build-fuzz/corpus/<target>/, never into the tree's corpus.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
runs="${1:-1000000}"
shift || true
build="${NAILSALON_FUZZ_BUILD:-$here/build-fuzz}"
cc="$(command -v clang-14 || command -v clang)" || { echo "clang is needed for libFuzzer" >&2; exit 2; }
cxx="$(command -v clang++-14 || command -v clang++)"
CC="$cc" CXX="$cxx" cmake -S "$here/tests/fuzz" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"${NAILSALON_JOBS:-4}"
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
  [ -d "$seeds" ] || seeds=""
  log="$build/$t.log"
  start=$(date +%s.%N)
  if ! "$build/$t" -runs="$runs" -timeout=10 -rss_limit_mb=2048 -max_total_time="${NAILSALON_FUZZ_SECONDS:-0}" -max_len=65536 -print_final_stats=1 \
       -artifact_prefix="$build/$t-" "$work" ${seeds:+"$seeds"} >"$log" 2>&1; then
    status=1
    echo "$t: FAILED, see $log"
  fi
  end=$(date +%s.%N)
  execs=$(grep -ao 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo "?")
  rate=$(grep -ao 'stat::average_exec_per_sec: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo "?")
  printf '%-24s %12s executions %10s per second %8.1f s\n' "$t" "$execs" "$rate" "$(echo "$end - $start" | bc)"
done
exit $status
