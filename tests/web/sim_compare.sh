#!/usr/bin/env bash
# The WebAssembly simulator (run by node) against the native one over every level's
# schedule: the same summary line for all 63 levels, and the same full trace, frame by frame,
# for the levels named in TRACED. Prints one line per difference; exit 1 when any.
#
#   sim_compare.sh NATIVE_SIM WASM_SIM_JS SCHEDULES
set -uo pipefail
native="$1" wasm="$2" schedules="$3"
TRACED="${TRACED:-1:1 1:21 2:11 3:21}"
work=$(mktemp -d /tmp/zorblet-simcmp-XXXXXX)
trap 'rm -rf "$work"' EXIT
differences=0 compared=0

schedule_of() { grep -v '^#' "$1" | tr -d ' \t\r\n'; }

for file in "$schedules"/w*_l*.txt; do
  name=$(basename "$file" .txt)          # w1_l01
  world=${name:1:1}
  level=$((10#${name:4:2}))
  inputs=$(schedule_of "$file")
  trace=()
  if [[ " $TRACED " == *" $world:$level "* ]]; then
    trace=(--trace "$work/$name.native.jsonl")
  fi
  a=$("$native" play --world "$world" --level "$level" --inputs "$inputs" "${trace[@]}")
  [ ${#trace[@]} -gt 0 ] && trace=(--trace "$work/$name.wasm.jsonl")
  # emscripten 3.1.6 would fetch() its module under a node that has fetch; it reads the file.
  b=$(node --no-experimental-fetch "$wasm" play --world "$world" --level "$level" --inputs "$inputs" "${trace[@]}")
  compared=$((compared + 1))
  if [ "$a" != "$b" ]; then
    echo "DIFFERENT world $world level $level: native $a / wasm $b"
    differences=$((differences + 1))
  fi
  if [ ${#trace[@]} -gt 0 ]; then
    if ! cmp -s "$work/$name.native.jsonl" "$work/$name.wasm.jsonl"; then
      echo "DIFFERENT trace of world $world level $level: $(cmp "$work/$name.native.jsonl" "$work/$name.wasm.jsonl" | head -1)"
      differences=$((differences + 1))
    else
      echo "same trace of world $world level $level ($(wc -l <"$work/$name.native.jsonl") frames)"
    fi
  fi
done
echo "compared $compared levels: $differences differences"
[ "$compared" -eq 63 ] && [ "$differences" -eq 0 ]
