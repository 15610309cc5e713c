#!/usr/bin/env bash
# The like-for-like city, this game against Godot 3, in interleaved rounds: bench_level's
# level run (City1 level 20, 30 traffic cars, the autopilot driving) writes its world and
# the bus's controls as JSON, Godot 3 builds the same world from it and steps it headless.
# Prints each side's time a frame (one physics step each), their ratio and the medians.
#   bench/godot/run.sh [build dir, default build] ; ROUNDS=3 FRAMES=3000
# Needs a Release build with SR_BUILD_BENCH=ON and the headless Godot 3 runtime
# (bench/godot/README.md says how to install it).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${1:-$root/build}
rounds=${ROUNDS:-3}
frames=${FRAMES:-3000}
bench=$build/bench/bench_level
godot=$(command -v godot3-server || command -v godot3 || true)
[[ -x $bench ]] || { echo "run.sh: no $bench (a Release build with -DSR_BUILD_BENCH=ON)" >&2; exit 2; }
[[ -n $godot ]] || { echo "run.sh: no godot3-server (apt-get install -y godot3-server)" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work/data LC_ALL=C.UTF-8

game_round() {
    SR_BENCH_FRAMES=$frames SR_BENCH_EXPORT_WORLD=${1:-} "$bench" \
        --benchmark_filter='BM_CityLevelHeadless' 2>/dev/null |
        grep -o 'game_cpu_ms_per_frame=[0-9.e-]*\|game_ms_per_frame=[0-9.e-]*\|x_raw_bullet_cpu=[0-9.e-]*' |
        tr '\n' ' '
}
godot_round() {
    "$godot" --path "$here" --fixed-fps 50 -- world="$work/world.json" mode="${1:-full}" 2>/dev/null |
        grep '^godot_ms_per_frame'
}
val() { grep -o "$1=[0-9.e-]*" <<<"$2" | cut -d= -f2; }

game_round "$work/world.json" >/dev/null  # the world, and a warm-up of both
godot_round >/dev/null
games=() godots=() gamew=() godotw=()
for ((r = 1; r <= rounds; ++r)); do
    g=$(game_round)
    d=$(godot_round)
    games+=("$(val game_cpu_ms_per_frame "$g")")
    gamew+=("$(val game_ms_per_frame "$g")")
    godots+=("$(val godot_cpu_ms_per_frame "$d")")
    godotw+=("$(val godot_ms_per_frame "$d")")
    printf 'round %d  game %s\n         godot %s\n         ratio (cpu) %s  load %s\n' "$r" "$g" "$d" \
        "$(awk -v a="${godots[-1]}" -v b="${games[-1]}" 'BEGIN{printf "%.2f", a/b}')" \
        "$(cut -d' ' -f1-3 /proc/loadavg)"
done
median() { printf '%s\n' "$@" | sort -g | awk '{v[NR]=$1} END{print v[int((NR+1)/2)]}'; }
mg=$(median "${games[@]}") md=$(median "${godots[@]}")
mgw=$(median "${gamew[@]}") mdw=$(median "${godotw[@]}")
echo "median of $rounds rounds, $frames frames each:"
echo "  game  $mg ms CPU a frame ($mgw wall)"
echo "  godot $md ms CPU a frame ($mdw wall)"
awk -v a="$md" -v b="$mg" -v c="$mdw" -v d="$mgw" \
    'BEGIN{printf "  godot / game: %.2fx CPU, %.2fx wall\n", a/b, c/d}'
# Where Godot's time goes: the same run with the cars' rays off, and with the cars standing.
for m in norays still; do
    echo "  godot mode=$m: $(val godot_cpu_ms_per_frame "$(godot_round $m)") ms CPU a frame"
done
