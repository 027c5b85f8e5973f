#!/bin/bash
# Peak resident memory of the game, headless, for the scripts in
# bench/scripts/ (the home screen alone, one play-through, two in a row),
# each run in a fresh empty data folder. Prints every run and the median.
#   bench/memory_peak.sh [GAME] [RUNS] [SCREEN]
# GAME defaults to build/nailsalon, RUNS to 3, SCREEN to 1080x1920.
set -u
here=$(cd "$(dirname "$0")" && pwd)
game=${1:-$here/../build/nailsalon}
runs=${2:-3}
screen=${3:-1080x1920}
[ -x /usr/bin/time ] || { echo "needs /usr/bin/time (GNU time)" >&2; exit 2; }
status=0
for script in home_only play_through_once play_through_twice; do
  peaks=()
  for ((i = 1; i <= runs; i++)); do
    data=$(mktemp -d)
    out=$(/usr/bin/time -f %M "$game" --headless --screen "$screen" --seed 1 --data-dir "$data" \
      --script "$here/scripts/$script.txt" 2>&1 >/dev/null)
    rc=$?
    rm -rf "$data"
    kb=$(printf '%s\n' "$out" | tail -n 1)
    if [ $rc -ne 0 ]; then
      echo "$script: run $i failed (exit $rc)" >&2
      printf '%s\n' "$out" | grep -i "play script failed" >&2
      status=1
    fi
    peaks+=("$kb")
  done
  median=$(printf '%s\n' "${peaks[@]}" | sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}')
  printf '%-20s peak MiB: median %6.1f  runs %s\n' "$script" "$(echo "$median / 1024" | bc -l)" \
    "$(printf '%s ' "${peaks[@]}" | awk '{for (i = 1; i <= NF; i++) printf "%.1f ", $i / 1024}')"
done
exit $status
