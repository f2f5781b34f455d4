#!/usr/bin/env bash
# wayland_test.sh EXECUTABLE CASE [LEVEL]: the game on a Wayland compositor of its own, through
# SDL's Wayland driver, in a real window.
#   play LEVEL  the autoplayer wins LEVEL in a window; in a session that offers both Wayland and
#               X11 the game picks Wayland by itself; a compositor that goes away ends the run.
#   letterbox   a handheld PC's 1280 x 800 screen, full screen: the 800 x 600 frame fills the
#               height, centred between pure black bars, every frame pixel drawn whole, read off
#               the screen as the player sees it, with either canvas.
#
# The compositor is weston. Its headless back end offers no seat (no keyboard, no pointer), and
# SDL 2.26's Wayland driver crashes in its start-up on a compositor without one; so weston runs
# its X11 back end, its output a window filling the screen of an Xvfb server of the test's own,
# which also gives it a seat. That screen is where the letterbox is read. The game is never told
# that X server unless a case says so. (A full-screen game straight on Xvfb shows nothing of the
# kind: with no window manager there, nobody resizes the window.)
# Exits 77 (skipped) when weston or xwd is not installed.
set -uo pipefail
exe=$1
case_name=$2
level=${3:-}
here=$(cd "$(dirname "$0")" && pwd)

for tool in weston xwd; do
  if ! command -v $tool >/dev/null; then
    echo "SKIP: $tool is not installed (scripts/setup installs it)"
    exit 77
  fi
done
case $case_name in
play) size=(1024 768) ;;
letterbox) size=(1280 800) ;;
*) echo "unknown case '$case_name'" >&2; exit 2 ;;
esac

# Weston's X11 back end needs an X server: the test runs again inside one of its own.
if [ "${WAYLAND_TEST_INSIDE_X:-}" != 1 ]; then
  WAYLAND_TEST_INSIDE_X=1 exec "$here/with_xvfb.sh" --screen "${size[0]}x${size[1]}x24" "$0" "$@"
fi

# Weston, the game and their files; everything goes on every way out.
work=$(mktemp -d "${TMPDIR:-/tmp}/wayland.XXXXXX")
weston_pid=
game_pid=
clean_up() {
  # The game runs under timeout, which passes the TERM on.
  if [ -n "$game_pid" ]; then kill -TERM "$game_pid" 2>/dev/null; wait "$game_pid" 2>/dev/null; fi
  if [ -n "$weston_pid" ]; then
    kill "$weston_pid" 2>/dev/null
    for _ in $(seq 1 50); do kill -0 "$weston_pid" 2>/dev/null || break; sleep 0.1; done
    kill -KILL "$weston_pid" 2>/dev/null
    wait "$weston_pid" 2>/dev/null
  fi
  rm -rf "$work"
}
trap clean_up EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

fail() {
  echo "FAIL (wayland $case_name): $*" >&2
  for log in "$work"/user*/LOG.TXT; do
    [ -f "$log" ] && { echo "--- $log" >&2; cat "$log" >&2; }
  done
  [ -f "$work/weston.log" ] && { echo "--- weston.log" >&2; tail -40 "$work/weston.log" >&2; }
  exit 1
}

x_display=$DISPLAY

# The compositor's runtime folder is private to its user, as a session's is.
runtime="$work/runtime"
mkdir -m 0700 "$runtime" || fail "could not make the runtime folder"
socket="zembrala-test-$$"
XDG_RUNTIME_DIR=$runtime weston --backend=x11-backend.so --use-pixman --no-config --idle-time=0 \
  --width="${size[0]}" --height="${size[1]}" --socket="$socket" --log="$work/weston.log" >"$work/weston.out" 2>&1 &
weston_pid=$!
# Ready once its socket is there; a weston that gave up says why in its log.
for _ in $(seq 1 300); do
  [ -S "$runtime/$socket" ] && break
  kill -0 "$weston_pid" 2>/dev/null || fail "weston ended at start: $(cat "$work/weston.out")"
  sleep 0.1
done
[ -S "$runtime/$socket" ] || fail "weston made no socket in 30 s"

export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
# The picture checks import the content tools' PNG reader from the repository root.
export PYTHONPATH
PYTHONPATH=$(cd "$here/../.." && pwd)

# Reads the screen until the frame shows letterboxed; the first frames may still be a window.
read_letterbox() {
  local canvas=$1 fault="no frame was shown"
  for _ in $(seq 1 60); do
    xwd -root -silent -display "$x_display" >"$work/screen.xwd" || fail "xwd could not read the screen"
    fault=$(python3 "$here/check_letterbox.py" "$work/screen.xwd" 800 600 "$work/letterbox$canvas.png" 2>&1) \
      && return 0
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.5
  done
  fail "the${canvas:+ $canvas} canvas: $fault"
}

if [ "$case_name" = letterbox ]; then
  echo "0 quit" >"$work/first"
  env -u DISPLAY timeout 60 "$exe" --headless --user-dir "$work/user" --script "$work/first" >/dev/null 2>&1 \
    || fail "the run that makes a profile failed"
  for canvas in "" -no3d; do
    # The title, photographed by the game itself, then held while the screen is read.
    rm -f "$work/title.png"
    printf '0 wait button_play 60\n0 screenshot %s/title.png\n0 wait never_shown_while_the_screen_is_read 60\n' \
      "$work" >"$work/script"
    env -u DISPLAY XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" SDL_VIDEODRIVER=wayland \
      timeout 120 "$exe" --fullscreen $canvas --user-dir "$work/user" --script "$work/script" \
      >"$work/out" 2>"$work/err" &
    game_pid=$!
    for _ in $(seq 1 600); do
      [ -s "$work/title.png" ] && break
      kill -0 "$game_pid" 2>/dev/null || fail "the${canvas:+ $canvas} run ended early: $(cat "$work/err")"
      sleep 0.1
    done
    [ -s "$work/title.png" ] || fail "the title did not appear"
    read_letterbox "$canvas"
    kill -TERM "$game_pid"
    wait "$game_pid"
    status=$?
    game_pid=
    [ $status -eq 0 ] || fail "exit status $status (${canvas:-3D canvas}): $(cat "$work/err")"
    if [ -n "${ZEMBRALA_SCREENSHOT_DIR:-}" ]; then cp "$work/letterbox$canvas.png" "$ZEMBRALA_SCREENSHOT_DIR"/; fi
  done
  echo "wayland letterbox: both canvases letterboxed on a 1280 x 800 screen"
  exit 0
fi

# 1. Asked for Wayland, with no X server to fall back on: the level is played in a real window
# and won, and the log names the driver. A window's run stays on the results, photographed there.
# Thirty frames a second keep the software renderer and compositor from starving the music on a
# busy machine.
printf '0 wait Watch 360\n0 screenshot %s/results.png\n0 quit\n' "$work" >"$work/script"
env -u DISPLAY XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" SDL_VIDEODRIVER=wayland \
  timeout 400 "$exe" --level "$level" --autoplay --seed 1 --frame-rate 30 --user-dir "$work/user" \
  --script "$work/script" >"$work/out" 2>"$work/err" &
game_pid=$!
wait "$game_pid"
status=$?
game_pid=
line=$(grep '^result: ' "$work/out")
[ $status -ne 124 ] || fail "the run did not end in 400 s"
[ $status -eq 0 ] || fail "exit status $status: $line $(cat "$work/err")"
# A win, not a clean one: in real time on a busy machine a starved frame loop can click a beat
# too late, which the headless tests of every level rule out.
[[ $line =~ ^result:\ won\ score\ [0-9]+\ grade\ [ABCDF]\ perfect\ [1-9][0-9]* ]] || fail "not a win: '$line'"
grep -qx 'Video driver: wayland' "$work/user/LOG.TXT" || fail "the log does not name the Wayland driver"
grep -q '^Window shown: 800x600 ' "$work/user/LOG.TXT" || fail "no window was shown"
grep -q '^Renderer: ' "$work/user/LOG.TXT" || fail "the display did not open in 3D"
python3 "$here/check_screenshot.py" "$work/results.png" || fail "the results were not drawn"
if [ -n "${ZEMBRALA_SCREENSHOT_DIR:-}" ]; then cp "$work/results.png" "$ZEMBRALA_SCREENSHOT_DIR/wayland_results.png"; fi

# 2. A session with both (an X server and a compositor): without SDL_VIDEODRIVER the game takes
# Wayland, and with it the player's choice stands.
for choice in "" x11; do
  user="$work/user-choice${choice:+-$choice}"
  driver=(-u SDL_VIDEODRIVER)
  [ -n "$choice" ] && driver=(SDL_VIDEODRIVER="$choice")
  env "${driver[@]}" DISPLAY="$x_display" XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" \
    timeout 60 "$exe" --quit-after 1 --user-dir "$user" >"$work/out" 2>"$work/err"
  status=$?
  [ $status -eq 0 ] || fail "exit status $status with SDL_VIDEODRIVER '${choice}': $(cat "$work/err")"
  expected=${choice:-wayland}
  grep -qx "Video driver: $expected" "$user/LOG.TXT" \
    || fail "with SDL_VIDEODRIVER '${choice}' the driver is not $expected: $(grep '^Video driver' "$user/LOG.TXT")"
done

# 3. The compositor goes away under the title: the run ends at once with status 1 and a log line
# saying why, after an orderly shut-down, as when an X server goes.
echo "0 quit" >"$work/first"
env -u DISPLAY timeout 60 "$exe" --headless --user-dir "$work/user-gone" --script "$work/first" >/dev/null 2>&1 \
  || fail "the run that makes a profile failed"
printf '0 wait button_play 60\n0 screenshot %s/title.png\n0 wait never_shown_while_the_compositor_lives 60\n' \
  "$work" >"$work/script"
env -u DISPLAY XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" SDL_VIDEODRIVER=wayland \
  timeout 120 "$exe" --user-dir "$work/user-gone" --script "$work/script" >"$work/out" 2>"$work/err" &
game_pid=$!
for _ in $(seq 1 600); do
  [ -s "$work/title.png" ] && break
  kill -0 "$game_pid" 2>/dev/null || break
  sleep 0.1
done
[ -s "$work/title.png" ] || fail "the title did not appear: $(cat "$work/err")"
kill "$weston_pid"
wait "$weston_pid" 2>/dev/null
weston_pid=
wait "$game_pid"
status=$?
game_pid=
[ $status -eq 1 ] || fail "exit status $status after the compositor went, not 1: $(cat "$work/err")"
grep -q '^The Wayland connection failed: ' "$work/user-gone/LOG.TXT" || fail "no log line for the failed connection"
grep -q '^The connection to the display was lost: the program ends.$' "$work/user-gone/LOG.TXT" \
  || fail "no log line for the lost display"
grep -q '^Shut down$' "$work/user-gone/LOG.TXT" || fail "no orderly shut-down"
echo "wayland: won on $level in a Wayland window; Wayland chosen in a mixed session; a lost compositor ends the run"
