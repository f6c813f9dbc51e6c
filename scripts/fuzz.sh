#!/usr/bin/env bash
# Builds the libFuzzer programs in their own clang tree and runs each for FUZZ_SECONDS
# (default 60), FUZZ_PARALLEL at a time (default 1, at most 6). Each run first replays the
# committed inputs (fuzz/corpus/<name>/, fuzz/regressions/<name>/) and what earlier runs found
# (build-fuzz/corpus/<name>/, where new finds go: grown corpora stay out of the repo). Prints
# the executions, time and crashes per program; exits 1 when any program crashed or the build
# failed.
#   FUZZ_TARGETS="pvr bitmap_font"  runs only those programs.
set -euo pipefail
cd "$(dirname "$0")/.."

FUZZ_BUILD=${FUZZ_BUILD:-build-fuzz}
FUZZ_SECONDS=${FUZZ_SECONDS:-60}
FUZZ_PARALLEL=${FUZZ_PARALLEL:-1}
JOBS=${JOBS:-6}
if (( FUZZ_PARALLEL > 6 )); then FUZZ_PARALLEL=6; fi
mkdir -p "$FUZZ_BUILD"

cmake -S . -B "$FUZZ_BUILD" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZORBLET_FUZZ=ON -DZORBLET_BUILD_TESTS=OFF \
    -DZORBLET_WERROR="${WERROR:-ON}" > "$FUZZ_BUILD/configure.log" 2>&1 \
    || { cat "$FUZZ_BUILD/configure.log"; exit 1; }
cmake --build "$FUZZ_BUILD" -j "$JOBS" --target zorblet_fuzzers

targets=()
for program in "$FUZZ_BUILD"/fuzz/fuzz_*; do
    [[ -x $program ]] || continue
    name=$(basename "$program"); name=${name#fuzz_}
    if [[ -n ${FUZZ_TARGETS:-} && " $FUZZ_TARGETS " != *" $name "* ]]; then continue; fi
    targets+=("$name")
done

run_one() {
    local name=$1
    local work="$FUZZ_BUILD/corpus/$name" out="$FUZZ_BUILD/runs/$name"
    rm -rf "$out"
    mkdir -p "$work" "$out/crashes"
    local seeds=()
    for dir in "fuzz/corpus/$name" "fuzz/regressions/$name"; do
        if [[ -d $dir ]]; then seeds+=("$dir"); fi
    done
    local start=$SECONDS status=0
    "$FUZZ_BUILD/fuzz/fuzz_$name" -max_total_time="$FUZZ_SECONDS" -timeout=10 \
        -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$out/crashes/" \
        "$work" "${seeds[@]}" > "$out/log" 2>&1 || status=$?
    local execs
    execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$out/log" | tail -1)
    local crashes
    crashes=$(find "$out/crashes" -type f | wc -l)
    printf '%-18s %12s execs %5ss  crashes %s  exit %s\n' "$name" "${execs:-?}" \
        $((SECONDS - start)) "$crashes" "$status" > "$out/summary"
}

echo "fuzzing ${#targets[@]} programs for ${FUZZ_SECONDS}s each, $FUZZ_PARALLEL at a time"
running=0
for name in "${targets[@]}"; do
    run_one "$name" &
    running=$((running + 1))
    if (( running >= FUZZ_PARALLEL )); then wait -n || true; running=$((running - 1)); fi
done
wait || true
# The settings fuzzers write to a scratch folder named after their process; only folders of
# processes that have ended are removed (another run may still be going).
for scratch in /dev/shm/zorblet-fuzz-* /tmp/zorblet-fuzz-*; do
    [[ -d $scratch ]] || continue
    kill -0 "${scratch##*-}" 2>/dev/null || rm -rf "$scratch"
done

failed=0
for name in "${targets[@]}"; do
    summary="$FUZZ_BUILD/runs/$name/summary"
    if [[ -f $summary ]]; then cat "$summary"; else echo "$name: no result"; fi
    if ! grep -qs 'crashes 0  exit 0' "$summary"; then
        failed=1
        echo "  see $FUZZ_BUILD/runs/$name/log and $FUZZ_BUILD/runs/$name/crashes/"
    fi
done
exit $failed
