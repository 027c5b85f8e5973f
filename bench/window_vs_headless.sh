#!/bin/bash
# How close a window's GPU frames come to the headless software ones: runs
# each play script twice with the same seed, headless and in a window under
# Xvfb, and compares every screenshot the script takes with frame_diff.
#   bench/window_vs_headless.sh [BUILD] [SCREEN] [SCRIPT...]
# BUILD defaults to build, SCREEN to 1080x1920, the scripts to the play
# scripts under tests/scripts and tests/program that take screenshots; SEED
# (default 3) is the game's seed, which picks e.g. which bottle game a play
# script meets.
# Prints one line per screenshot and the worst of each measure; the side by
# side pictures (window | headless | 4x difference) stay in the printed folder.
set -u
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
screen=${2:-1080x1920}
shift $(($# > 2 ? 2 : $#))
scripts=("$@")
if [ ${#scripts[@]} -eq 0 ]; then
  mapfile -t scripts < <(grep -l '^screenshot ' "$root"/tests/scripts/*.txt "$root"/tests/program/*.txt | sort)
fi
command -v xvfb-run >/dev/null || { echo "needs xvfb-run" >&2; exit 2; }
game=$build/nailsalon
diff=$build/bench/frame_diff
[ -x "$game" ] && [ -x "$diff" ] || { echo "build $build first (nailsalon and bench/frame_diff)" >&2; exit 2; }
out=$(mktemp -d /tmp/window_vs_headless.XXXXXX)
height=${screen#*x}
width=${screen%x*}
seed=${SEED:-3}
status=0
for script in "${scripts[@]}"; do
  name=$(basename "$script" .txt)
  for mode in headless window; do
    dir=$out/$name/$mode
    mkdir -p "$dir/data"
    if [ $mode = headless ]; then
      (cd "$dir" && SDL_AUDIODRIVER=dummy "$game" --headless --screen "$screen" --seed "$seed" --data-dir "$dir/data" \
        --script "$script" >"$dir/log.txt" 2>&1)
    else
      (cd "$dir" && SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 $((width + 120))x$((height + 80))x24" \
        "$game" --screen "$screen" --seed "$seed" --data-dir "$dir/data" --script "$script" >"$dir/log.txt" 2>&1)
    fi
    rc=$?
    if [ $rc -ne 0 ]; then
      echo "$name ($mode): exit $rc, see $dir/log.txt" >&2
      status=1
    fi
  done
  grep -m1 -i "renderer" "$out/$name/window/log.txt" | sed "s/^/$name window: /"
  for shot in "$out/$name/headless"/*.png; do
    [ -e "$shot" ] || continue
    file=$(basename "$shot")
    [ -e "$out/$name/window/$file" ] || { echo "$name/$file: no window screenshot" >&2; status=1; continue; }
    "$diff" "$out/$name/window/$file" "$shot" "$out/$name/side-$file" | sed "s|^$out/||"
  done
done | tee "$out/report.txt"
awk '/mean abs/ {
  n++; sub(/:$/, "", $1); m = $4 + 0; p = $10 + 0; d = $(NF - 1) + 0
  if (m > mm) { mm = m; mw = $1 } if (p > pm) { pm = p; pw = $1 } if (n == 1 || d < dm) { dm = d; dw = $1 }
} END {
  if (n) printf "%d screenshots; worst mean abs %.3f /255 (%s), worst share off by >32 %.3f%% (%s), lowest PSNR %.1f dB (%s)\n", n, mm, mw, pm, pw, dm, dw
}' "$out/report.txt"
echo "pictures in $out"
exit $status
