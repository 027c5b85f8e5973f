#!/usr/bin/env bash
# Builds the fuzz targets of tests/fuzz with clang's libFuzzer and the
# address and undefined-behaviour sanitizers, and runs each for a number of
# inputs, starting from its corpus in tests/fuzz/corpus/<target>/.
#   tools/fuzz/run.sh [RUNS] [TARGET...]      (RUNS defaults to 1000000)
# RUNS is the total over NAILSALON_FUZZ_JOBS processes run side by side
# (default 4, libFuzzer's -jobs/-workers), each running RUNS/JOBS inputs and
# sharing the corpus folder. NAILSALON_FUZZ_SECONDS caps each process's run
# (libFuzzer's -max_total_time). Prints, per target, the executions summed
# over the processes' own final counts, executions per second (that sum over
# the wall time), and the crashes, hangs and leaks found. New inputs go to
# build-fuzz/corpus/<target>/, never into the tree's corpus. Scratch files go
# to /dev/shm (see tests/fuzz/fuzz_support.h).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
runs="${1:-1000000}"
shift || true
build="${NAILSALON_FUZZ_BUILD:-$here/build-fuzz}"
jobs="${NAILSALON_FUZZ_JOBS:-4}"
cc="$(command -v clang-14 || command -v clang)" || { echo "clang is needed for libFuzzer" >&2; exit 2; }
cxx="$(command -v clang++-14 || command -v clang++)"
CC="$cc" CXX="$cxx" cmake -S "$here/tests/fuzz" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"${NAILSALON_JOBS:-4}" >/dev/null
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for f in "$here"/tests/fuzz/*_fuzz.cpp; do targets+=("$(basename "$f" .cpp)"); done
fi
export ASAN_OPTIONS="detect_leaks=1:allocator_may_return_null=1"
export LSAN_OPTIONS="suppressions=$here/tools/sanitize/lsan.supp"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
per_job=$(((runs + jobs - 1) / jobs))
status=0
printf '%-24s %12s %10s %8s %7s %5s %5s %5s\n' target executions per-second seconds jobs crash hang leak
for t in "${targets[@]}"; do
  work="$build/corpus/$t"
  logs="$build/logs/$t"
  mkdir -p "$work"
  rm -rf "$logs" && mkdir -p "$logs"
  rm -f "$build/$t"-crash-* "$build/$t"-timeout-* "$build/$t"-leak-* "$build/$t"-oom-*
  seeds="$here/tests/fuzz/corpus/$t"
  [ -d "$seeds" ] || seeds=""
  start=$(date +%s.%N)
  # -jobs writes each process's output to fuzz-<n>.log in the current folder.
  if ! (cd "$logs" && "$build/$t" -jobs="$jobs" -workers="$jobs" -runs="$per_job" -timeout=10 -rss_limit_mb=2048 \
        -max_total_time="${NAILSALON_FUZZ_SECONDS:-0}" -max_len=65536 -print_final_stats=1 \
        -artifact_prefix="$build/$t-" "$work" ${seeds:+"$seeds"} >"$logs/driver.log" 2>&1); then
    status=1
  fi
  end=$(date +%s.%N)
  execs=0
  for log in "$logs"/fuzz-*.log; do
    n=$(grep -ao 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo 0)
    execs=$((execs + n))
  done
  crash=$(find "$build" -maxdepth 1 -name "$t-crash-*" | wc -l)
  hang=$(find "$build" -maxdepth 1 -name "$t-timeout-*" | wc -l)
  leak=$(find "$build" -maxdepth 1 -name "$t-leak-*" | wc -l)
  # A process that stopped on a report it wrote no artifact for still counts.
  other=$(cat "$logs"/fuzz-*.log | grep -ac 'ERROR: \(AddressSanitizer\|LeakSanitizer\|libFuzzer\)\|runtime error:' || true)
  [ $((crash + hang + leak + other)) -eq 0 ] || status=1
  secs=$(echo "$end - $start" | bc)
  printf '%-24s %12d %10.0f %8.1f %7d %5d %5d %5d\n' "$t" "$execs" "$(echo "$execs / $secs" | bc -l)" "$secs" "$jobs" \
    "$crash" "$hang" "$leak"
  [ "$other" -eq 0 ] || echo "$t: $other sanitizer or libFuzzer reports, see $logs/"
done
exit $status
