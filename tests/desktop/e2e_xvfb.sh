#!/usr/bin/env bash
# End to end on a virtual display: the real binary in a window (drawn by the renderer the game
# picks there: its own rasteriser where the only OpenGL is a CPU one), driven by xdotool like a
# player, under a window manager (fullscreen is the window manager's to give). Exit 77
# (skipped) when Xvfb, xdotool or openbox is missing.
set -uo pipefail
game=$1
work=$(mktemp -d /tmp/zorblet-e2e-XXXXXX)
shots=${E2E_SHOTS:-$work}
mkdir -p "$shots"
for tool in Xvfb xdotool import convert openbox; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIPPED: $tool is not installed (scripts/setup.sh installs it)"
    exit 77
  fi
done

pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }

# Nothing here waits for a fixed time: every step polls for the state it needs, for up to
# E2E_STEP_TIMEOUT seconds (30 by default), so a slow or starved machine is only slower.
timeout=${E2E_STEP_TIMEOUT:-30}
# until_ok 'WHY' COMMAND...: runs COMMAND every 0.1 s until it succeeds, else fails with WHY,
# expanded then (it may show a log or the window's size at that moment).
until_ok() {
  local why=$1 end=$((SECONDS + timeout))
  shift
  until "$@" >/dev/null 2>&1; do
    [ "$SECONDS" -lt "$end" ] || fail "$(eval "echo \"$why\"") (waited ${timeout} s)"
    sleep 0.1
  done
}

# Xvfb picks a display nobody uses by claiming each in turn, abstract sockets included (a
# look at /tmp misses those: a chroot or a private /tmp shares them with the host), and
# writes the number once it accepts clients.
Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
pids+=($!)
until_ok 'Xvfb did not start: $(cat "$work/xvfb.log")' test -s "$work/display"
display=":$(head -1 "$work/display")"
export DISPLAY=$display
export SDL_AUDIODRIVER=dummy
until_ok 'the display $display takes no clients' xdotool getmouselocation
openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
# The window manager is up once windows of its own are there (a fresh display has only the
# root window).
wm_windows() { [ "$(xdotool search --maxdepth 1 --classname '' | wc -l)" -gt 1 ]; }
until_ok 'openbox did not start: $(cat "$work/openbox.log")' wm_windows

# --timings reports on stdout when the first menu frame is shown.
"$game" --window 1024x768 --data-dir "$work/data" --timings >"$work/game.log" 2>&1 &
game_pid=$!
pids+=($game_pid)

window=""
find_window() { window=$(xdotool search --name '^Zorblet$' 2>/dev/null | head -1) && [ -n "$window" ]; }
end=$((SECONDS + timeout))
until find_window; do
  [ "$SECONDS" -lt "$end" ] || fail "no window titled Zorblet appeared: $(cat "$work/game.log")"
  sleep 0.1
done

# The number of pixels that differ between two shots by more than a little colour; shots of
# different sizes differ everywhere.
changed() {
  local n
  n=$(compare -metric AE -fuzz 5% "$1" "$2" null: 2>&1) || true
  awk -v n="$n" 'BEGIN { exit !(n + 0 == n) }' || n=1000000000
  echo "$n"
}
differ() { [ "$(changed "$1" "$2")" != 0 ]; }
# await STEP BEFORE MOTION [CHECK]: takes shots of the window until one differs from the shot
# BEFORE ("-": any will do), then, with MOTION "still", until three in a row over at least a
# second are alike (a page has finished sliding in and takes keys), and CHECK (a function
# given the shot) passes. The last shot is kept as STEP.png; a timeout fails naming STEP and
# what was missing.
await() {
  local step=$1 before=$2 motion=$3 check=${4:-true}
  local end=$((SECONDS + timeout)) n=0 alike=0 since=0 now last="" taken=0 why="" poll
  local moved=$([ "$before" = - ] && echo 1 || echo 0)
  while :; do
    poll="$work/poll$((n++ % 2)).png"
    now=$(date +%s%3N)
    if import -window "$window" "$poll" 2>/dev/null; then
      if [ "$moved" = 0 ]; then
        differ "$shots/$before.png" "$poll" && moved=1
        why="the screen did not change from $before"
      fi
      if [ "$moved" = 1 ] && [ "$motion" = still ]; then
        if [ -n "$last" ] && ! differ "$last" "$poll"; then
          [ "$alike" -eq 0 ] && since=$taken
          alike=$((alike + 1))
        else
          alike=0
        fi
        why="the screen did not hold still"
      fi
      if [ "$moved" = 1 ] && { [ "$motion" != still ] ||
        { [ "$alike" -ge 2 ] && [ $((now - since)) -ge 1000 ]; }; }; then
        cp "$poll" "$shots/$step.png"
        why=$("$check" "$step") && return 0
      fi
      last=$poll
      taken=$now
    else
      why="no screenshot of the window"
    fi
    [ "$SECONDS" -lt "$end" ] || fail "$step: $why (waited ${timeout} s)"
    sleep 0.1
  done
}
mean() { convert "$shots/$1.png" -colorspace gray -format "%[fx:mean]" info:; }
key() { xdotool key --window "$window" "$1"; }

# The main menu shows after the loading picture.
until_ok 'the game never showed its main menu: $(cat "$work/game.log")' grep -q "first menu frame shown" "$work/game.log"
not_blank() {
  local m
  m=$(mean "$1")
  awk -v m="$m" 'BEGIN { exit !(m > 0.02) }' || { echo "the frame is blank (mean $m)"; return 1; }
}
await menu - still not_blank

# Keyboard only: Play, World 1, Level 1; each page slides in first.
key Return
await worlds menu still
key Return
await levels worlds still
key Return
await ready levels still
# The score line is bright while play runs, and on the tap-to-start message; the tutorial,
# the pause menu and a lost run dim it with the rest of the screen.
score_line="220x40+10+10"
bright() { awk -v f="$(convert "$1" -colorspace gray -threshold 92% -format "%[fx:mean]" info:)" 'BEGIN { exit !(f > 0.05) }'; }
bright_hud() {
  convert "$shots/$1.png" -crop "$score_line" +repage "$work/score.png" && bright "$work/score.png" ||
    { echo "the score line is still dimmed"; return 1; }
}
# Tap to start with the mouse, the tutorial away with Space, then jump with the keys.
xdotool mousemove --window "$window" 300 400 click 1
await tutorial ready still
# Jumps count once the tutorial has faded out, and the player meets a spike about two seconds
# later: from here to the pause only the score line is looked at, and the jump's shot is
# checked afterwards. Should a starved machine still be too slow for that, the player loses
# the run and the test plays the next one, as a player would.
for attempt in 1 2 3 4 5; do
  key space
  end=$((SECONDS + timeout))
  until import -window "$window" -crop "$score_line" +repage "$work/score.png" 2>/dev/null &&
    bright "$work/score.png"; do
    [ "$SECONDS" -lt "$end" ] || fail "playing: the tutorial did not fade out (waited ${timeout} s)"
  done
  key Right
  import -window "$window" "$shots/jump.png" || fail "jump: no screenshot of the window"
  key Escape
  # The pause menu holds still over the dimmed play screen; a lost run ends on the bright
  # tap-to-start message instead.
  await paused jump still
  bright_hud paused >/dev/null || break
  [ "$attempt" -lt 5 ] || fail "Escape did not open the pause menu (the run was lost $attempt times)"
  echo "run $attempt lost before the pause; playing again"
  xdotool mousemove --window "$window" 300 400 click 1
  await tutorial paused still
done
# The ground's dirt runs across the play screen below the player (the camera follows the
# jump, so look for it along a column): a warm brown, far from the sky and the grass.
brown=$(convert "$shots/jump.png" -crop 1x340+512+400 +repage txt:- |
  sed -nE 's/.*srgba?\(([0-9]+),([0-9]+),([0-9]+).*/\1 \2 \3/p' |
  awk '$1 > $3 + 40 && $1 > $2 { n++ } END { print n + 0 }')
[ "$brown" -ge 10 ] || fail "no ground colour below the player ($brown brown pixels)"
# Pause, then quit. Without a window manager there is no close button to click; SIGTERM
# reaches the game as the same quit event that a close button sends.
if [ "$(convert "$shots/jump.png" "$shots/paused.png" -metric AE -compare -format "%[distortion]" info: 2>/dev/null || echo 0)" = "0" ]; then
  fail "Escape did not open the pause menu"
fi

# The window's size in pixels, "WxH".
size() { xdotool getwindowgeometry "$window" | sed -nE 's/.*Geometry: ([0-9]+x[0-9]+).*/\1/p'; }
sized() { [ "$(size)" = "$1" ]; }
# The screen is laid out again at every size: no edge column or row is left black.
edges() {
  local w h m
  w=$(identify -format "%w" "$shots/$1.png")
  h=$(identify -format "%h" "$shots/$1.png")
  for crop in "1x$h+$((w - 1))+0" "1x$h+0+0" "${w}x1+0+$((h - 1))" "${w}x1+0+0"; do
    m=$(convert "$shots/$1.png" -crop "$crop" +repage -colorspace gray -format "%[fx:maxima]" info:)
    awk -v m="$m" 'BEGIN { exit !(m > 0.02) }' || { echo "a black edge ($crop) after the window changed"; return 1; }
  done
}
# Resized while paused, then fullscreen and back (F11 twice).
xdotool windowsize "$window" 1280 720
until_ok 'the window did not take 1280x720 (it is $(size))' sized 1280x720
await resized paused still edges
key F11
until_ok 'F11 did not fill the 1280x900 screen (the window is $(size))' sized 1280x900
await fullscreen resized still edges
key F11
until_ok 'a second F11 did not bring the 1280x720 window back (it is $(size))' sized 1280x720
await windowed fullscreen still edges
# Escape in the pause menu resumes: the menu slides away.
key Escape
await resumed windowed moving bright_hud
if [ "$(convert "$shots/windowed.png" "$shots/resumed.png" -metric AE -compare -format "%[distortion]" info: 2>/dev/null || echo 0)" = "0" ]; then
  fail "Escape did not resume from the pause menu"
fi
kill -TERM "$game_pid"
end=$((SECONDS + timeout))
while kill -0 "$game_pid" 2>/dev/null; do
  [ "$SECONDS" -lt "$end" ] || fail "the game did not quit when its window closed"
  sleep 0.1
done
wait "$game_pid"
status=$?
[ "$status" -eq 0 ] || fail "the game exited with $status"
[ -s "$work/data/UserDefault.xml" ] || fail "no settings file after quitting"
grep -q '"WindowWidth">1280<' "$work/data/UserDefault.xml" &&
  grep -q '"WindowHeight">720<' "$work/data/UserDefault.xml" ||
  fail "the last window size was not kept in the settings: $(grep -i window "$work/data/UserDefault.xml")"
echo "e2e passed: menu, play screen, pause, resize, fullscreen and back, resume and quit with the settings saved"
