#!/usr/bin/env bash
# Builds the game and its tests under a sanitizer in a folder of its own and
# runs the tests there.
#   tools/sanitize/run.sh address [CTEST_ARGS...]   address + undefined + leaks
#   tools/sanitize/run.sh thread  [CTEST_ARGS...]   data races
# The build goes to build-<mode>/ (NAILSALON_SANITIZE_BUILD overrides).
# Only what SDL's own libraries and drivers hold until exit is suppressed
# (see the .supp files next to this script).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
mode="${1:-address}"
shift || true
extra="-DNS_FUNCTION_CLONES=ON"
case "$mode" in
  address) flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer" ;;
  thread) flags="-fsanitize=thread"; extra="-DNS_FUNCTION_CLONES=OFF" ;;
  *) echo "usage: $0 address|thread [ctest arguments]" >&2; exit 2 ;;
esac
build="${NAILSALON_SANITIZE_BUILD:-$here/build-$mode}"
jobs="${NAILSALON_JOBS:-4}"
# The baker runs during the build; its leaks, and the races TSan sees inside
# cairo, librsvg and glib (which it cannot see lock), are no player's concern.
export ASAN_OPTIONS="detect_leaks=0" TSAN_OPTIONS="report_bugs=0"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DNS_BUILD_BENCH=OFF \
  -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" -DCMAKE_C_FLAGS_DEBUG="-O1 -g1" \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_C_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="$flags" -DCMAKE_SHARED_LINKER_FLAGS="$flags" $extra >/dev/null
cmake --build "$build" -j"$jobs"

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:detect_stack_use_after_return=0"
export LSAN_OPTIONS="suppressions=$here/tools/sanitize/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# Every process (a test and the games it starts) writes its race reports to
# a file of its own in reports/, so a report from a child is counted too.
reports="$build/reports"
rm -rf "$reports" && mkdir -p "$reports"
export TSAN_OPTIONS="suppressions=$here/tools/sanitize/tsan.supp:halt_on_error=1:second_deadlock_stack=1:log_path=$reports/tsan"
status=0
ctest --test-dir "$build" --output-on-failure -j"$jobs" --timeout 900 "$@" || status=$?
if [ "$mode" = thread ]; then
  found=$(cat "$reports"/tsan.* 2>/dev/null | grep -c '^WARNING: ThreadSanitizer' || true)
  echo "ThreadSanitizer reports: $found (in $reports/)"
  [ "$found" -eq 0 ] || status=1
fi
exit $status
