#!/usr/bin/env bash
# The long form of the kill test: the real game killed with SIGKILL at
# seeded random moments of a play-through that saves settings, pictures and
# unlocks, restarted after each kill and checked (tests/program/
# kill_program_test.cpp). ./test runs the same test with 10 kills.
#   tools/killtest/run.sh [KILLS] [SEED]       (100 kills, seed 1 by default)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${NAILSALON_BUILD_DIR:-$here/build}"
cmake --build "$build" -j"${NAILSALON_JOBS:-4}" --target test_program nailsalon
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy NAILSALON_RESOURCES="$build/resources"
NAILSALON_KILLS="${1:-100}" NAILSALON_KILL_SEED="${2:-1}" \
  "$build/tests/test_program" --gtest_filter='KillAtAnyMoment.*' 2>&1 | grep -v '^\[[0-9][0-9]:'
