#!/usr/bin/env bash
# Installs the Debian packages listed in tools/debian-packages.txt that are
# missing, then configures and builds. Shared by ./run and ./test.
#   NAILSALON_BUILD_DIR   the build folder (default: build/)
#   NAILSALON_CMAKE_ARGS  extra configure arguments (CI: -DNS_WERROR=ON)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${NAILSALON_BUILD_DIR:-$here/build}"

packages=$(grep -v '^\s*#' "$here/tools/debian-packages.txt" | grep -v '^\s*$')
missing=()
for p in $packages; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=""
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd="sudo"; fi
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq "${missing[@]}"
fi

jobs=$(nproc 2>/dev/null || echo 2)
# shellcheck disable=SC2086  # the extra arguments are words
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release ${NAILSALON_CMAKE_ARGS:-} >/dev/null
cmake --build "$build" -j"$jobs" "$@"
