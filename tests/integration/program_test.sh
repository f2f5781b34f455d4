#!/usr/bin/env bash
# program_test.sh EXECUTABLE CASE: one check of the real program. Exits non-zero with a message
# when the check fails.
set -uo pipefail
exe=$1
case_name=$2
level=${3:-}
work=$(mktemp -d)
trap 'kill_children; rm -rf "$work"' EXIT

# Test machines have no sound card; SDL's dummy driver is a real SDL audio device that plays
# to nowhere. The no_sound_device case asks for a driver that does not exist.
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

children=()
# Lets xvfb-run finish its own clean-up (it stops its X server); only a hung one is killed, and
# then its X server with it.
kill_children() {
  for pid in "${children[@]}"; do
    for _ in $(seq 1 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    if kill -0 "$pid" 2>/dev/null; then
      pkill -TERM -P "$pid" 2>/dev/null
      kill "$pid" 2>/dev/null
    fi
  done
}
fail() {
  echo "FAIL ($case_name): $*" >&2
  [ -f "$work/user/LOG.TXT" ] && { echo "--- LOG.TXT" >&2; cat "$work/user/LOG.TXT" >&2; }
  exit 1
}

# Starts the program under Xvfb with a real window; its pid lands in $work/pid, its exit status
# in $work/status once it ends.
start_windowed() {
  xvfb-run -a -s "-screen 0 1024x768x24" sh -c \
    "\"$exe\" --user-dir \"$work/user\" >\"$work/out\" 2>\"$work/err\" & echo \$! >\"$work/pid\"; wait \$!; echo \$? >\"$work/status\"" &
  children+=($!)
  for _ in $(seq 1 300); do
    grep -q 'Window shown: 800x600 "Zembrala"' "$work/user/LOG.TXT" 2>/dev/null && return 0
    sleep 0.1
  done
  fail "the window did not appear"
}

# Waits for the windowed program to end; fails after 20 s.
wait_for_exit() {
  for _ in $(seq 1 200); do
    [ -s "$work/status" ] && return 0
    sleep 0.1
  done
  fail "the program did not end"
}

case $case_name in
version)
  out=$("$exe" --version) || fail "exit status $?"
  [ "$out" = "Zembrala 1.0.0" ] || fail "printed '$out'"
  ;;
help)
  out=$("$exe" --help) || fail "exit status $?"
  for word in Usage: --user-dir --headless --quit-after --seed --windowed --fullscreen -no3d; do
    grep -q -- "$word" <<<"$out" || fail "help does not mention $word"
  done
  "$exe" --no-such-option >/dev/null 2>"$work/err"
  status=$?
  [ $status -eq 2 ] || fail "an unknown option gave status $status"
  grep -q "unknown option '--no-such-option'" "$work/err" || fail "no clear error: $(cat "$work/err")"
  ;;
window_close)
  start_windowed
  # SIGTERM arrives as a close request, which the modes may refuse; none does here.
  kill -TERM "$(cat "$work/pid")"
  wait_for_exit
  [ "$(cat "$work/status")" = 0 ] || fail "exit status $(cat "$work/status")"
  grep -q "^Application - Plovex - Zembrala - Version 1.0.0$" "$work/user/LOG.TXT" || fail "no start line in LOG.TXT"
  grep -q "^Shut down$" "$work/user/LOG.TXT" || fail "no shut-down line in LOG.TXT"
  [ ! -s "$work/err" ] || fail "wrote to standard error: $(cat "$work/err")"
  ;;
second_copy)
  start_windowed
  cp "$work/user/LOG.TXT" "$work/log-before"
  "$exe" --headless --user-dir "$work/user" >"$work/out2" 2>"$work/err2"
  status=$?
  [ $status -eq 0 ] || fail "the second copy exited with $status"
  [ ! -s "$work/out2" ] && [ ! -s "$work/err2" ] || fail "the second copy was not quiet"
  cmp -s "$work/log-before" "$work/user/LOG.TXT" || fail "the second copy touched LOG.TXT"
  kill -0 "$(cat "$work/pid")" || fail "the first copy is gone"
  kill -TERM "$(cat "$work/pid")"
  wait_for_exit
  [ "$(cat "$work/status")" = 0 ] || fail "first copy exit status $(cat "$work/status")"
  ;;
unwritable_user_dir)
  echo "a file" >"$work/file"
  "$exe" --headless --user-dir "$work/file/data" >"$work/out" 2>"$work/err"
  status=$?
  [ $status -ne 0 ] || fail "exited with 0"
  grep -q "$work/file/data" "$work/err" || fail "the error does not name the path: $(cat "$work/err")"
  [ -z "$(ls -A "$work" | grep -v -e '^file$' -e '^out$' -e '^err$')" ] || fail "wrote elsewhere: $(ls -A "$work")"
  ;;
headless_quit_after)
  "$exe" --headless --quit-after 2 --seed 5 --user-dir "$work/user" >"$work/out" 2>"$work/err"
  status=$?
  [ $status -eq 0 ] || fail "exit status $status: $(cat "$work/err")"
  grep -q "^Quitting after 2.00 seconds of game time$" "$work/user/LOG.TXT" || fail "did not stop after 2 s"
  # A run without --level starts on the loading screen.
  grep -q "^Loading screen$" "$work/user/LOG.TXT" || fail "did not start on the loading screen"
  ! grep -q "^Starting level" "$work/user/LOG.TXT" || fail "started a level"
  ! grep -q "Resource file not found" "$work/user/LOG.TXT" || fail "a start-up resource file is missing"
  ;;
no_sound_device)
  # Without a sound device the program shows its error in a box, with the hint, and waits for the
  # person to answer it; the test answers it, as a person would, and the program ends.
  xvfb-run -a -s "-screen 0 1024x768x24" "$(dirname "$0")/answer_message_box.sh" "$work" \
    "Kestrum 2DEngine Library" env SDL_AUDIODRIVER=no_such_driver "$exe" --user-dir "$work/user"
  [ -s "$work/box" ] || fail "no message box appeared: $(cat "$work/err")"
  status=$(cat "$work/status")
  [ "$status" != hung ] || fail "the program did not end after the box was answered"
  [ "$status" -eq 1 ] || fail "exit status $status"
  grep -q "The sound device could not be started" "$work/err" || fail "the error does not name the device: $(cat "$work/err")"
  grep -q "Run the game with --headless to play without sound." "$work/err" \
    || fail "the error does not say how to run without sound: $(cat "$work/err")"
  ! grep -qi "bass" "$work/err" || fail "the error names a library this build does not use: $(cat "$work/err")"
  grep -q "The sound device could not be started" "$work/user/LOG.TXT" || fail "the failure is not in LOG.TXT"
  ;;
relative_source_places)
  # Errors name their source place relative to the repository (Source/Engine/…), never the build
  # machine's folders: the program holds no absolute path of the source tree.
  source_root=$(cd "$(dirname "$0")/../.." && pwd)
  grep -q "Source/Base/XMLParser.cpp" "$exe" || fail "no source place found in the program"
  ! grep -q "$source_root/Source/" "$exe" || fail "the program holds absolute source paths"
  ;;
autoplay_wins)
  # The whole game, end to end: the real program plays the level by itself, through the mouse.
  "$exe" --headless --level "$level" --autoplay --seed 1 --user-dir "$work/user" >"$work/out" 2>"$work/err"
  status=$?
  line=$(grep '^result: ' "$work/out")
  [ $status -eq 0 ] || fail "exit status $status: $line $(cat "$work/err")"
  [[ $line =~ ^result:\ won\ score\ [0-9]+\ grade\ [ABCDF]\ perfect\ ([0-9]+)\ good\ 0\ bad\ 0\ horrible\ 0\ missed\ 0$ ]] \
    || fail "not a clean win: '$line'"
  [ "${BASH_REMATCH[1]}" -gt 0 ] || fail "no beat was clicked: '$line'"
  [ "$(wc -l <"$work/out")" -eq 1 ] || fail "printed more than the result line: $(cat "$work/out")"
  ;;
no_input_loses)
  "$exe" --headless --level "$level" --seed 1 --user-dir "$work/user" >"$work/out" 2>"$work/err"
  status=$?
  line=$(grep '^result: ' "$work/out")
  [ $status -eq 3 ] || fail "exit status $status: $line $(cat "$work/err")"
  [[ $line =~ ^result:\ lost\ score\ [0-9]+\ grade\ [ABCDF]\ perfect\ 0\ good\ 0\ bad\ 0\ horrible\ 0\ missed\ [1-9][0-9]*$ ]] \
    || fail "not a loss without clicks: '$line'"
  ;;
late_autoplay_is_good)
  "$exe" --headless --level "$level" --autoplay=100 --seed 1 --user-dir "$work/user" >"$work/out" 2>"$work/err"
  line=$(grep '^result: ' "$work/out")
  [[ $line =~ perfect\ 0\ good\ ([0-9]+)\ bad\ 0\ horrible\ 0 ]] || fail "100 ms late is not all Good: '$line'"
  [ "${BASH_REMATCH[1]}" -gt 0 ] || fail "no Good verdict: '$line'"
  ;;
unknown_level)
  "$exe" --headless --level no_such_level --user-dir "$work/user" >"$work/out" 2>"$work/err"
  status=$?
  [ $status -eq 1 ] || fail "exit status $status"
  grep -q "There is no level named 'no_such_level'." "$work/err" || fail "no clear error: $(cat "$work/err")"
  ! grep -q '^result: ' "$work/out" || fail "printed a result"
  ;;
front_end_script)
  # The front end driven by a script, headless: the loading screen, the title and the menu, each
  # photographed; the title's play button is clicked by name.
  mkdir -p "$work/user"
  {
    echo "# Photographs the front end."
    echo "0.3 screenshot $work/loading.png"
    echo "0 wait button_play 30"
    echo "7 screenshot $work/title.png"
    echo "7 click button_play"
    echo "7 wait button_quit"
    echo "9 screenshot $work/menu.png"
    echo "9 quit"
  } >"$work/script"
  "$exe" --headless --user-dir "$work/user" --script "$work/script" >"$work/out" 2>"$work/err"
  status=$?
  [ $status -eq 0 ] || fail "exit status $status: $(cat "$work/err")"
  grep -q "^loaded game_sounds$" "$work/out" || fail "no loading progress on the terminal: $(cat "$work/out")"
  for shot in loading title menu; do
    python3 "$(dirname "$0")/check_screenshot.py" "$work/$shot.png" || fail "$shot.png is not a full picture"
  done
  if [ -n "${ZEMBRALA_SCREENSHOT_DIR:-}" ]; then
    cp "$work/loading.png" "$work/title.png" "$work/menu.png" "$ZEMBRALA_SCREENSHOT_DIR"/
  fi
  ;;
script_errors)
  # A malformed script is a usage error naming the file and line; a name never shown ends the run
  # with status 1 naming the line and the screen.
  printf '0 wait button_play 30\n1 jump\n' >"$work/bad"
  "$exe" --headless --user-dir "$work/user" --script "$work/bad" >"$work/out" 2>"$work/err"
  status=$?
  [ $status -eq 2 ] || fail "a malformed script gave status $status"
  grep -q "$work/bad:2: unknown command 'jump'" "$work/err" || fail "no clear error: $(cat "$work/err")"
  printf '0 wait no_such_button 1\n' >"$work/missing"
  "$exe" --headless --user-dir "$work/user" --script "$work/missing" >"$work/out" 2>"$work/err"
  status=$?
  [ $status -eq 1 ] || fail "a missing name gave status $status"
  grep -q "$work/missing:1: 'no_such_button' was not shown in LoadingMode" "$work/err" \
    || fail "no clear error: $(cat "$work/err")"
  ;;
screenshot)
  # The board as the player sees it, saved when the run ends; both canvases.
  for canvas in "" "-no3d"; do
    xvfb-run -a -s "-screen 0 1024x768x24" "$exe" --user-dir "$work/user" --level "$level" --autoplay \
      --quit-after 6 --screenshot "$work/shot$canvas.png" $canvas >"$work/out" 2>"$work/err"
    status=$?
    [ $status -eq 0 ] || fail "exit status $status ($canvas): $(cat "$work/err")"
    [ "$(head -c 8 "$work/shot$canvas.png" | od -An -tx1 | tr -d ' ')" = 89504e470d0a1a0a ] \
      || fail "no PNG was written ($canvas)"
    [ "$(stat -c %s "$work/shot$canvas.png")" -gt 20000 ] || fail "the screenshot is nearly empty ($canvas)"
  done
  if [ -n "${ZEMBRALA_SCREENSHOT_DIR:-}" ]; then cp "$work"/shot*.png "$ZEMBRALA_SCREENSHOT_DIR"/; fi
  ;;
*)
  fail "unknown case"
  ;;
esac
echo "ok ($case_name)"
