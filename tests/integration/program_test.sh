#!/usr/bin/env bash
# program_test.sh EXECUTABLE CASE: one check of the real program. Exits non-zero with a message
# when the check fails.
set -uo pipefail
exe=$1
case_name=$2
level=${3:-}
difficulty=${4:-0}
work=$(mktemp -d)
trap 'kill_children; rm -rf "$work"' EXIT

# Test machines have no sound card; SDL's dummy driver is a real SDL audio device that plays
# to nowhere. The no_sound_device case asks for a driver that does not exist.
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

children=()
# Lets xvfb-run finish its own clean-up (it stops its X server); only a hung one is killed, and
# then its X server with it.
kill_children() {
  # A windowed program left running by a failed check is ended first: killing xvfb-run alone would
  # leave it behind without its X server.
  if [ -s "$work/pid" ] && [ ! -s "$work/status" ]; then kill -KILL "$(cat "$work/pid")" 2>/dev/null; fi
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

# A copy of the program and its data in $work/dist, for the cases that break the data.
copy_dist() {
  cp -r "$(dirname "$exe")" "$work/dist" || fail "could not copy the program"
  dist_exe="$work/dist/$(basename "$exe")"
}

# Runs the copied program headless on LEVEL with autoplay; a run that would never end is cut
# off by the timeout (status 124).
run_broken() {
  timeout 60 "$dist_exe" --headless --level "$1" --autoplay --seed 1 --user-dir "$work/user" \
    >"$work/out" 2>"$work/err"
  status=$?
}

# The level cannot start: status 1, the cause on standard error, no result line.
expect_start_failure() {
  [ $status -ne 124 ] || fail "the run did not end"
  [ $status -eq 1 ] || fail "exit status $status: $(cat "$work/err")"
  ! grep -q '^result: ' "$work/out" || fail "printed a result: $(cat "$work/out")"
  for text in "$@"; do
    grep -qF -- "$text" "$work/err" || fail "standard error does not say '$text': $(cat "$work/err")"
  done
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
  # The first copy goes on logging meanwhile, so LOG.TXT may only have grown at its end: the
  # second copy neither truncated it nor wrote a start line of its own.
  head -c "$(stat -c %s "$work/log-before")" "$work/user/LOG.TXT" | cmp -s - "$work/log-before" \
    || fail "the second copy rewrote LOG.TXT"
  [ "$(grep -c '^Application - ' "$work/user/LOG.TXT")" -eq 1 ] || fail "the second copy wrote to LOG.TXT"
  ! grep -q '^Shut down$' "$work/user/LOG.TXT" || fail "the second copy wrote its shut-down to LOG.TXT"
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
  [[ $line =~ ^result:\ won\ score\ [0-9]+\ grade\ [ABCDF]\ perfect\ ([0-9]+)\ good\ 0\ bad\ 0\ horrible\ 0\ missed\ 0\ mean-offset\ 0\.0\ spread\ 0\.0$ ]] \
    || fail "not a clean win: '$line'"
  [ "${BASH_REMATCH[1]}" -gt 0 ] || fail "no beat was clicked: '$line'"
  [ "$(wc -l <"$work/out")" -eq 1 ] || fail "printed more than the result line: $(cat "$work/out")"
  ;;
no_input_loses)
  "$exe" --headless --level "$level" --seed 1 --user-dir "$work/user" >"$work/out" 2>"$work/err"
  status=$?
  line=$(grep '^result: ' "$work/out")
  [ $status -eq 3 ] || fail "exit status $status: $line $(cat "$work/err")"
  [[ $line =~ ^result:\ lost\ score\ [0-9]+\ grade\ [ABCDF]\ perfect\ 0\ good\ 0\ bad\ 0\ horrible\ 0\ missed\ [1-9][0-9]*\ mean-offset\ 0\.0\ spread\ 0\.0$ ]] \
    || fail "not a loss without clicks: '$line'"
  ;;
plays_to_the_end)
  # Every shipped level, story or free-play difficulty: the autoplayer wins it cleanly, and a run
  # without input loses it.
  "$exe" --headless --level "$level" --difficulty "$difficulty" --autoplay --seed 1 --user-dir "$work/user" \
    >"$work/out" 2>"$work/err"
  status=$?
  line=$(grep '^result: ' "$work/out")
  [ $status -eq 0 ] || fail "autoplay: exit status $status: $line $(cat "$work/err")"
  [[ $line =~ ^result:\ won\ score\ [0-9]+\ grade\ [ABCDF]\ perfect\ [1-9][0-9]*\ good\ 0\ bad\ 0\ horrible\ 0\ missed\ 0\ mean-offset\ 0\.0\ spread\ 0\.0$ ]] \
    || fail "autoplay: not a clean win: '$line'"
  "$exe" --headless --level "$level" --difficulty "$difficulty" --seed 1 --user-dir "$work/user" \
    >"$work/out" 2>"$work/err"
  status=$?
  line=$(grep '^result: ' "$work/out")
  [ $status -eq 3 ] || fail "no input: exit status $status: $line $(cat "$work/err")"
  [[ $line =~ ^result:\ lost\ score\ [0-9]+\ grade\ [ABCDF]\ perfect\ 0\ good\ 0\ bad\ 0\ horrible\ 0\ missed\ [1-9][0-9]*\ mean-offset\ 0\.0\ spread\ 0\.0$ ]] \
    || fail "no input: not a loss without clicks: '$line'"
  ;;
autoplay_judged_by_event_time)
  # Clicks are judged by when they happened: 28 ms off is Perfect and 31 ms Good (the Perfect band
  # is under 30 ms), 124 ms Good and 126 ms Bad (the Good band is under 125 ms), early or late,
  # though the updates that take them come up to 20 ms later.
  # The same through the mouse and through the floors' play keys.
  for input in mouse keys; do
  for case in 28:perfect -28:perfect 31:good -31:good 124:good -124:good 126:bad -126:bad; do
    delay=${case%%:*}
    verdict=${case##*:}
    keys=()
    [ "$input" = keys ] && keys=(--autoplay-keys)
    timeout 120 "$exe" --headless --level "$level" --autoplay="$delay" "${keys[@]}" --seed 1 --user-dir "$work/user" \
      >"$work/out" 2>"$work/err"
    line=$(grep '^result: ' "$work/out")
    [[ $line =~ perfect\ ([0-9]+)\ good\ ([0-9]+)\ bad\ ([0-9]+)\ horrible\ 0 ]] || fail "$delay ms: no result: '$line'"
    perfect=${BASH_REMATCH[1]} good=${BASH_REMATCH[2]} bad=${BASH_REMATCH[3]}
    case $verdict in
    perfect) [ "$perfect" -gt 0 ] && [ "$good" -eq 0 ] && [ "$bad" -eq 0 ] ;;
    good) [ "$perfect" -eq 0 ] && [ "$good" -gt 0 ] && [ "$bad" -eq 0 ] ;;
    bad) [ "$perfect" -eq 0 ] && [ "$good" -eq 0 ] && [ "$bad" -gt 0 ] ;;
    esac || fail "$input, $delay ms is not all $verdict: '$line'"
    [[ $line =~ mean-offset\ $delay\.0\ spread\ 0\.0$ ]] || fail "$input, $delay ms: wrong mean offset: '$line'"
  done
  done
  ;;
late_autoplay_is_good)
  "$exe" --headless --level "$level" --autoplay=100 --seed 1 --user-dir "$work/user" >"$work/out" 2>"$work/err"
  line=$(grep '^result: ' "$work/out")
  [[ $line =~ perfect\ 0\ good\ ([0-9]+)\ bad\ 0\ horrible\ 0 ]] || fail "100 ms late is not all Good: '$line'"
  [ "${BASH_REMATCH[1]}" -gt 0 ] || fail "no Good verdict: '$line'"
  ;;
progress_recorded)
  # A won --level run leaves what a player's win leaves: the profile, its progress and the
  # high-score table; a second run on the next level adds to the same profile.
  score_of() { sed -n 's/^result: won score \([0-9]*\) .*/\1/p' "$work/out"; }
  "$exe" --headless --level ny_midnight_taxi_1 --autoplay --seed 1 --user-dir "$work/user" >"$work/out" 2>"$work/err"
  status=$?
  [ $status -eq 0 ] || fail "first run: exit status $status $(cat "$work/err")"
  first=$(score_of)
  [ -n "$first" ] || fail "first run was not won: $(cat "$work/out")"
  folders=("$work/user"/USR*.TMP)
  [ ${#folders[@]} -eq 1 ] && [ -d "${folders[0]}" ] || fail "not one profile folder: $(ls "$work/user")"
  profile=${folders[0]}
  [ "$(stat -c %s "$profile/AccountInformation.uad")" -eq 130 ] || fail "AccountInformation.uad is not 130 bytes"
  name=$(head -c 12 "$profile/AccountInformation.uad" | iconv -f UTF-16LE -t UTF-8)
  [ "$name" = Player ] || fail "the profile is named '$name'"
  grep -q '<level name="ny_midnight_taxi_1" completed="1" grade="[0-4]" score="'"$first"'"' "$profile/LevelProgress.uad" \
    || fail "the level is not completed: $(cat "$profile/LevelProgress.uad")"
  grep -q '<level name="ny_neon_avenue_1" completed="0" .* unlocked="1"' "$profile/LevelProgress.uad" \
    || fail "the next level is not unlocked: $(cat "$profile/LevelProgress.uad")"
  grep -qP "^\t<score name=\"Player\" score=\"$first\" time=\"[0-9]+\" grade=\"[0-4]\" />$" "$work/user/Normal.uhst" \
    || fail "no Normal entry of $first for Player: $(cat "$work/user/Normal.uhst")"

  "$exe" --headless --level ny_neon_avenue_1 --autoplay --seed 1 --user-dir "$work/user" >"$work/out" 2>"$work/err"
  status=$?
  [ $status -eq 0 ] || fail "second run: exit status $status $(cat "$work/err")"
  second=$(score_of)
  [ -n "$second" ] || fail "second run was not won: $(cat "$work/out")"
  folders=("$work/user"/USR*.TMP)
  [ ${#folders[@]} -eq 1 ] || fail "the second run made another profile"
  grep -q '<level name="ny_neon_avenue_1" completed="1"' "$profile/LevelProgress.uad" || fail "the second level is not completed"
  grep -q '<level name="ny_midnight_taxi_1" completed="1"' "$profile/LevelProgress.uad" || fail "the first level was lost"
  [ "$(grep -c '<score ' "$work/user/Normal.uhst")" -eq 1 ] || fail "not one Normal entry: $(cat "$work/user/Normal.uhst")"
  grep -q "score=\"$((first + second))\"" "$work/user/Normal.uhst" \
    || fail "the Normal entry is not the total $((first + second)): $(cat "$work/user/Normal.uhst")"
  ;;
unknown_level)
  "$exe" --headless --level no_such_level --user-dir "$work/user" >"$work/out" 2>"$work/err"
  status=$?
  [ $status -eq 1 ] || fail "exit status $status"
  grep -q "There is no level named 'no_such_level'." "$work/err" || fail "no clear error: $(cat "$work/err")"
  ! grep -q '^result: ' "$work/out" || fail "printed a result"
  ;;
missing_song)
  copy_dist
  # Only the first level's song is renamed.
  sed -i '0,/song="song_midnight_taxi"/s//song="song_nobody_wrote"/' "$work/dist/data/levels/levels_1.xml"
  run_broken ny_midnight_taxi_1
  expect_start_failure "ny_midnight_taxi_1" "song_nobody_wrote"
  ;;
refused_song)
  copy_dist
  # A sound whose file lies outside the data tree is refused; the level cannot play it.
  sed -i 's|src="song_midnight_taxi"|src="../../../../etc/hostname"|' "$work/dist/data/game_sounds.xml"
  run_broken ny_midnight_taxi_1
  expect_start_failure "ny_midnight_taxi_1" "song_midnight_taxi" "could not be loaded"
  ;;
malformed_beatline)
  copy_dist
  line_file="$work/dist/data/levels/beatlines/ny_midnight_taxi_1_bl.xml"
  # Line 5 loses the quotes of one attribute.
  sed -i '5s/type="plain"/type=plain/' "$line_file"
  grep -q 'type=plain' "$line_file" || fail "the fixture did not break line 5"
  run_broken ny_midnight_taxi_1
  expect_start_failure "ny_midnight_taxi_1" "ny_midnight_taxi_1_bl" "not well-formed" "(line 5, column "
  ;;
truncated_level_table)
  copy_dist
  table="$work/dist/data/levels/levels_1.xml"
  head -c 1500 "$table" >"$work/table" && mv "$work/table" "$table"
  run_broken ny_neon_avenue_1
  expect_start_failure "There is no level named 'ny_neon_avenue_1'." "levels_1: " "(line " ", column "
  ;;
huge_numbers)
  copy_dist
  table="$work/dist/data/levels/levels_1.xml"
  sed -i '0,/clickWindowMS="300"/s//clickWindowMS="30000000000"/' "$table"
  run_broken ny_midnight_taxi_1
  expect_start_failure "There is no level named 'ny_midnight_taxi_1'." \
    'levels_1 (line 3): clickWindowMS="30000000000" does not fit its field'
  ;;
front_end_script)
  # The front end driven by a script, headless: the loading screen, the title and the menu, each
  # photographed; the title's play button is clicked by name.
  mkdir -p "$work/user"
  # A player who has played before: the first run made the profile.
  echo "0 quit" >"$work/first"
  "$exe" --headless --user-dir "$work/user" --script "$work/first" >/dev/null 2>"$work/err" || fail "the first run failed: $(cat "$work/err")"
  [ "$(ls -d "$work"/user/USR*.TMP | wc -l)" -eq 1 ] || fail "the first run made no single profile"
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
  [ "$(ls -d "$work"/user/USR*.TMP | wc -l)" -eq 1 ] || fail "the profile was not kept: $(ls "$work/user")"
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
