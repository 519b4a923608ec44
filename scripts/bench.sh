#!/usr/bin/env bash
# Builds the benchmarks in Release (with the Qt Widgets peer), runs every one of them and
# prints one table: each figure against its goal, then the other programs' medians.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
bash scripts/setup.sh

# The peer needs Qt 6 Widgets; nothing else does.
if ! dpkg -s qt6-base-dev >/dev/null 2>&1; then
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  echo "installing: qt6-base-dev"
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq qt6-base-dev
fi

build=$root/build/bench
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUORIN_TESTS=OFF -DQUORIN_WERROR=ON \
  -DQUORIN_BENCH=ON "${launcher[@]}" >/dev/null
programs=(gfx_bench win_bench controls_bench tabstrip_bench demo_redraw_bench demo_load_bench
  qt_peer_bench)
cmake --build "$build" --target "${programs[@]}"

out=$build/results
rm -rf "$out" && mkdir -p "$out"
cd "$out"
reps=(--benchmark_repetitions=5 --benchmark_report_aggregates_only=true)
run() {  # program, JSON name, extra arguments
  local program=$1 name=$2
  shift 2
  echo "running $program $*" >&2
  "$build/bench/$program" --benchmark_format=json --benchmark_out_format=json \
    --benchmark_out="$out/$name.json" "$@" >/dev/null
}
for p in gfx_bench win_bench controls_bench tabstrip_bench demo_redraw_bench qt_peer_bench; do
  run "$p" "$p" "${reps[@]}"
done
# Start-up is cold only once per process: five processes, the median of their first rounds.
for i in 1 2 3 4 5; do
  run demo_load_bench "load$i" --benchmark_filter=BM_DemoLoadFirstFrame
done
run demo_load_bench memory --benchmark_filter=BM_DemoFormMemory

# Every numeric field of every benchmark in a JSON file, as "name key value" lines.
flat() {
  awk '/"name": "/ { split($0, q, "\""); name = q[4] }
       /"time_unit": "/ { split($0, q, "\""); print name, "time_unit", q[4] }
       /^ *"[A-Za-z0-9_]+": -?[0-9]/ { split($0, q, "\""); v = $2; sub(/,$/, "", v);
                                      print name, q[2], v }' "$1"
}
get() {  # file, benchmark, key
  flat "$out/$1.json" | awk -v n="$2" -v k="$3" '$1 == n && $2 == k { print $3; exit }'
}
median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

rows=()
row() { rows+=("$(printf '%s\t%s\t%s\t%s' "$1" "$2" "$3" "$4")"); }
# A figure against its goal: label, value, goal text, awk test with v as the value, format.
check() {
  local value=$2 verdict
  verdict=$(awk -v v="$value" "BEGIN { print (($4) ? \"pass\" : \"FAIL\") }")
  row "$1" "$(printf "$5" "$value")" "$3" "$verdict"
}
pct() { awk -v v="$1" 'BEGIN { printf "%.3f", v * 100 }'; }

redraw_x=$(get demo_redraw_bench BM_DemoFullRedraw_median x_memcpy)
check "Full redraw 800x600 / memcpy of its bytes" "$redraw_x" "<= 8x" "v <= 8" "%.2fx"
hover=$(pct "$(get demo_redraw_bench BM_DemoHoverCloseButton_median share_of_full)")
check "Hover repaint of the close button / full redraw" "$hover" "<= 1 %" "v <= 1" "%.2f %%"
cold=$(for i in 1 2 3 4 5; do get "load$i" BM_DemoLoadFirstFrame/iterations:25 cold_ms; done | median)
check "Load demo forms + first frame (process cold)" "$cold" "<= 30 ms" "v <= 30" "%.2f ms"
share=$(pct "$(get memory BM_DemoFormMemory/iterations:1 share)")
check "Memory of a further identical skinned form / first" "$share" "<= 10 %" "v <= 10" "%.1f %%"
vs_qt=$(get qt_peer_bench BM_OursOverQt_median ours_over_qt)
check "Our full redraw / Qt Widgets peer (same run)" "$vs_qt" "<= 0.5x" "v <= 0.5" "%.2fx"

info() { row "  $1" "$2" "" ""; }
info "full redraw, median" "$(printf '%.0f us' "$(get demo_redraw_bench BM_DemoFullRedraw_median redraw_us)")"
info "memcpy 800x600x4, median" "$(printf '%.0f us' "$(get demo_redraw_bench BM_DemoFullRedraw_median memcpy_us)")"
info "hover: one face change" "$(printf '%.1f us' "$(get demo_redraw_bench BM_DemoHoverCloseButton_median face_us)")"
info "hover: largest area composed" "$(printf '%.0f px' "$(get demo_redraw_bench BM_DemoHoverCloseButton_median composed_px)")"
warm=$(for i in 1 2 3 4 5; do get "load$i" BM_DemoLoadFirstFrame/iterations:25 warm_ms; done | median)
info "load + first frame, artwork decoded" "$(printf '%.2f ms' "$warm")"
info "memory: first form" "$(printf '%.0f KiB' "$(get memory BM_DemoFormMemory/iterations:1 first_kb)")"
info "memory: each further form" "$(printf '%.0f KiB' "$(get memory BM_DemoFormMemory/iterations:1 further_kb)")"
info "memory: its window surfaces" "$(printf '%.0f KiB' "$(get memory BM_DemoFormMemory/iterations:1 surfaces_kb)")"
info "memory: further / first, surfaces left out" "$(pct "$(get memory BM_DemoFormMemory/iterations:1 share_without_surfaces)") %"
info "hover: steps that changed the face" "$(pct "$(get demo_redraw_bench BM_DemoHoverCloseButton_median face_changed)") %"
info "Qt peer render, median" "$(printf '%.0f us' "$(get qt_peer_bench BM_OursOverQt_median qt_us)")"
info "ours in the same run" "$(printf '%.0f us' "$(get qt_peer_bench BM_OursOverQt_median ours_us)")"
info "Qt peer / memcpy" "$(printf '%.2fx' "$(get qt_peer_bench BM_QtPeerFullRedraw_median x_memcpy)")"

# Every other benchmark: its median CPU time and the ratio it reports, if any.
for p in gfx_bench win_bench controls_bench tabstrip_bench; do
  while IFS=$'\t' read -r name value; do
    row "$p ${name%_median}" "$value" "" ""
  done < <(flat "$out/$p.json" | awk '
      $1 !~ /_median$/ { next }
      $2 == "cpu_time" { t[$1] = $3; order[++n] = $1 }
      $2 == "time_unit" { u[$1] = $3 }
      $2 == "x_memcpy" || $2 == "time_per_tab" { r[$1] = sprintf(", %s %.3g", $2, $3) }
      END { for (i = 1; i <= n; ++i) {
              b = order[i]; printf "%s\t%.3g %s%s\n", b, t[b], u[b], r[b] } }')
done

printf '%-58s %-26s %-9s %s\n' figure value goal result
for r in "${rows[@]}"; do
  IFS=$'\t' read -r a b c d <<<"$r"
  printf '%-58s %-26s %-9s %s\n' "$a" "$b" "$c" "$d"
done
printf '%-58s %s\n' "cores (nproc)" "$(nproc)"
