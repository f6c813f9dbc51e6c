#!/usr/bin/env bash
# The real binary started from the command line on hostile set-ups: what it keeps of the
# progress between runs, and how it ends when it cannot do what it was asked. Every run has a
# time limit, so a game that waits for ever fails the case instead of hanging the suite.
set -uo pipefail
# Absolute: every run starts in a folder of its own.
game=$(realpath "$1")
assets=$(realpath "$2")
work=$(mktemp -d /tmp/zorblet-cmdline-XXXXXX)
trap 'chmod -R u+rwX "$work" 2>/dev/null; rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $case_name: $*"
  [ -f "$work/out.txt" ] && sed 's/\r/\n/g' "$work/out.txt" | grep -v '^ *world . level .. \[' | tail -15
  failures=$((failures + 1))
}

# run SECONDS ARGS...: the game in $work/run (environment from $run_env), output in out.txt.
run() {
  local limit=$1
  shift
  (cd "$work/run" && env ${run_env:-} timeout "$limit" "$game" "$@") >"$work/out.txt" 2>&1
  status=$?
}

# expect CODE [TEXT]: the last run ended with CODE (and printed TEXT).
expect() {
  [ "$status" -eq 124 ] && { fail "still running after its time limit"; return 1; }
  [ "$status" -eq "$1" ] || { fail "exit code $status, expected $1"; return 1; }
  [ -z "${2:-}" ] || grep -aqF -- "$2" "$work/out.txt" || { fail "no \"$2\" in the output"; return 1; }
}

fresh() {
  chmod -R u+rwX "$work" 2>/dev/null
  rm -rf "${work:?}/run"
  mkdir -p "$work/run"
  run_env=
}

# A resource folder of links to the built resources, for cases that damage one file.
linked_assets() {
  mkdir -p "$work/run/assets"
  for f in "$assets"/*; do ln -s "$f" "$work/run/assets/"; done
}

# --- The progress survives a relative data folder: a played level is still there next start.
for dir in d ./e/ sub/../f; do
  case_name="relative --data-dir $dir"
  fresh
  run 60 --headless --autoplay --frames 800 --data-dir "$dir"
  expect 0 "world 1 level  1: complete" || continue
  run 60 --headless --frames 5 --data-dir "$dir"
  expect 0 || continue
  file="$work/run/$dir/UserDefault.xml"
  grep -aq "unusable\|moved" "$work/out.txt" && fail "the settings file was refused"
  ls "$work/run/$dir" | grep -q broken && fail "a file was moved aside"
  grep -q '<entry key="LevelState0000">[123]</entry>' "$file" || fail "level 1 is no longer finished"
done

# --- Resources that are not there stop the start with one clear line and code 1.
resource_case() {
  case_name="ZORBLET_ASSETS: $1"
  run_env="ZORBLET_ASSETS=$2"
  run 30 --headless --frames 5 --data-dir data
  expect 1 "resources were not found" || return
  [ "$(grep -ac 'not found' "$work/out.txt")" -eq 1 ] || fail "more than one line of complaint"
}
fresh; resource_case "a folder that does not exist" "$work/run/none"
fresh; mkdir "$work/run/empty"; resource_case "an empty folder" "$work/run/empty"
fresh; echo x >"$work/run/file"; resource_case "a file" "$work/run/file"
fresh; linked_assets; rm "$work/run/assets/music_w2.wav"
resource_case "a folder without one file" "$work/run/assets"
fresh; linked_assets; rm "$work/run/assets/music_w2.wav"
resource_case "a relative folder without one file" "assets"
case_name="ZORBLET_ASSETS: a relative folder that holds everything"
fresh; linked_assets; run_env="ZORBLET_ASSETS=assets"
run 30 --headless --frames 5 --data-dir data
expect 0

# --- A damaged game sheet changes the pictures, never the game: the first two levels end on
# the same frames with the same scores as with the intact sheet.
case_name="intact resources"
fresh
run 60 --headless --autoplay --frames 1300 --data-dir data
expect 0 "world 1 level  2: complete" && grep -a ": complete in" "$work/out.txt" >"$work/intact.txt"
for damage in "game_sprites.png:garbage" "game_sprites.plist:garbage" "game_sprites.png:empty"; do
  file=${damage%%:*}
  case_name="damaged $file (${damage##*:})"
  fresh
  linked_assets
  rm "$work/run/assets/$file"
  if [ "${damage##*:}" = garbage ]; then
    head -c 4096 /dev/zero | tr '\0' 'Z' >"$work/run/assets/$file"
  else
    : >"$work/run/assets/$file"
  fi
  run_env="ZORBLET_ASSETS=assets"
  run 60 --headless --autoplay --frames 1300 --data-dir data
  expect 0 "world 1 level  2: complete" || continue
  grep -a ": complete in" "$work/out.txt" | cmp -s - "$work/intact.txt" ||
    fail "the levels ended differently: $(grep -a ': complete in' "$work/out.txt" | tr '\n' ';')"
done

# --- A screenshot that cannot be written ends the run with code 1 and the reason.
screenshot_case() {
  case_name="--screenshot $1"
  fresh
  echo x >"$work/run/file"
  run 30 --headless --frames "$3" --data-dir data --screenshot "$2"
  expect 1 "Couldn't open"
}
screenshot_case "into a missing folder" "$work/run/missing/shot.png" 5
screenshot_case "into a missing folder, numbered" "$work/run/missing/shot%d.png" 100000
screenshot_case "under a file" "$work/run/file/shot.png" 5
if [ "$(id -u)" -ne 0 ]; then
  fresh
  mkdir "$work/run/locked"
  chmod 555 "$work/run/locked"
  screenshot_case "into a read-only folder" "$work/run/locked/shot.png" 5
fi
case_name="--screenshot without --headless"
fresh
run 30 --frames 5 --data-dir data --screenshot shot.png
expect 2 "--screenshot"
[ -e "$work/run/shot.png" ] && fail "a screenshot was written"

# --- A headless demo of a locked level cannot go anywhere: it says so and ends with code 2.
case_name="--headless --autoplay on a locked level"
fresh
run 30 --headless --autoplay --world 1 --level 5 --data-dir data
expect 2 "still locked"

if [ "$failures" -ne 0 ]; then
  echo "$failures case(s) failed"
  exit 1
fi
echo "command-line runs passed"
