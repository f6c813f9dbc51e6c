#!/usr/bin/env bash
# The kill tests at full strength: each saving child is killed SOAK_KILLS times (default 250).
# Usage: scripts/soak.sh [build folder]   (make soak passes the build folder)
#   ZORBLET_KILL_SEED=N replays the kill moments of an earlier run.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${1:-build}
export ZORBLET_KILLS=${SOAK_KILLS:-250}
if (( ZORBLET_KILLS < 200 )); then
    echo "SOAK_KILLS must be at least 200" >&2
    exit 2
fi
cmake --build "$BUILD" --target test_engine_user_default_kill reliability_progress_kill_test
status=0
for program in "$BUILD/tests/engine/test_engine_user_default_kill" \
               "$BUILD/tests/reliability/reliability_progress_kill_test"; do
    echo "== $(basename "$program"), $ZORBLET_KILLS kills"
    start=$SECONDS
    if "$program" > "$BUILD/soak-$(basename "$program").log" 2>&1; then
        grep -E ' kills' "$BUILD/soak-$(basename "$program").log" || true
        echo "   passed in $((SECONDS - start))s"
    else
        status=1
        grep -E 'Failure|kill [0-9]+|SEED|holds|FAILED' "$BUILD/soak-$(basename "$program").log" | head -20
        echo "   FAILED: see $BUILD/soak-$(basename "$program").log"
    fi
done
exit $status
