#!/bin/bash
# Peak resident memory of the game, headless, for the scripts in
# bench/scripts/ (the home screen alone, one play-through, two in a row),
# each run in a fresh empty data folder. Prints every run and the median:
# the whole process's peak (GNU time), and for the two rounds in a row each
# round's own peak, as the game logs it at the round's end (memory-peak;
# Linux only). memory-peak restarts the count GNU time reads as well, so a
# run's whole peak is the highest of its rounds' peaks and GNU time's.
#   bench/memory_peak.sh [GAME] [RUNS] [SCREEN]
# GAME defaults to build/nailsalon, RUNS to 3, SCREEN to 1080x1920.
set -u
here=$(cd "$(dirname "$0")" && pwd)
game=${1:-$here/../build/nailsalon}
runs=${2:-3}
screen=${3:-1080x1920}
[ -x /usr/bin/time ] || { echo "needs /usr/bin/time (GNU time)" >&2; exit 2; }
median() { printf '%s\n' "$@" | sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }
show() {  # NAME MEDIAN RUNS... (all in KiB)
  local name=$1 med=$2
  shift 2
  printf '%-20s peak MiB: median %6.1f  runs %s\n' "$name" "$(echo "$med / 1024" | bc -l)" \
    "$(printf '%s ' "$@" | awk '{for (i = 1; i <= NF; i++) printf "%.1f ", $i / 1024}')"
}
status=0
timing=$(mktemp)
for script in home_only play_through_once play_through_twice; do
  peaks=()
  round1=()
  round2=()
  for ((i = 1; i <= runs; i++)); do
    data=$(mktemp -d)
    out=$(/usr/bin/time -o "$timing" -f %M "$game" --headless --screen "$screen" --seed 1 --data-dir "$data" \
      --script "$here/scripts/$script.txt" 2>&1)
    rc=$?
    rm -rf "$data"
    kb=$(tail -n 1 "$timing")
    if [ $rc -ne 0 ]; then
      echo "$script: run $i failed (exit $rc)" >&2
      printf '%s\n' "$out" | grep -i "play script failed" >&2
      status=1
    fi
    # "Memory peak round 1: 160.3 MiB" -> KiB, so both kinds print alike.
    for r in 1 2; do
      mib=$(printf '%s\n' "$out" | sed -n "s/.*Memory peak round $r: \([0-9.]*\) MiB.*/\1/p" | tail -n 1)
      [ -n "$mib" ] || continue
      k=$(echo "$mib * 1024" | bc -l)
      if [ $r = 1 ]; then round1+=("$k"); else round2+=("$k"); fi
      # Each memory-peak restarts the count GNU time reads too: the whole
      # run's peak is the highest of the rounds' and what came after them.
      kb=$(echo "if ($k > $kb) $k else $kb" | bc -l)
    done
    peaks+=("$kb")
  done
  show "$script" "$(median "${peaks[@]}")" "${peaks[@]}"
  [ ${#round1[@]} -gt 0 ] && show "  round 1" "$(median "${round1[@]}")" "${round1[@]}"
  [ ${#round2[@]} -gt 0 ] && show "  round 2" "$(median "${round2[@]}")" "${round2[@]}"
done
rm -f "$timing"
exit $status
