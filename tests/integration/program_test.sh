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
# The picture checks import the content tools' PNG reader from the repository root.
export PYTHONPATH
PYTHONPATH=$(cd "$(dirname "$0")/../.." && pwd)

children=()
# Lets each X server run finish its own clean-up (it stops its server); only a hung one is
# killed, and then its server with it.
kill_children() {
  # A windowed program left running by a failed check is ended first: killing its X server run
  # alone would leave it behind without a server.
  if [ -s "$work/pid" ] && [ ! -s "$work/status" ]; then kill -KILL "$(cat "$work/pid")" 2>/dev/null; fi
  for pid in "${children[@]}"; do
    for _ in $(seq 1 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    if kill -0 "$pid" 2>/dev/null; then
      pkill -TERM -P "$pid" 2>/dev/null
      kill "$pid" 2>/dev/null
    fi
  done
}

# fail, make_existing_profile
. "$(dirname "$0")/common.sh"

# Runs $work/script as the first run and checks that it left exactly one profile, which reads as
# the argument ("NAME GENDER current").
expect_one_profile_after_script() {
  timeout 120 "$exe" --headless --user-dir "$work/user" --script "$work/script" >"$work/out" 2>"$work/err"
  status=$?
  [ $status -eq 0 ] || fail "exit status $status: $(cat "$work/err")"
  [ "$(ls -d "$work"/user/USR*.TMP | wc -l)" -eq 1 ] || fail "not exactly one profile: $(ls "$work/user")"
  profile=$(python3 "$(dirname "$0")/read_profile.py" "$work"/user/USR*.TMP) || fail "unreadable profile"
  [ "$profile" = "$1" ] || fail "the profile is '$profile'"
}

# Starts the program under Xvfb with a real window; its pid lands in $work/pid, its exit status
# in $work/status once it ends.
start_windowed() {
  "$(dirname "$0")/with_xvfb.sh" sh -c \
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
# Gives the profile made by make_existing_profile a progress file; each argument is one <level>
# or <unlockedSong> element of it.
write_progress() {
  local profile
  profile=$(ls -d "$work"/user/USR*.TMP | head -1)
  [ -d "$profile" ] || fail "no profile to write the progress of"
  {
    echo '<LevelProgress><tutorials/><stages><stage unlocked="1" seen="1"/></stages><levels>'
    printf '%s\n' "$@" | grep '^<level '
    echo '</levels><unlockedSongs>'
    printf '%s\n' "$@" | grep '^<unlockedSong '
    echo '</unlockedSongs></LevelProgress>'
  } >"$profile/LevelProgress.uad"
}

# The progress of a player who has won the game's first level: the second is unlocked.
FIRST_WIN=('<level name="ny_midnight_taxi_1" completed="1" grade="2" score="100" seenCompleted="1"/>'
           '<level name="ny_neon_avenue_1" unlocked="1"/>' '<unlockedSong name="song_midnight_taxi"/>')

# The script lines that take a run from the loading screen through the title to the main menu.
title_to_menu() {
  echo "0 wait button_play 30"
  echo "0 click button_play"
}

# What a play may record in the user folder: every file but the log and the progress, and of the
# progress the levels won with their scores and grades (visiting the screens marks what was seen).
recorded_plays() {
  find "$work/user" -type f ! -name LOG.TXT ! -name LevelProgress.uad -printf '%P %s\n' | sort
  find "$work/user" -name LevelProgress.uad -exec grep -o '<level [^>]*completed="1"[^>]*>' {} + \
    | grep -o 'name="[^"]*"\|score="[^"]*"\|grade="[^"]*"' | sort
}

# Each named picture ($work/NAME.png) is a whole 800x600 frame, not blank.
check_pictures() {
  local shot
  for shot in "$@"; do
    python3 "$(dirname "$0")/check_screenshot.py" "$work/$shot.png" || fail "$shot.png is not a full picture"
  done
}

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
  # Arguments that are not options are refused too: none starts the game or ends it quietly.
  for argument in /x -x foo -no3dx /s/s /p /a; do
    timeout 20 "$exe" --headless --quit-after 1 --user-dir "$work/user" "$argument" >/dev/null 2>"$work/err"
    status=$?
    [ $status -eq 2 ] || fail "'$argument' gave status $status"
    grep -qF -- "$argument" "$work/err" || fail "the error for '$argument' does not name it: $(cat "$work/err")"
    grep -q -- "--help" "$work/err" || fail "the error for '$argument' does not point to --help"
  done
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
  "$(dirname "$0")/with_xvfb.sh" "$(dirname "$0")/answer_message_box.sh" "$work" \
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
  # without input loses it. Each play, early, on time and late, is recorded, and its replay
  # judges it again to the same result line and exit status.
  for delay in -40 0 35; do
    "$exe" --headless --level "$level" --difficulty "$difficulty" --autoplay="$delay" --seed 1 \
      --user-dir "$work/user$delay" --record "$work/replay$delay" >"$work/out$delay" 2>"$work/err"
    echo $? >"$work/status$delay"
    "$exe" --headless --replay "$work/replay$delay" --user-dir "$work/again$delay" >"$work/again$delay.out" \
      2>"$work/err"
    status=$?
    [ "$status" = "$(cat "$work/status$delay")" ] \
      || fail "replay at $delay ms: exit status $status, not $(cat "$work/status$delay"): $(cat "$work/err")"
    cmp -s "$work/out$delay" "$work/again$delay.out" \
      || fail "replay at $delay ms: '$(cat "$work/again$delay.out")', played '$(cat "$work/out$delay")'"
  done
  line=$(grep '^result: ' "$work/out0")
  status=$(cat "$work/status0")
  [ "$status" -eq 0 ] || fail "autoplay: exit status $status: $line $(cat "$work/err")"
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
watch_script)
  # A play's results offer WATCH: the play comes back through the same input path and ends with
  # the same result line, without being recorded again, and WATCH works on its results too.
  # Clicked twice (the second time where the button was), it starts one play; the player's own
  # clicks and keys do not reach the watched play, and Escape pauses and resumes it.
  {
    echo "0 wait Watch 400"
    echo "0 screenshot $work/watch_1_results.png"
    echo "0 click Watch"
    echo "0 click 400 568"
    echo "0 wait button_pause 30"
    echo "0 screenshot $work/watch_2_playing.png"
    echo "0 click 400 300"
    echo "0 key 1"
    echo "0 key Return"
    echo "0 key Escape"
    echo "0 wait button_resume 10"
    echo "0 screenshot $work/watch_2b_paused.png"
    echo "0 key Escape"
    echo "0 wait button_pause 10"
    echo "0 wait Watch 400"
    echo "0 screenshot $work/watch_3_results_again.png"
    echo "0 quit"
  } >"$work/script"
  timeout 300 "$exe" --headless --level "$level" --autoplay=20 --seed 1 --user-dir "$work/user" \
    --script "$work/script" >"$work/out" 2>"$work/err"
  status=$?
  [ $status -eq 0 ] || fail "exit status $status: $(cat "$work/err")"
  [ "$(grep -c '^result: ' "$work/out")" -eq 2 ] || fail "not one play and one watched: $(cat "$work/out")"
  [ "$(grep '^result: ' "$work/out" | sort -u | wc -l)" -eq 1 ] || fail "the watched play ended otherwise: $(cat "$work/out")"
  grep -q 'mean-offset 20.0' "$work/out" || fail "not the play: $(cat "$work/out")"
  replays=$(find "$work/user" -path '*replays/*.replay' | wc -l)
  [ "$replays" -eq 2 ] || fail "$replays replay files kept, not the last and the best"
  [ "$(grep -c '^Song song_' "$work/user/LOG.TXT")" -eq 2 ] || fail "a second Watch started another play"
  # A lost play is watched from the lose screen, and is lost again.
  printf '0 wait buttons/Watch 400\n0 click buttons/Watch\n0 wait button_pause 30\n0 wait buttons/Watch 400\n0 screenshot %s\n0 quit\n' \
    "$work/watch_4_lost_again.png" >"$work/script"
  timeout 300 "$exe" --headless --level "$level" --seed 1 --user-dir "$work/user" --script "$work/script" \
    >"$work/out" 2>"$work/err" || fail "the lost play: exit status $?: $(cat "$work/err")"
  [ "$(grep -c '^result: lost ' "$work/out")" -eq 2 ] && [ "$(grep '^result: ' "$work/out" | sort -u | wc -l)" -eq 1 ] \
    || fail "the lost play watched: $(cat "$work/out")"
  check_pictures watch_1_results watch_2_playing watch_2b_paused watch_3_results_again watch_4_lost_again
  if [ -n "${ZEMBRALA_SCREENSHOT_DIR:-}" ]; then cp "$work"/watch_*.png "$ZEMBRALA_SCREENSHOT_DIR"/; fi
  ;;
hiscore_watch_script)
  # A free-play win enters the table with its level, and its player's profile keeps the play: the
  # row offers WATCH, which plays it again to the same result. A row whose play the profile did not
  # keep offers nothing.
  "$exe" --headless --level free_midnight_taxi --difficulty 1 --autoplay=15 --seed 1 --user-dir "$work/user" \
    >"$work/played" 2>"$work/err" || fail "the play failed: $(cat "$work/err")"
  grep -q 'level="free_midnight_taxi"' "$work/user/freeplay.medium.uhst" \
    || fail "the entry does not name its level: $(cat "$work/user/freeplay.medium.uhst")"
  {
    title_to_menu
    echo "0 wait button_high_scores 10"
    echo "0 click button_high_scores"
    echo "0 wait FreePlayButton 5"
    echo "0 click FreePlayButton"
    echo "0 click MediumButton"
    echo "0 wait watch_1 5"
    echo "0 screenshot $work/hiscore_watch_1_table.png"
    echo "0 click watch_1"
    echo "0 wait button_pause 30"
    echo "0 screenshot $work/hiscore_watch_2_playing.png"
    echo "0 wait Watch 400"
    echo "0 quit"
  } >"$work/script"
  timeout 300 "$exe" --headless --seed 1 --user-dir "$work/user" --script "$work/script" >"$work/out" 2>"$work/err"
  status=$?
  [ $status -eq 0 ] || fail "exit status $status: $(cat "$work/err")"
  [ "$(grep '^result: ' "$work/out")" = "$(grep '^result: ' "$work/played")" ] \
    || fail "watched '$(grep '^result: ' "$work/out")', played '$(grep '^result: ' "$work/played")'"
  # Without the kept play the row has no WATCH.
  find "$work/user" -path '*replays/*' -delete
  {
    title_to_menu
    echo "0 wait button_high_scores 10"
    echo "0 click button_high_scores"
    echo "0 wait FreePlayButton 5"
    echo "0 click FreePlayButton"
    echo "0 click MediumButton"
    echo "0 wait watch_1 2"
    echo "0 quit"
  } >"$work/script"
  timeout 300 "$exe" --headless --seed 1 --user-dir "$work/user" --script "$work/script" >"$work/out" 2>"$work/err"
  [ $? -eq 1 ] && grep -q "'watch_1' was not shown" "$work/err" || fail "a row without its play offered WATCH: $(cat "$work/err")"
  check_pictures hiscore_watch_1_table hiscore_watch_2_playing
  if [ -n "${ZEMBRALA_SCREENSHOT_DIR:-}" ]; then cp "$work"/hiscore_watch_*.png "$ZEMBRALA_SCREENSHOT_DIR"/; fi
  ;;
replay_checks)
  # A replay is judged again from its inputs: presses moved 45 ms later give Good verdicts; a
  # replay of a level whose song, line or definition changed is refused, naming what changed; a
  # damaged file is named with its line; nothing is played from either.
  "$exe" --headless --level "$level" --autoplay --seed 1 --user-dir "$work/user" --record "$work/replay" \
    >"$work/out" 2>"$work/err" || fail "recording: exit status $?: $(cat "$work/err")"
  grep -q '^inputs [1-9]' "$work/replay" || fail "no inputs recorded: $(head -12 "$work/replay")"
  awk '$1 == "press" { $3 = $3 + 45 } { print }' "$work/replay" >"$work/late"
  "$exe" --headless --replay "$work/late" --user-dir "$work/late-user" >"$work/out" 2>"$work/err"
  line=$(grep '^result: ' "$work/out")
  [[ $line =~ perfect\ 0\ good\ [1-9][0-9]*\ bad\ 0\ .*mean-offset\ 45\.0 ]] || fail "45 ms later: '$line'"
  for part in beat-line:"beat line" definition:definition song:song; do
    field=${part%%:*}
    sed "s/^$field .*/$field 0123456789abcdef/" "$work/replay" >"$work/changed"
    "$exe" --headless --replay "$work/changed" --user-dir "$work/changed-user" >"$work/out" 2>"$work/err"
    status=$?
    [ $status -eq 1 ] || fail "changed $field: exit status $status"
    grep -q "changed: the replay was recorded on another version of the level '$level': its ${part#*:} has changed" \
      "$work/err" || fail "changed $field: $(cat "$work/err")"
    ! grep -q '^result: ' "$work/out" || fail "changed $field: it was played"
  done
  head -n 14 "$work/replay" >"$work/cut"
  "$exe" --headless --replay "$work/cut" --user-dir "$work/cut-user" >"$work/out" 2>"$work/err"
  status=$?
  [ $status -eq 1 ] || fail "cut file: exit status $status"
  grep -q "$work/cut:15: the file ends where" "$work/err" || fail "cut file: $(cat "$work/err")"
  "$exe" --headless --replay "$work/replay" --level "$level" >"$work/out" 2>"$work/err"
  [ $? -eq 2 ] || fail "--replay with --level was accepted"
  # A replay that cannot be written (its folder is missing) is a failure that names the file,
  # though the play itself was won.
  "$exe" --headless --level "$level" --autoplay --seed 1 --user-dir "$work/user" \
    --record "$work/no-such-folder/x.replay" >"$work/out" 2>"$work/err"
  status=$?
  [ $status -eq 1 ] || fail "a failed record: exit status $status"
  grep -q '^result: won ' "$work/out" || fail "a failed record: the play was not played: $(cat "$work/out")"
  grep -q "the replay could not be written: .*no-such-folder/x.replay" "$work/err" \
    || fail "a failed record: $(cat "$work/err")"
  ;;
practice_checks)
  # A practice plays the song slower or faster with every step still judged exactly: the
  # autoplayer's whole-song practice is the normal play's clean win, step for step, and a press
  # on a window's edge gets the edge's verdict. A loop over bars repeats the same bars; without
  # input nothing is lost; nothing is recorded, even for a player with a profile.
  "$exe" --headless --level "$level" --autoplay --seed 1 --user-dir "$work/plain" >"$work/plain.out" 2>"$work/err" \
    || fail "the normal play: exit status $?: $(cat "$work/err")"
  plain=$(grep '^result: ' "$work/plain.out")
  make_existing_profile
  profile=$(ls -d "$work"/user/USR*.TMP | head -1)
  before=$(find "$work/user" -type f ! -name LOG.TXT -printf '%P %s\n' | sort)
  for speed in 50 150; do
    timeout 300 "$exe" --headless --level "$level" --autoplay --practice "$speed" --seed 1 --user-dir "$work/user" \
      >"$work/out" 2>"$work/err"
    status=$?
    [ $status -eq 0 ] || fail "$speed %: exit status $status: $(cat "$work/err")"
    [ "$(grep '^result: ' "$work/out")" = "$plain" ] || fail "$speed %: '$(grep '^result: ' "$work/out")', not '$plain'"
    grep -q "^practice: loop 1 hits [1-9][0-9]* missed 0 mean-offset 0.0 spread 0.0$" "$work/out" \
      || fail "$speed %: no clean loop: $(cat "$work/out")"
    grep -q "^Practice at $speed %" "$work/user/LOG.TXT" || fail "$speed %: not played as a practice"
    for case in 29:perfect 30:good -125:bad; do
      delay=${case%%:*}
      timeout 300 "$exe" --headless --level "$level" --autoplay="$delay" --practice "$speed" --practice-bars 4-9 \
        --seed 1 --user-dir "$work/user" >"$work/out" 2>"$work/err"
      line=$(grep '^result: ' "$work/out")
      case ${case##*:} in
      perfect) [[ $line =~ perfect\ [1-9][0-9]*\ good\ 0\ bad\ 0\  ]] ;;
      good) [[ $line =~ perfect\ 0\ good\ [1-9][0-9]*\ bad\ 0\  ]] ;;
      bad) [[ $line =~ perfect\ 0\ good\ 0\ bad\ [1-9][0-9]*\  ]] ;;
      esac || fail "$speed %, $delay ms is not all ${case##*:}: '$line'"
      [[ $line =~ mean-offset\ $delay\.0\ spread\ 0\.0$ ]] || fail "$speed %, $delay ms: '$line'"
    done
  done
  timeout 300 "$exe" --headless --level "$level" --autoplay --practice 75 --practice-bars 3-5 --practice-loops 3 \
    --seed 1 --user-dir "$work/user" >"$work/out" 2>"$work/err" || fail "the loop: exit status $?: $(cat "$work/err")"
  [ "$(grep -c '^practice: loop [123] ' "$work/out")" -eq 3 ] || fail "not three loops: $(cat "$work/out")"
  [ "$(grep '^practice: ' "$work/out" | sed 's/loop [0-9]*//' | sort -u | wc -l)" -eq 1 ] \
    || fail "the loops differ: $(cat "$work/out")"
  timeout 300 "$exe" --headless --level "$level" --practice 50 --seed 1 --user-dir "$work/user" \
    >"$work/out" 2>"$work/err"
  status=$?
  [ $status -eq 0 ] || fail "without input: exit status $status (a practice cannot be lost)"
  grep -q "^practice: loop 1 hits 0 missed [1-9]" "$work/out" || fail "without input: $(cat "$work/out")"
  after=$(find "$work/user" -type f ! -name LOG.TXT -printf '%P %s\n' | sort)
  [ "$before" = "$after" ] || fail "a practice was recorded: $(diff <(echo "$before") <(echo "$after"))"
  "$exe" --headless --level "$level" --practice 55 --record "$work/r" >"$work/out" 2>"$work/err"
  [ $? -eq 2 ] || fail "--practice with --record was accepted"
  "$exe" --headless --level "$level" --practice 53 --user-dir "$work/user" >"$work/out" 2>"$work/err"
  [ $? -eq 2 ] && grep -q -- "--practice: the speed goes in steps of 5 %" "$work/err" \
    || fail "a speed off the notches: $(cat "$work/err")"
  "$exe" --headless --level tutorial_level_beginner --practice 80 --user-dir "$work/user" >"$work/out" 2>"$work/err"
  [ $? -eq 2 ] && grep -q -- "--practice: a lesson is not practised" "$work/err" \
    || fail "a lesson was practised: $(cat "$work/err")"
  ;;
autoplay_judged_by_event_time | pad_judged_by_event_time)
  # Clicks are judged by when they happened: 29 ms off is Perfect and 30 ms Good (the Perfect band
  # is under 30 ms), 124 ms Good and 125 ms Bad (the Good band is under 125 ms), early or late,
  # though the updates that take them come up to 20 ms later. Exactly on an edge, every step gets
  # the same verdict. The same through the mouse, the floors' play keys and their pad buttons.
  inputs=(mouse keys)
  [ "$case_name" = pad_judged_by_event_time ] && inputs=(pad)
  for input in "${inputs[@]}"; do
  for case in 28:perfect -29:perfect 29:perfect 30:good -30:good 31:good 124:good -124:good 125:bad -125:bad 126:bad; do
    delay=${case%%:*}
    verdict=${case##*:}
    keys=()
    [ "$input" = keys ] && keys=(--autoplay-keys)
    [ "$input" = pad ] && keys=(--autoplay-pad)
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
pad_script)
  # A level played with a game pad. The autoplayer presses the floors' pad buttons and wins; the
  # script's own pad, SDL's virtual one, goes the whole way a real pad's presses go: Start pauses,
  # B (Escape on the pause menu) resumes; pulling the pad out pauses (Escape resumes), plugging it
  # in again pauses (B resumes). The play's pad presses are recorded, and its replay wins alike.
  {
    echo "0 wait button_pause 30"
    echo "0 pad start"
    echo "0 wait button_resume 10"
    echo "0 screenshot $work/pad_1_paused.png"
    echo "0 pad b"
    echo "0 wait button_pause 10"
    echo "0 pad disconnect"
    echo "0 wait button_resume 10"
    echo "0 key Escape"
    echo "0 wait button_pause 10"
    echo "0 pad connect"
    echo "0 wait button_resume 10"
    echo "0 pad b"
    echo "0 wait button_pause 10"
    echo "0 screenshot $work/pad_2_playing.png"
    echo "0 wait Watch 400"
    echo "0 quit"
  } >"$work/script"
  timeout 300 "$exe" --headless --level "$level" --autoplay-pad --autoplay --seed 1 --user-dir "$work/user" \
    --record "$work/replay" --script "$work/script" >"$work/out" 2>"$work/err"
  status=$?
  [ $status -eq 0 ] || fail "exit status $status: $(cat "$work/err")"
  played=$(grep '^result: ' "$work/out")
  [[ $played =~ ^result:\ won\ .*perfect\ [1-9][0-9]*\ good\ 0\ bad\ 0\ horrible\ 0 ]] || fail "not a clean win: '$played'"
  [ "$(grep -c 'Game pad connected' "$work/user/LOG.TXT")" -eq 2 ] || fail "the pad was not connected twice"
  grep -q '^pad-floors face$' "$work/replay" || fail "the replay does not name the pad's floors"
  grep -q '^pad [0-9]' "$work/replay" || fail "no pad presses recorded: $(grep -v '^play-random' "$work/replay" | head -20)"
  ! grep -q '^press \|^key ' "$work/replay" || fail "mouse or key presses recorded in a pad play"
  "$exe" --headless --replay "$work/replay" --user-dir "$work/replay-user" >"$work/out" 2>"$work/err" \
    || fail "the replay: exit status $?: $(cat "$work/err")"
  [ "$(grep '^result: ' "$work/out")" = "$played" ] || fail "replayed '$(grep '^result: ' "$work/out")', played '$played'"
  check_pictures pad_1_paused pad_2_playing
  if [ -n "${ZEMBRALA_SCREENSHOT_DIR:-}" ]; then cp "$work"/pad_*.png "$ZEMBRALA_SCREENSHOT_DIR"/; fi
  ;;
pad_settings_script)
  # The play settings show which pad buttons play the floors; a click switches the face buttons
  # for the D-pad, S keeps it for the player, and B on the pad leaves the screen as Escape does.
  make_existing_profile
  {
    title_to_menu
    echo "0 wait button_options 10"
    echo "0 click button_options"
    echo "0 wait button_more 10"
    echo "0 click button_more"
    echo "0 wait pad_floors 10"
    echo "0 click pad_floors"
    echo "0 key S"
    echo "0 screenshot $work/pad_settings.png"
    echo "0 pad b"
    echo "0 wait button_cancel 10"
    echo "0 quit"
  } >"$work/script"
  timeout 120 "$exe" --headless --user-dir "$work/user" --script "$work/script" >"$work/out" 2>"$work/err"
  status=$?
  [ $status -eq 0 ] || fail "exit status $status: $(cat "$work/err")"
  settings=$(find "$work/user" -name PlaySettings.uad | head -n 1)
  [ -n "$settings" ] || fail "no play settings were saved"
  grep -qx 'padFloors dpad' "$settings" || fail "the pad's floors were not kept: $(cat "$settings")"
  check_pictures pad_settings
  if [ -n "${ZEMBRALA_SCREENSHOT_DIR:-}" ]; then cp "$work/pad_settings.png" "$ZEMBRALA_SCREENSHOT_DIR"/; fi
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
  # A player who has played before: the first run made the profile.
  make_existing_profile
  [ "$(ls -d "$work"/user/USR*.TMP | wc -l)" -eq 1 ] || fail "the first run made no single profile"
  {
    echo "# Photographs the front end."
    # The loading screen is photographed as it runs, once its first splash has faded in from black:
    # a moment of a screen that has nothing to wait for, not a delay to get past anything.
    echo "0.3 screenshot $work/loading.png"
    echo "0 wait button_play 30"
    echo "0 screenshot $work/title.png"
    echo "0 click button_play"
    echo "0 wait button_quit"
    echo "0 screenshot $work/menu.png"
    echo "0 quit"
  } >"$work/script"
  "$exe" --headless --user-dir "$work/user" --script "$work/script" >"$work/out" 2>"$work/err"
  status=$?
  [ $status -eq 0 ] || fail "exit status $status: $(cat "$work/err")"
  grep -q "^loaded game_sounds$" "$work/out" || fail "no loading progress on the terminal: $(cat "$work/out")"
  [ "$(ls -d "$work"/user/USR*.TMP | wc -l)" -eq 1 ] || fail "the profile was not kept: $(ls "$work/user")"
  check_pictures loading title menu
  if [ -n "${ZEMBRALA_SCREENSHOT_DIR:-}" ]; then
    cp "$work/loading.png" "$work/title.png" "$work/menu.png" "$ZEMBRALA_SCREENSHOT_DIR"/
  fi
  ;;
trophies_in_play)
  # A perfect autoplayed win of the first story level meets its combo and grade goals: the
  # profile's trophy progress records them for the level, and the trophy room then reveals the
  # first trophy; the room is photographed.
  "$exe" --headless --level ny_midnight_taxi_1 --autoplay --seed 1 --user-dir "$work/user" >"$work/out" 2>"$work/err"
  status=$?
  [ $status -eq 0 ] || fail "exit status $status: $(cat "$work/err")"
  progress=$(ls "$work"/user/USR*.TMP/TrophyProgress.uad 2>/dev/null | head -n 1)
  [ -n "$progress" ] || fail "no TrophyProgress.uad: $(ls -R "$work/user")"
  python3 - "$progress" <<'PY' || fail "the tasks met are not recorded: $(cat "$progress")"
import sys
import xml.etree.ElementTree as ET
root = ET.parse(sys.argv[1]).getroot()
done = {(g.get("name"), t.get("name")) for g in root.iter("TrophyGroup") for t in g.iter("TrophyTask")
        if t.get("complete") == "1"}
sys.exit(0 if ("combo_25", "ny_midnight_taxi_1") in done else 1)
PY
  {
    title_to_menu
    echo "0 wait button_trophy"
    echo "0 click button_trophy"
    # The room fades in from black on a first visit; its button grows in meanwhile.
    echo "0 still MainMenu 10"
    echo "0 screenshot $work/trophy_room.png"
    echo "0 quit"
  } >"$work/script"
  "$exe" --headless --user-dir "$work/user" --script "$work/script" >"$work/out" 2>"$work/err"
  status=$?
  [ $status -eq 0 ] || fail "the trophy room run ended with $status: $(cat "$work/err")"
  python3 "$(dirname "$0")/check_screenshot.py" "$work/trophy_room.png" || fail "trophy_room.png is not a full picture"
  grep -q 'viewed="1"' "$progress" || fail "the revealed trophy is not marked viewed: $(cat "$progress")"
  grep -q 'seenTrophyScreen="1"' "$progress" || fail "the visit is not recorded: $(cat "$progress")"
  if [ -n "${ZEMBRALA_SCREENSHOT_DIR:-}" ]; then
    cp "$work/trophy_room.png" "$ZEMBRALA_SCREENSHOT_DIR"/
  fi
  ;;
first_run_profile)
  # The first run asks for the player: a gender, a typed name (with a letter beyond ASCII) and OK
  # leave exactly one profile of that name and gender, current, and the stand-in "Player" gone.
  {
    echo "0 wait female_new_profile 40"
    echo "0 screenshot $work/first_run_dialog.png"
    echo "0 click female_new_profile"
    echo "0 type Zoë"
    echo "0 screenshot $work/first_run_name.png"
    echo "0 click button_ok"
    echo "0 wait button_play 10"
    echo "0 click button_play"
    echo "0 wait button_change 10"
    echo "0 screenshot $work/first_run_menu.png"
    echo "0 quit"
  } >"$work/script"
  expect_one_profile_after_script "Zoë female current"
  check_pictures first_run_dialog first_run_name first_run_menu
  if [ -n "${ZEMBRALA_SCREENSHOT_DIR:-}" ]; then cp "$work"/first_run_*.png "$ZEMBRALA_SCREENSHOT_DIR"/; fi
  ;;
name_by_letter_grid_script)
  # A name made without a keyboard, as with a pad: the first run's dialog, a gender, then only the
  # keys of the letter grid, a slip taken back with its delete key, and its done key.
  {
    echo "0 wait female_new_profile 40"
    echo "0 click male_new_profile"
    echo "0 wait letter_Z 5"
    for key in Z E N Q delete space 7; do echo "0 click letter_$key"; done
    echo "0 screenshot $work/letter_grid_name.png"
    echo "0 click letter_done"
    echo "0 wait button_play 10"
    echo "0 quit"
  } >"$work/script"
  expect_one_profile_after_script "ZEN 7 male current"
  check_pictures letter_grid_name
  if [ -n "${ZEMBRALA_SCREENSHOT_DIR:-}" ]; then cp "$work"/letter_grid_name.png "$ZEMBRALA_SCREENSHOT_DIR"/; fi
  ;;
profiles_script)
  # On the profile screen: create "Kai", choose the first profile again, then delete "Kai".
  mkdir -p "$work/user"
  printf '0 wait female_new_profile 40\n0 click male_new_profile\n0 type Ann\n0 click button_ok\n0 quit\n' \
    >"$work/first"
  "$exe" --headless --user-dir "$work/user" --script "$work/first" >/dev/null 2>"$work/err" \
    || fail "the first run failed: $(cat "$work/err")"
  {
    title_to_menu
    echo "0 wait button_change 10"
    echo "0 click button_change"
    echo "0 wait New 10"
    echo "0 screenshot $work/profiles_one.png"
    echo "0 click New"
    echo "0 wait male_new_profile 5"
    echo "0 click male_new_profile"
    echo "0 type Kai"
    echo "0 screenshot $work/profiles_new.png"
    echo "0 click button_ok"
    echo "0 wait profile_slot_2 5"
    echo "0 screenshot $work/profiles_two.png"
    echo "0 click profile_slot_1"
    echo "0 click OK"
    echo "0 wait button_change 5"
    echo "0 screenshot $work/profiles_menu.png"
    echo "0 click button_change"
    echo "0 wait New 10"
    echo "0 click profile_slot_2"
    echo "0 click Delete"
    echo "0 wait button_yes 5"
    echo "0 screenshot $work/profiles_delete.png"
    echo "0 click button_yes"
    echo "0 wait New 5"
    echo "0 screenshot $work/profiles_after.png"
    echo "0 click OK"
    echo "0 wait button_change 5"
    echo "0 quit"
  } >"$work/script"
  "$exe" --headless --user-dir "$work/user" --script "$work/script" >"$work/out" 2>"$work/err"
  status=$?
  [ $status -eq 0 ] || fail "exit status $status: $(cat "$work/err")"
  [ "$(ls -d "$work"/user/USR*.TMP | wc -l)" -eq 1 ] || fail "not exactly one profile left: $(ls "$work/user")"
  profile=$(python3 "$(dirname "$0")/read_profile.py" "$work"/user/USR*.TMP) || fail "unreadable profile"
  [ "$profile" = "Ann male current" ] || fail "the profile left is '$profile'"
  check_pictures profiles_one profiles_new profiles_two profiles_menu profiles_delete profiles_after
  if [ -n "${ZEMBRALA_SCREENSHOT_DIR:-}" ]; then cp "$work"/profiles_*.png "$ZEMBRALA_SCREENSHOT_DIR"/; fi
  ;;
options_cancel_script)
  # Options: a volume moved and then cancelled leaves the saved settings as they were, byte for
  # byte. The first run saves them once with OK, so there is a file to compare.
  mkdir -p "$work/user"
  {
    echo "0 wait female_new_profile 40"
    echo "0 click female_new_profile"
    echo "0 type Mo"
    echo "0 click button_ok"
    echo "0 wait button_play 10"
    echo "0 click button_play"
    echo "0 wait button_options 10"
    echo "0 click button_options"
    echo "0 wait button_ok 5"
    echo "0 click button_ok"
    echo "0 quit"
  } >"$work/first"
  "$exe" --headless --user-dir "$work/user" --script "$work/first" >/dev/null 2>"$work/err" \
    || fail "the first run failed: $(cat "$work/err")"
  settings=$(ls "$work"/user/USR*.TMP/MixerSoundManager.uad) || fail "OK saved no settings"
  cp "$settings" "$work/settings-before"
  {
    title_to_menu
    echo "0 wait button_options 10"
    echo "0 click button_options"
    echo "0 wait Music 5"
    echo "0 screenshot $work/options_open.png"
    # The music thumb sits in the middle of its slider; it goes most of the way right.
    echo "0 drag 340 263 440 263"
    echo "0 screenshot $work/options_moved.png"
    echo "0 click button_cancel"
    echo "0 wait button_quit 5"
    echo "0 click button_quit"
    echo "0 wait button_cancel 5"
    echo "0 screenshot $work/options_quit.png"
    echo "0 click button_cancel"
    echo "0 wait button_quit 5"
    echo "0 quit"
  } >"$work/script"
  "$exe" --headless --user-dir "$work/user" --script "$work/script" >"$work/out" 2>"$work/err"
  status=$?
  [ $status -eq 0 ] || fail "exit status $status: $(cat "$work/err")"
  cmp -s "$settings" "$work/settings-before" || fail "Cancel changed the saved settings"
  check_pictures options_open options_moved options_quit
  # The drag did move the music: the two pictures differ.
  ! cmp -s "$work/options_open.png" "$work/options_moved.png" || fail "the drag moved nothing"
  if [ -n "${ZEMBRALA_SCREENSHOT_DIR:-}" ]; then cp "$work"/options_*.png "$ZEMBRALA_SCREENSHOT_DIR"/; fi
  ;;
options_comfort_script)
  # The comfort settings, set with clicks on the options screen, stay set when the player leaves
  # and comes back, and after a restart; the larger text shows in the quit dialog.
  mkdir -p "$work/user"
  {
    echo "0 wait female_new_profile 40"
    echo "0 click female_new_profile"
    echo "0 type Mo"
    echo "0 click button_ok"
    title_to_menu
    echo "0 wait button_quit 10"
    echo "0 click button_quit"
    echo "0 wait button_cancel 5"
    echo "0 screenshot $work/comfort_quit_100.png"
    echo "0 click button_cancel"
    echo "0 wait button_options 5"
    echo "0 click button_options"
    echo "0 wait ReducedFlashing 5"
    echo "0 screenshot $work/comfort_default.png"
    echo "0 click ReducedFlashing"
    echo "0 click ReducedMotion"
    echo "0 click TextSize150"
    # The pointer leaves the controls, so that no hover or cursor stands in the pictures compared.
    echo "0 move 40 40"
    echo "0 screenshot $work/comfort_set.png"
    echo "0 click button_ok"
    echo "0 wait button_options 5"
    echo "0 click button_options"
    echo "0 wait ReducedFlashing 5"
    echo "0 screenshot $work/comfort_back.png"
    echo "0 click button_cancel"
    echo "0 wait button_quit 5"
    echo "0 click button_quit"
    echo "0 wait button_cancel 5"
    echo "0 screenshot $work/comfort_quit_150.png"
    echo "0 click button_cancel"
    echo "0 wait button_quit 5"
    echo "0 quit"
  } >"$work/first"
  timeout 100 "$exe" --headless --user-dir "$work/user" --script "$work/first" >"$work/out" 2>"$work/err" \
    || fail "the first run failed: $(cat "$work/err")"
  settings=$(ls "$work"/user/USR*.TMP/ComfortSettings.uad) || fail "OK saved no comfort settings"
  for line in "reducedFlashing 1" "reducedMotion 1" "textSize 150"; do
    grep -qx "$line" "$settings" || fail "the comfort settings lack '$line': $(cat "$settings")"
  done
  {
    title_to_menu
    echo "0 wait button_options 10"
    echo "0 click button_options"
    echo "0 wait ReducedFlashing 5"
    echo "0 screenshot $work/comfort_restart.png"
    echo "0 click button_cancel"
    echo "0 wait button_quit 5"
    echo "0 quit"
  } >"$work/script"
  timeout 100 "$exe" --headless --user-dir "$work/user" --script "$work/script" >"$work/out" 2>"$work/err" \
    || fail "the second run failed: $(cat "$work/err")"
  # Copied before the comparisons, so that a failed one can be looked at.
  if [ -n "${ZEMBRALA_SCREENSHOT_DIR:-}" ]; then cp "$work"/comfort_*.png "$ZEMBRALA_SCREENSHOT_DIR"/; fi
  check_pictures comfort_default comfort_set comfort_back comfort_restart comfort_quit_100 comfort_quit_150
  # The comfort controls: the three clicks changed them, and they look the same after OK and
  # coming back, and after the restart.
  region="200 315 600 420"
  here=$(dirname "$0")
  # shellcheck disable=SC2086
  {
    python3 "$here/same_region.py" "$work/comfort_default.png" "$work/comfort_set.png" $region --differ \
      || fail "the clicks changed nothing on the options screen"
    python3 "$here/same_region.py" "$work/comfort_set.png" "$work/comfort_back.png" $region \
      || fail "the options came back with other comfort settings"
    python3 "$here/same_region.py" "$work/comfort_set.png" "$work/comfort_restart.png" $region \
      || fail "the comfort settings were not kept over a restart"
    python3 "$here/same_region.py" "$work/comfort_quit_100.png" "$work/comfort_quit_150.png" 220 250 580 330 \
      --differ || fail "the quit question did not grow at 150 %"
  }
  ;;
flash_measurement)
  # Reduced flashing: while the brightest city (Miami, by mean luminance at its highest light
  # level) plays with autoplay keeping the crowd's health high, no region of an 8 x 6 grid over
  # the screen flashes more than three times in any second. The program writes the regions' mean
  # luminance for every frame it draws (60 a second of game time asked; one per update pair, 50,
  # shown); flash_count.py counts the swings.
  here=$(dirname "$0")
  # First the count itself: a region switched at 5 Hz flashes five times a second and is caught,
  # one switched at 2 Hz passes.
  for hertz in 5 2; do
    awk -v hz=$hertz 'BEGIN { print "# grid 2 1 800 600"
      for (i = 0; i < 250; i++) { t = i / 50; on = (int(t * hz * 2) % 2 == 0) ? 0.8 : 0.1
        printf "%.2f %.2f 0.30\n", 1000 + t, on } }' >"$work/grid_$hertz.txt"
  done
  python3 "$here/flash_count.py" "$work/grid_5.txt" 0 5 3 --expect-more >/dev/null \
    || fail "the count missed a region flashing five times a second"
  python3 "$here/flash_count.py" "$work/grid_2.txt" 0 5 3 >/dev/null \
    || fail "the count saw too many flashes in a region flashing twice a second"
  mkdir -p "$work/user"
  timeout 60 "$exe" --headless --user-dir "$work/user" --level mia_coral_nights_4 --quit-after 1 >/dev/null 2>"$work/err" \
    || fail "the first run failed: $(cat "$work/err")"
  profile=$(ls -d "$work"/user/USR*.TMP) || fail "the first run made no profile"
  printf 'reducedFlashing 1\nreducedMotion 0\ntextSize 100\n' >"$profile/ComfortSettings.uad"
  ZEMBRALA_LUMINANCE_GRID="$work/grid.txt" timeout 200 "$exe" --headless --frame-rate 60 --user-dir "$work/user" \
    --level mia_coral_nights_4 --autoplay --seed 1 --quit-after 40 >"$work/out" 2>"$work/err" \
    || fail "the level run failed: $(cat "$work/err")"
  grep -q "Comfort: reduced flashing on" "$work/user/LOG.TXT" || fail "the level ran without reduced flashing"
  # From 25 s on the crowd's health stands at the top: every light layer is on.
  python3 "$here/flash_count.py" "$work/grid.txt" 25 40 3 || fail "too many flashes with reduced flashing on"
  ;;
menu_screens_script)
  # The high scores (city tour and free play) and the three credits pages, photographed.
  mkdir -p "$work/user"
  echo "0 quit" >"$work/first"
  "$exe" --headless --user-dir "$work/user" --script "$work/first" >/dev/null 2>"$work/err" \
    || fail "the first run failed: $(cat "$work/err")"
  {
    echo "<highscorestable>"
    printf '\t<score name="Zoë" score="48210" time="1700000300" grade="4" />\n'
    printf '\t<score name="Łucja" score="39150" time="1700000200" grade="3" />\n'
    printf '\t<score name="Ağrı" score="27400" time="1700000100" grade="1" />\n'
    echo "</highscorestable>"
  } >"$work/user/Normal.uhst"
  {
    echo "<highscorestable>"
    printf '\t<score name="Kai" score="9120" time="1700000300" song="song_midnight_taxi" />\n'
    echo "</highscorestable>"
  } >"$work/user/freeplay.easy.uhst"
  {
    title_to_menu
    echo "0 wait button_high_scores 10"
    echo "0 click button_high_scores"
    echo "0 wait FreePlayButton 5"
    echo "0 screenshot $work/screens_hiscores_city.png"
    echo "0 click FreePlayButton"
    echo "0 screenshot $work/screens_hiscores_freeplay.png"
    echo "0 click button_menu"
    echo "0 wait button_credits 5"
    echo "0 click button_credits"
    echo "0 wait Next 5"
    echo "0 screenshot $work/screens_credits_1.png"
    echo "0 click Next"
    echo "0 screenshot $work/screens_credits_2.png"
    echo "0 click Next"
    echo "0 screenshot $work/screens_credits_3.png"
    echo "0 click button_menu"
    echo "0 wait button_credits 5"
    echo "0 quit"
  } >"$work/script"
  "$exe" --headless --user-dir "$work/user" --script "$work/script" >"$work/out" 2>"$work/err"
  status=$?
  [ $status -eq 0 ] || fail "exit status $status: $(cat "$work/err")"
  for shot in hiscores_city hiscores_freeplay credits_1 credits_2 credits_3; do
    python3 "$(dirname "$0")/check_screenshot.py" "$work/screens_$shot.png" || fail "$shot.png is not a full picture"
  done
  ! cmp -s "$work/screens_credits_1.png" "$work/screens_credits_2.png" || fail "Next did not turn the page"
  if [ -n "${ZEMBRALA_SCREENSHOT_DIR:-}" ]; then cp "$work"/screens_*.png "$ZEMBRALA_SCREENSHOT_DIR"/; fi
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
editor_script)
  # The beat editor end to end: a script adds two beats, erases one and saves; the line lands in
  # the user data folder and the next play of the level plays it, one beat more.
  line_name=ny_midnight_taxi_1_bl
  "$exe" --headless --level ny_midnight_taxi_1 --autoplay --seed 1 --user-dir "$work/plain" >"$work/out" 2>"$work/err"
  [[ $(grep '^result: ' "$work/out") =~ perfect\ ([0-9]+)\  ]] || fail "no result before editing: $(cat "$work/out" "$work/err")"
  before=${BASH_REMATCH[1]}
  {
    echo "0 wait EditSave 30"
    echo "0 click EditPause"
    echo "0 click EditSelectColor0"
    echo "0 click EditStep13"
    echo "0 click EditStep15"
    echo "0 click EditSelectTypeNone"
    echo "0 click EditStep12"
    echo "0 move 300 120"
    echo "0 screenshot $work/editor.png"
    echo "0 click EditSave"
    echo "0 screenshot $work/editor_saved.png"
    echo "0 quit"
  } >"$work/script"
  "$exe" --headless --user-dir "$work/user" --edit ny_midnight_taxi_1 --script "$work/script" >"$work/out" 2>"$work/err"
  status=$?
  [ $status -eq 0 ] || fail "editor: exit status $status: $(cat "$work/err")"
  saved="$work/user/config/beatlines/$line_name.xml"
  [ -f "$saved" ] || fail "no saved line in $work/user/config/beatlines: $(ls -R "$work/user")"
  grep -q '<beat num="13" type="plain" color="0"/>' "$saved" || fail "the added beat is not saved: $(head -8 "$saved")"
  grep -q '<beat num="15" type="plain" color="0"/>' "$saved" || fail "the second added beat is not saved"
  ! grep -q '<beat num="12"' "$saved" || fail "the erased beat is still saved"
  check_pictures editor editor_saved
  "$exe" --headless --level ny_midnight_taxi_1 --autoplay --seed 1 --user-dir "$work/user" >"$work/out" 2>"$work/err"
  [[ $(grep '^result: ' "$work/out") =~ perfect\ ([0-9]+)\  ]] || fail "no result after editing: $(cat "$work/out" "$work/err")"
  [ "${BASH_REMATCH[1]}" -eq $((before + 1)) ] || fail "the edited line was not played: $before beats before, ${BASH_REMATCH[1]} after"
  if [ -n "${ZEMBRALA_SCREENSHOT_DIR:-}" ]; then cp "$work/editor.png" "$work/editor_saved.png" "$ZEMBRALA_SCREENSHOT_DIR"/; fi
  ;;
editor_failed_save)
  # A save that cannot be written (a plain file where the folder should be) says which file, and
  # the editor stays with the changes: leaving asks whether to save them.
  mkdir -p "$work/user"
  echo x >"$work/user/config"
  {
    echo "0 wait EditSave 30"
    echo "0 click EditPause"
    echo "0 click EditStep13"
    echo "0 click EditSave"
    echo "0 click EditMenu"
    echo "0 wait EditConfirmNo 5"
    echo "0 screenshot $work/editor_confirm.png"
    echo "0 click EditConfirmCancel"
    echo "0 wait EditSave 5"
    echo "0 quit"
  } >"$work/script"
  "$exe" --headless --user-dir "$work/user" --edit ny_midnight_taxi_1 --script "$work/script" >"$work/out" 2>"$work/err"
  status=$?
  [ $status -eq 0 ] || fail "editor: exit status $status: $(cat "$work/err")"
  grep -q "could not be saved to $work/user/config/beatlines/ny_midnight_taxi_1_bl.xml" "$work/user/LOG.TXT" \
    || fail "the failed save does not name the file"
  python3 "$(dirname "$0")/check_screenshot.py" "$work/editor_confirm.png" || fail "editor_confirm.png is not a full picture"
  ;;
unknown_edit_level)
  "$exe" --headless --user-dir "$work/user" --edit no_such_level >"$work/out" 2>"$work/err"
  status=$?
  [ $status -eq 1 ] || fail "exit status $status"
  grep -q "no_such_level" "$work/err" || fail "the error does not name the level: $(cat "$work/err")"
  ;;
practice_script)
  # Practice through the screens, as a careless player would: free play's PRACTICE opens the
  # set-up (clicked twice: one set-up), the notches change the pace and the bars, START clicked
  # twice starts one practice, whose loops show their hit-error graph; the pause menu opens the
  # set-up again and Escape comes back; the story's intro and its level selection offer it too.
  # Nothing of it is recorded.
  make_existing_profile
  write_progress "${FIRST_WIN[@]}"
  before=$(recorded_plays)
  {
    title_to_menu
    echo "0 wait button_play_freeplay_mode 10"
    echo "0 click button_play_freeplay_mode"
    echo "0 wait MenuButton 10"
    echo "0 click tapes/song_midnight_taxi"
    echo "0 wait PracticeButton 2"
    echo "0 screenshot $work/practice_1_free_select.png"
    echo "0 click PracticeButton"
    echo "0 click 704 440"
    echo "0 wait practice_start 5"
    for _ in 1 2 3 4 5 6 7; do echo "0 click practice_speed_up"; done
    echo "0 click practice_first_up"
    echo "0 click practice_first_up"
    echo "0 click practice_last_down"
    echo "0 screenshot $work/practice_2_setup.png"
    echo "0 key Escape"
    echo "0 wait PracticeButton 5"
    echo "0 click PracticeButton"
    echo "0 wait practice_start 5"
    echo "0 click practice_first_up"
    echo "0 click practice_last_down"
    echo "0 click practice_speed_down"
    echo "0 click practice_speed_down"
    echo "0 click practice_start"
    echo "0 click 520 472"
    echo "0 wait button_pause 30"
    echo "0 wait practice_graph 120"
    echo "0 screenshot $work/practice_3_loop_graph.png"
    echo "0 key Escape"
    echo "0 wait button_practice 10"
    echo "0 screenshot $work/practice_4_pause.png"
    echo "0 click button_practice"
    echo "0 wait practice_start 5"
    echo "0 screenshot $work/practice_5_setup_from_pause.png"
    echo "0 key Escape"
    echo "0 wait button_resume 5"
    echo "0 click button_resume"
    echo "0 wait button_pause 10"
    echo "0 key Escape"
    echo "0 wait button_menu 10"
    echo "0 click button_menu"
    echo "0 wait button_ok 10"
    echo "0 click button_ok"
    echo "0 wait button_play_city_mode 10"
    echo "0 click button_play_city_mode"
    echo "0 wait NewYork/dancer_1 10"
    echo "0 click NewYork/dancer_1"
    echo "0 wait podium_2_playbutton 10"
    echo "0 click podium_2_playbutton"
    echo "0 wait button_practice 10"
    echo "0 screenshot $work/practice_6_intro.png"
    echo "0 click button_practice"
    echo "0 wait practice_start 5"
    echo "0 click practice_back"
    echo "0 wait button_play 5"
    echo "0 click button_back"
    echo "0 wait podium_1_playbutton 10"
    echo "0 click button_practice"
    echo "0 screenshot $work/practice_7_levels_practising.png"
    echo "0 click podium_1_playbutton"
    echo "0 wait practice_start 5"
    echo "0 key Return"
    echo "0 wait button_pause 30"
    echo "0 wait practice_graph 400"
    echo "0 quit"
  } >"$work/script"
  timeout 300 "$exe" --headless --autoplay --seed 1 --user-dir "$work/user" --script "$work/script" \
    >"$work/out" 2>"$work/err"
  status=$?
  [ $status -eq 0 ] || fail "exit status $status: $(cat "$work/err")"
  ! grep -q '^result: ' "$work/out" || fail "a practice ended as a play: $(cat "$work/out")"
  grep -q '^Practice at 90 %: bars 2 to ' "$work/user/LOG.TXT" || fail "the set-up's plan was not played"
  [ "$(grep -c '^Practice at ' "$work/user/LOG.TXT")" -eq 2 ] || fail "not two practices started"
  grep -q '^Practice at 100 %: bars 1 to ' "$work/user/LOG.TXT" || fail "the story level was not practised"
  grep -q '^practice: loop 1 hits [1-9][0-9]* missed 0 mean-offset 0.0 spread 0.0$' "$work/out" \
    || fail "no clean loop: $(cat "$work/out")"
  after=$(recorded_plays)
  [ "$before" = "$after" ] || fail "a practice was recorded: $(diff <(echo "$before") <(echo "$after"))"
  grep -q 'score="100"' <<<"$after" || fail "the won level's record is not where it is looked for: $after"
  check_pictures practice_1_free_select practice_2_setup practice_3_loop_graph practice_4_pause \
    practice_5_setup_from_pause practice_6_intro practice_7_levels_practising
  if [ -n "${ZEMBRALA_SCREENSHOT_DIR:-}" ]; then cp "$work"/practice_*.png "$ZEMBRALA_SCREENSHOT_DIR"/; fi
  ;;
story_script)
  # The city tour end to end: the menu, New York, the second podium (the first while the beginner
  # tutorial waits in front of it), the intro, the level played by the autoplayer, the results, the
  # celebrations of the trophies the win completed, and Continue back to the level selection,
  # which must have unlocked the level after the one played. The player has won the first level,
  # which opened the second.
  make_existing_profile
  write_progress "${FIRST_WIN[@]}"
  {
    title_to_menu
    echo "0 wait button_play_city_mode 10"
    echo "0 click button_play_city_mode"
    echo "0 wait NewYork/dancer_1 10"
    echo "0 screenshot $work/story_1_stages.png"
    echo "0 click NewYork/dancer_1"
    echo "0 wait podium_2_playbutton 10"
    echo "0 screenshot $work/story_2_levels.png"
    echo "0 click podium_2_playbutton"
    echo "0 wait button_play 10"
    echo "0 screenshot $work/story_3_intro.png"
    echo "0 click button_play"
    echo "0 wait text_duration_number 10"
    echo "0 screenshot $work/story_4_playing.png"
    echo "0 wait Continue 400"
    # Times are game seconds from the start: the results have revealed everything by then.
    echo "0 screenshot $work/story_5_results.png"
    echo "0 click Continue"
    # A perfect win of this level completes two trophies: a celebration each.
    echo "0 wait title_sweet 10"
    echo "0 screenshot $work/story_6_celebration.png"
    echo "0 click Continue"
    echo "0 wait title_sweet 10"
    echo "0 click Continue"
    echo "0 wait podium_2/sparkle 10"
    echo "0 screenshot $work/story_7_completion.png"
    echo "0 screenshot $work/story_8_levels_after.png"
    echo "0 quit"
  } >"$work/script"
  "$exe" --headless --autoplay --seed 1 --user-dir "$work/user" --script "$work/script" >"$work/out" 2>"$work/err"
  status=$?
  [ $status -eq 0 ] || fail "exit status $status: $(cat "$work/err")"
  grep -q "^result: won " "$work/out" || fail "the level was not won: $(cat "$work/out")"
  profile=$(ls -d "$work"/user/USR*.TMP | head -1)
  grep -q '<level name="ny_neon_avenue_1" completed="1"' "$profile/LevelProgress.uad" \
    || fail "the played level is not completed: $(cat "$profile/LevelProgress.uad")"
  grep -q '<level name="ny_rooftop_fever_1" completed="0" .* unlocked="1"' "$profile/LevelProgress.uad" \
    || fail "the level after the one played is not unlocked: $(cat "$profile/LevelProgress.uad")"
  grep -q "Starting level\|\*\*\* GameMode::Setup" "$work/user/LOG.TXT" || fail "no game was set up"
  check_pictures story_1_stages story_2_levels story_3_intro story_4_playing story_5_results story_6_celebration story_7_completion story_8_levels_after
  if [ -n "${ZEMBRALA_SCREENSHOT_DIR:-}" ]; then cp "$work"/story_*.png "$ZEMBRALA_SCREENSHOT_DIR"/; fi
  ;;
lose_script)
  # A level nobody plays is lost: the lose screen, then Try again starts the same level anew. The
  # player has won the first level, which opened the second.
  make_existing_profile
  write_progress "${FIRST_WIN[@]}"
  {
    title_to_menu
    echo "0 wait button_play_city_mode 10"
    echo "0 click button_play_city_mode"
    echo "0 wait NewYork/dancer_1 10"
    echo "0 click NewYork/dancer_1"
    echo "0 wait podium_2_playbutton 10"
    echo "0 click podium_2_playbutton"
    echo "0 wait button_play 10"
    echo "0 click button_play"
    echo "0 wait TryAgain 400"
    # Game seconds from the start: the lose screen has slid in by then.
    echo "0 screenshot $work/lose_1_screen.png"
    echo "0 click TryAgain"
    echo "0 wait button_play 10"
    echo "0 screenshot $work/lose_2_intro_again.png"
    echo "0 click button_play"
    echo "0 wait text_duration_number 10"
    echo "0 screenshot $work/lose_3_playing_again.png"
    # Escape twice pauses once: one menu over the game; Resume closes it and the level goes on.
    echo "0 key escape"
    echo "0 key escape"
    echo "0 wait button_resume 5"
    echo "0 screenshot $work/lose_4_pause.png"
    echo "0 click button_resume"
    echo "0 wait button_pause 5"
    echo "0 quit"
  } >"$work/script"
  "$exe" --headless --seed 1 --user-dir "$work/user" --script "$work/script" >"$work/out" 2>"$work/err"
  status=$?
  [ $status -eq 0 ] || fail "exit status $status: $(cat "$work/err")"
  grep -q "^result: lost " "$work/out" || fail "the level was not lost: $(cat "$work/out")"
  [ "$(grep -c '\*\*\* GameMode::Setup' "$work/user/LOG.TXT")" -eq 2 ] || fail "Try again did not start the level anew"
  depths=$(sed -n 's/^\*\*\* Modes on stack: \([0-9]*\).*/\1/p' "$work/user/LOG.TXT" | tail -3 | tr '\n' ' ')
  [ "$depths" = "1 2 1 " ] || fail "the pause did not open one menu and close it: $depths"
  check_pictures lose_1_screen lose_2_intro_again lose_3_playing_again lose_4_pause
  if [ -n "${ZEMBRALA_SCREENSHOT_DIR:-}" ]; then cp "$work"/lose_*.png "$ZEMBRALA_SCREENSHOT_DIR"/; fi
  ;;
free_play_script)
  # Two free-play rounds in a row: the mode stack is as deep after the second as after the first.
  # Free play offers the songs of the story levels won: here the first two.
  make_existing_profile
  write_progress '<unlockedSong name="song_midnight_taxi"/>' '<unlockedSong name="song_neon_avenue"/>'
  {
    title_to_menu
    echo "0 wait button_play_freeplay_mode 10"
    echo "0 click button_play_freeplay_mode"
    echo "0 wait MenuButton 10"
    echo "0 click tapes/song_midnight_taxi"
    echo "0 wait PlayButton 2"
    echo "0 screenshot $work/free_1_select.png"
    echo "0 click PlayButton"
    echo "0 wait Continue 400"
    # Game seconds from the start, after each round's song and the reveal of its results.
    echo "0 screenshot $work/free_2_results.png"
    echo "0 click Continue"
    echo "0 wait MenuButton 10"
    echo "0 click tapes/song_neon_avenue"
    echo "0 wait PlayButton 2"
    echo "0 click PlayButton"
    echo "0 wait Continue 400"
    echo "0 screenshot $work/free_3_results.png"
    echo "0 click Continue"
    echo "0 wait MenuButton 10"
    echo "0 screenshot $work/free_4_select_again.png"
    echo "0 quit"
  } >"$work/script"
  "$exe" --headless --autoplay --seed 1 --user-dir "$work/user" --script "$work/script" >"$work/out" 2>"$work/err"
  status=$?
  [ $status -eq 0 ] || fail "exit status $status: $(cat "$work/err")"
  [ "$(grep -c '^result: won ' "$work/out")" -eq 2 ] || fail "not two rounds won: $(cat "$work/out")"
  # The stack's depth after every change, from the log: the deepest it gets in the second round is
  # no deeper than in the first, and never more than a game, its results and a fade.
  depths=$(sed -n 's/^\*\*\* Modes on stack: \([0-9]*\).*/\1/p' "$work/user/LOG.TXT")
  deepest=$(echo "$depths" | sort -n | tail -1)
  [ -n "$deepest" ] && [ "$deepest" -le 3 ] || fail "the mode stack grew to $deepest: $(echo $depths)"
  [ "$(echo "$depths" | tail -1)" -le 2 ] || fail "the stack ended $(echo "$depths" | tail -1) deep"
  check_pictures free_1_select free_2_results free_3_results free_4_select_again
  if [ -n "${ZEMBRALA_SCREENSHOT_DIR:-}" ]; then cp "$work"/free_*.png "$ZEMBRALA_SCREENSHOT_DIR"/; fi
  ;;
screenshot)
  # The board as the player sees it, saved when the run ends; both canvases.
  for canvas in "" "-no3d"; do
    "$(dirname "$0")/with_xvfb.sh" "$exe" --user-dir "$work/user" --level "$level" --autoplay \
      --quit-after 6 --screenshot "$work/shot$canvas.png" $canvas >"$work/out" 2>"$work/err"
    status=$?
    [ $status -eq 0 ] || fail "exit status $status ($canvas): $(cat "$work/err")"
    [ "$(head -c 8 "$work/shot$canvas.png" | od -An -tx1 | tr -d ' ')" = 89504e470d0a1a0a ] \
      || fail "no PNG was written ($canvas)"
    [ "$(stat -c %s "$work/shot$canvas.png")" -gt 20000 ] || fail "the screenshot is nearly empty ($canvas)"
  done
  if [ -n "${ZEMBRALA_SCREENSHOT_DIR:-}" ]; then cp "$work"/shot*.png "$ZEMBRALA_SCREENSHOT_DIR"/; fi
  ;;
tutorial_autoplay)
  # The beginner lesson from the command line, played by the autoplayer: the script reads each
  # pop-up (photographing it) and closes it with OK. The lesson ends completed in the profile and
  # leads on to the first story level: its intro, then its board with the title.
  data="$(dirname "$exe")/data"
  items=$(grep -c '<item ' "$data/beginner_tutorial.xml")
  [ "$items" -ge 8 ] || fail "the beginner lesson has only $items items"
  {
    for i in $(seq 1 "$items"); do
      echo "0 wait button_ok 120"
      echo "0 screenshot $work/popup_$i.png"
      echo "0 click button_ok"
    done
    # The story level opens with its intro; its Play starts the board.
    title_to_menu
    echo "0 wait Title 30"
    echo "0 wait text_duration_number 10"
    echo "0 screenshot $work/first_level.png"
    echo "0 quit"
  } >"$work/script"
  "$exe" --headless --level tutorial_level_beginner --autoplay --seed 1 --user-dir "$work/user" \
    --script "$work/script" >"$work/out" 2>"$work/err"
  status=$?
  [ $status -eq 0 ] || fail "exit status $status: $(cat "$work/err")"
  grep -q "^Tutorial tutorial_level_beginner completed$" "$work/user/LOG.TXT" || fail "the tutorial did not end"
  grep -q '<tutorial name="tutorial_level_beginner" completed="1"' "$work"/user/USR*.TMP/LevelProgress.uad \
    || fail "the tutorial is not completed in the profile: $(cat "$work"/user/USR*.TMP/LevelProgress.uad)"
  grep -q "^Song song_midnight_taxi: " "$work/user/LOG.TXT" || fail "the first story level did not follow"
  # The lesson points the arrow every way: up, left, down and right.
  for direction in 0 1 2 3; do
    grep -q "^Tutorial arrow $direction at " "$work/user/LOG.TXT" || fail "no arrow of direction $direction"
  done
  for i in $(seq 1 "$items"); do
    python3 "$(dirname "$0")/check_screenshot.py" "$work/popup_$i.png" || fail "popup_$i.png is not a full picture"
  done
  if [ -n "${ZEMBRALA_SCREENSHOT_DIR:-}" ]; then cp "$work"/popup_*.png "$ZEMBRALA_SCREENSHOT_DIR"/; fi
  ;;
tutorial_from_menu)
  # Started with the menu's "LEARN TO PLAY", the lesson ends back in the menu, completed.
  make_existing_profile
  items=$(grep -c '<item ' "$(dirname "$exe")/data/beginner_tutorial.xml")
  {
    title_to_menu
    echo "0 wait button_quit 10"
    echo "0 click button_play_tutorial"
    for i in $(seq 1 "$items"); do
      echo "0 wait button_ok 120"
      echo "0 click button_ok"
    done
    echo "0 wait button_quit 30"
    echo "0 quit"
  } >"$work/script"
  "$exe" --headless --autoplay --seed 1 --user-dir "$work/user" --script "$work/script" >"$work/out" 2>"$work/err"
  status=$?
  [ $status -eq 0 ] || fail "exit status $status: $(cat "$work/err")"
  grep -q '<tutorial name="tutorial_level_beginner" completed="1"' "$work"/user/USR*.TMP/LevelProgress.uad \
    || fail "the tutorial is not completed in the profile"
  ! grep -q "^Song song_midnight_taxi: " "$work/user/LOG.TXT" || fail "a story level followed the menu's tutorial"
  ;;
tutorial_cheat_finish)
  # With cheating on (C, in a -cheat run), W finishes the tutorial as its last pop-up would.
  {
    echo "0 wait gameboard 10"
    echo "0 key C"
    echo "0 key W"
    # The story level opens with its intro; its Play starts the board.
    title_to_menu
    echo "0 wait Title 30"
    echo "0 wait text_duration_number 10"
    echo "0 screenshot $work/first_level.png"
    echo "0 quit"
  } >"$work/script"
  "$exe" --headless --level tutorial_level_beginner --autoplay --seed 1 --user-dir "$work/user" \
    --script "$work/script" -cheat >"$work/out" 2>"$work/err"
  status=$?
  [ $status -eq 0 ] || fail "exit status $status: $(cat "$work/err")"
  grep -q '<tutorial name="tutorial_level_beginner" completed="1"' "$work"/user/USR*.TMP/LevelProgress.uad \
    || fail "the tutorial is not completed in the profile"
  ! grep -q "^Tutorial arrow " "$work/user/LOG.TXT" || fail "a pop-up opened before the cheat"
  ;;
keys_in_play_script)
  # Without -cheat the cheat keys do nothing; F6 throws away every texture; F8 opens the beat
  # editor on the level and throws away nothing.
  {
    echo "0 wait gameboard 10"
    echo "0 key C"
    echo "0 key W"
    echo "0 key F6"
    echo "0 key F8"
    echo "0 wait EditSave 30"
    echo "0 quit"
  } >"$work/script"
  "$exe" --headless --level ny_midnight_taxi_1 --seed 1 --user-dir "$work/user" --script "$work/script" \
    >"$work/out" 2>"$work/err"
  status=$?
  [ $status -eq 0 ] || fail "exit status $status: $(cat "$work/err")"
  ! grep -q '^result: ' "$work/out" || fail "the level ended: $(grep '^result: ' "$work/out")"
  drops=$(grep -c '^Invalidating all textures\.$' "$work/user/LOG.TXT")
  [ "$drops" -eq 1 ] || fail "the textures were thrown away $drops times, not once (by F6)"
  ;;
locked_levels_script)
  # A new player: of the city map only New York's stage is open, and of its podiums only the
  # first. The locked stage's dancer and the locked podium's play button and cassette are clicked
  # where they stand (a click by name would wait for them to be enabled) and do nothing; the first
  # podium starts the game (its lesson first).
  make_existing_profile
  {
    title_to_menu
    echo "0 wait button_play_city_mode 10"
    echo "0 click button_play_city_mode"
    echo "0 wait NewYork/dancer_1 10"
    echo "0 screenshot $work/locks_1_stages.png"
    # Los Angeles' first dancer: stage 2.
    echo "0 click 258 426"
    echo "0 click NewYork/dancer_1"
    echo "0 wait podium_1_playbutton 10"
    echo "0 screenshot $work/locks_2_levels.png"
    # The second podium's play button, then its closed cassette.
    echo "0 click 400 490"
    echo "0 click 400 310"
    echo "0 click podium_1_playbutton"
    echo "0 wait button_pause 20"
    echo "0 quit"
  } >"$work/script"
  "$exe" --headless --seed 1 --user-dir "$work/user" --script "$work/script" >"$work/out" 2>"$work/err"
  status=$?
  [ $status -eq 0 ] || fail "exit status $status: $(cat "$work/err")"
  grep -q "^Level selection of stage 1" "$work/user/LOG.TXT" || fail "New York's levels were not shown"
  ! grep -q "^Level selection of stage 2" "$work/user/LOG.TXT" || fail "the locked stage 2 opened"
  grep -q "^The beginner tutorial is played before ny_midnight_taxi_1" "$work/user/LOG.TXT" \
    || fail "the first podium did not start the game's first level"
  ! grep -q "^Song song_neon_avenue" "$work/user/LOG.TXT" || fail "the locked second podium started its level"
  check_pictures locks_1_stages locks_2_levels
  if [ -n "${ZEMBRALA_SCREENSHOT_DIR:-}" ]; then cp "$work"/locks_*.png "$ZEMBRALA_SCREENSHOT_DIR"/; fi
  ;;
locked_free_play_script)
  # A new player has won no story level, so free play has no song to offer: every tape stays in
  # its case, and a click on one leaves Play disabled.
  make_existing_profile
  {
    title_to_menu
    echo "0 wait button_play_freeplay_mode 10"
    echo "0 click button_play_freeplay_mode"
    echo "0 wait MenuButton 10"
    echo "0 click tapes/song_midnight_taxi"
    echo "0 screenshot $work/locks_3_free_play.png"
    echo "0 quit"
  } >"$work/script"
  "$exe" --headless --seed 1 --user-dir "$work/user" --script "$work/script" >"$work/out" 2>"$work/err"
  status=$?
  [ $status -eq 0 ] || fail "exit status $status: $(cat "$work/err")"
  grep -q "^Free play offers 0 of its [1-9][0-9]* songs" "$work/user/LOG.TXT" || fail "free play offered songs"
  check_pictures locks_3_free_play
  if [ -n "${ZEMBRALA_SCREENSHOT_DIR:-}" ]; then cp "$work"/locks_*.png "$ZEMBRALA_SCREENSHOT_DIR"/; fi
  ;;
name_taken_script)
  # The first run's name dialog with the stand-in profile's own name typed: OK stays grey and the
  # warning says why.
  {
    echo "0 wait female_new_profile 40"
    echo "0 click female_new_profile"
    echo "0 wait name 5"
    echo "0 type Player"
    echo "0 wait text_name_taken 5"
    echo "0 screenshot $work/name_taken.png"
    echo "0 quit"
  } >"$work/script"
  "$exe" --headless --seed 1 --user-dir "$work/user" --script "$work/script" >"$work/out" 2>"$work/err"
  status=$?
  [ $status -eq 0 ] || fail "exit status $status: $(cat "$work/err")"
  check_pictures name_taken
  if [ -n "${ZEMBRALA_SCREENSHOT_DIR:-}" ]; then cp "$work"/name_taken.png "$ZEMBRALA_SCREENSHOT_DIR"/; fi
  ;;
options_timing_script)
  # OPTIONS, then TIMING... opens the play settings over the options, from the main menu and from
  # the pause menu of a level (the lesson started from the menu, its first two pop-ups closed). The
  # screens below keep drawing with the fonts they were made with.
  make_existing_profile
  {
    title_to_menu
    echo "0 wait button_options 10"
    echo "0 click button_options"
    echo "0 wait button_more 10"
    echo "0 click button_more"
    echo "0 wait play_settings_panel 10"
    echo "0 screenshot $work/timing_from_menu.png"
    echo "0 key Escape"
    echo "0 wait button_cancel 10"
    echo "0 screenshot $work/timing_back_to_options.png"
    echo "0 click button_cancel"
    echo "0 wait button_play_tutorial 10"
    echo "0 click button_play_tutorial"
    echo "0 wait button_ok 60"
    echo "0 click button_ok"
    echo "0 wait button_ok 60"
    echo "0 click button_ok"
    echo "0 wait button_pause 30"
    echo "0 click button_pause"
    echo "0 wait button_resume 10"
    echo "0 click button_options"
    echo "0 wait button_more 10"
    echo "0 click button_more"
    echo "0 wait play_settings_panel 10"
    echo "0 screenshot $work/timing_from_pause.png"
    echo "0 key Escape"
    echo "0 wait button_cancel 10"
    echo "0 quit"
  } >"$work/script"
  timeout 120 "$exe" --headless --user-dir "$work/user" --script "$work/script" >"$work/out" 2>"$work/err"
  status=$?
  [ $status -eq 0 ] || fail "exit status $status: $(cat "$work/err")"
  ! grep -q "^reload of existing resource: font_ui$" "$work/user/LOG.TXT" || fail "the shared fonts were loaded again"
  check_pictures timing_from_menu timing_back_to_options timing_from_pause
  if [ -n "${ZEMBRALA_SCREENSHOT_DIR:-}" ]; then cp "$work"/timing_*.png "$ZEMBRALA_SCREENSHOT_DIR"/; fi
  ;;
play_options_audio_buffer_script)
  # The audio buffer on the play settings screen, from OPTIONS: a click steps Auto to 256 frames;
  # Escape, Cancel on the options and back again, and the screen shows the choice kept; two clicks
  # in a row step twice. The choice is in the profile's sound settings (bytes 20 to 23).
  make_existing_profile
  {
    title_to_menu
    echo "0 wait button_options 10"
    echo "0 click button_options"
    echo "0 wait button_more 10"
    echo "0 click button_more"
    echo "0 wait audio_buffer 10"
    echo "0 click audio_buffer"
    echo "0 key Escape"
    echo "0 wait button_cancel 10"
    echo "0 click button_cancel"
    echo "0 wait button_options 10"
    echo "0 click button_options"
    echo "0 wait button_more 10"
    echo "0 click button_more"
    echo "0 wait audio_buffer 10"
    echo "0 screenshot $work/audio_buffer_kept.png"
    echo "0 click audio_buffer"
    echo "0 click audio_buffer"
    echo "0 wait play_settings_panel 1"
    echo "0 screenshot $work/audio_buffer_twice.png"
    echo "0 quit"
  } >"$work/script"
  timeout 120 "$exe" --headless --user-dir "$work/user" --script "$work/script" >"$work/out" 2>"$work/err"
  status=$?
  [ $status -eq 0 ] || fail "exit status $status: $(cat "$work/err")"
  settings=$(find "$work/user" -name MixerSoundManager.uad | head -n 1)
  [ -n "$settings" ] || fail "no sound settings were saved"
  buffer=$(od -An -tu4 -j20 -N4 "$settings" | tr -d ' ')
  [ "$buffer" = 1024 ] || fail "the stored audio buffer is '$buffer', not 1024 (256, then two steps)"
  ! grep -q "an audio buffer of" "$work/user/LOG.TXT" || fail "the stored buffer was read as damaged"
  # On a sound card (SDL's dummy one, in a window of its own X server) the click reopens the card
  # with 256 frames, and the screen shows the latency it gave.
  {
    echo "0 wait audio_buffer 30"
    echo "0 click audio_buffer"
    echo "0 wait play_settings_panel 1"
    echo "0 screenshot $work/audio_buffer_card.png"
    echo "0 quit"
  } >"$work/card_script"
  rm -rf "$work/card_user"
  SDL_AUDIODRIVER=dummy timeout 120 "$(dirname "$0")/with_xvfb.sh" "$exe" --play-options --user-dir "$work/card_user" \
    --script "$work/card_script" >"$work/out" 2>"$work/err"
  status=$?
  [ $status -eq 0 ] || fail "exit status $status on the card: $(cat "$work/err")"
  grep -q "^Sound output reopened: 256 frames a buffer (256 asked for, 5.3 ms)$" "$work/card_user/LOG.TXT" \
    || fail "the card was not reopened with 256 frames: $(grep '^Sound output' "$work/card_user/LOG.TXT")"
  check_pictures audio_buffer_kept audio_buffer_twice audio_buffer_card
  if [ -n "${ZEMBRALA_SCREENSHOT_DIR:-}" ]; then cp "$work"/audio_buffer_*.png "$ZEMBRALA_SCREENSHOT_DIR"/; fi
  ;;
windowed_frames_follow_the_music)
  # A level played in a window (an X server of its own, software OpenGL): every frame shown is
  # traced with where the dot two steps off was drawn and where the heard music had it when the
  # frame was seen. In step with the display, paced at 144, and one frame after each update as the
  # loop once drew; each run wins its seconds of play and draws frames (no timing is judged here:
  # the display benchmark measures that).
  make_existing_profile
  echo "0 wait no_such_node 20" >"$work/stay"
  for run in synced paced_144 at_updates; do
    extra=()
    at_updates=
    case $run in
    paced_144) extra=(--frame-rate 144) ;;
    at_updates) at_updates=1 ;;
    esac
    rm -f "$work/$run.trace"
    SDL_AUDIODRIVER=dummy ZEMBRALA_MOTION_TRACE="$work/$run.trace" ZEMBRALA_FRAMES_AT_UPDATES=$at_updates \
      timeout 120 "$(dirname "$0")/with_xvfb.sh" "$exe" --windowed --user-dir "$work/user" --seed 1 \
      --level ny_midnight_taxi_1 --autoplay --quit-after 4 "${extra[@]}" >"$work/out" 2>"$work/err"
    status=$?
    [ $status -eq 0 ] || fail "$run: exit status $status: $(cat "$work/err")"
    frames=$(wc -l <"$work/$run.trace")
    [ "$frames" -ge 20 ] || fail "$run: only $frames frames traced"
    awk 'NF != 5 || $3 < -400 || $3 > 300 { bad = 1 } END { exit bad }' "$work/$run.trace" \
      || fail "$run: a traced frame is malformed or off the board: $(head -3 "$work/$run.trace")"
  done
  # The log is the last run's.
  grep -q "^Frames: one after each update" "$work/user/LOG.TXT" || fail "the frame timing was not logged"
  ;;
editor_levels_script)
  # From --edit, the editor's "Levels" opens the stage map in edit mode without the loading screen;
  # the first podium (a level never locked) then opens the editor on its level.
  {
    echo "0 wait EditSave 30"
    echo "0 click EditLoad"
    echo "0 wait NewYork/dancer_1 30"
    echo "0 screenshot $work/editor_stage_map.png"
    echo "0 click NewYork/dancer_1"
    echo "0 wait podium_1_playbutton 10"
    echo "0 screenshot $work/editor_levels.png"
    echo "0 click podium_1_playbutton"
    echo "0 wait EditSave 30"
    echo "0 screenshot $work/editor_reopened.png"
    echo "0 quit"
  } >"$work/script"
  timeout 120 "$exe" --headless --user-dir "$work/user" --edit ny_midnight_taxi_1 --script "$work/script" \
    >"$work/out" 2>"$work/err"
  status=$?
  [ $status -eq 0 ] || fail "exit status $status: $(cat "$work/err")"
  ! grep -q "^Loading screen$" "$work/user/LOG.TXT" || fail "Levels went through the loading screen"
  [ "$(grep "^Editing level " "$work/user/LOG.TXT" | tr '\n' ' ')" = "Editing level ny_midnight_taxi_1 Editing level ny_midnight_taxi_1 " ] \
    || fail "the editor did not open on the --edit level and then on the podium's: $(grep "^Editing level " "$work/user/LOG.TXT")"
  check_pictures editor_stage_map editor_levels editor_reopened
  if [ -n "${ZEMBRALA_SCREENSHOT_DIR:-}" ]; then cp "$work"/editor_stage_map.png "$work"/editor_levels.png \
    "$work"/editor_reopened.png "$ZEMBRALA_SCREENSHOT_DIR"/; fi
  ;;
popup_double_ok)
  # OK given twice to one lesson pop-up, by a click and a Return key, and by two Return keys: the
  # second reaches nothing, the pop-up closes once and the lesson goes on to its next pop-up. (A
  # script's second `click button_ok` would wait for the next pop-up, as the closing one is no
  # longer shown to it; two clicks are the window's unit tests'.)
  {
    echo "0 wait button_ok 120"
    echo "0 click button_ok"
    echo "0 key Return"
    echo "0 wait button_ok 120"
    echo "0 key Return"
    echo "0 key Return"
    echo "0 wait button_ok 120"
    echo "0 quit"
  } >"$work/script"
  timeout 300 "$exe" --headless --level tutorial_level_beginner --autoplay --seed 1 --user-dir "$work/user" \
    --script "$work/script" >"$work/out" 2>"$work/err"
  status=$?
  [ $status -eq 0 ] || fail "exit status $status: $(cat "$work/err")"
  depths=$(sed -n 's/^\*\*\* Modes on stack: \([0-9]*\).*/\1/p' "$work/user/LOG.TXT" | tr '\n' ' ')
  [ "$depths" = "1 2 1 2 1 2 " ] || fail "the mode stack went through $depths"
  [ "$(grep -c 'dropped: the screen is changing' "$work/user/LOG.TXT")" -ge 2 ] \
    || fail "the second OKs were not dropped"
  ;;
play_options_escape)
  # Opened alone, the play settings screen is the whole run: Escape ends it as closing the window
  # does, and never leaves an empty, dead window.
  "$(dirname "$0")/with_xvfb.sh" sh -c \
    "\"$exe\" --play-options --user-dir \"$work/user\" >\"$work/out\" 2>\"$work/err\" & echo \$! >\"$work/pid\"; wait \$!; echo \$? >\"$work/status\"" &
  xvfb=$!
  children+=($xvfb)
  for _ in $(seq 1 300); do
    grep -q '^\*\*\* Modes on stack: 1$' "$work/user/LOG.TXT" 2>/dev/null && break
    sleep 0.1
  done
  grep -q '^\*\*\* Modes on stack: 1$' "$work/user/LOG.TXT" || fail "the play settings screen did not open"
  # The key goes to the program's window through the X server of its own run.
  display=$(tr '\0' '\n' <"/proc/$(cat "$work/pid")/environ" | sed -n 's/^DISPLAY=//p')
  auth=$(tr '\0' '\n' <"/proc/$(cat "$work/pid")/environ" | sed -n 's/^XAUTHORITY=//p')
  wid=$(DISPLAY=$display XAUTHORITY=$auth xdotool search --sync --pid "$(cat "$work/pid")" 2>/dev/null | head -n 1)
  [ -n "$wid" ] || fail "no window found"
  DISPLAY=$display XAUTHORITY=$auth xdotool windowfocus --sync "$wid" key Escape 2>/dev/null
  wait_for_exit
  [ "$(cat "$work/status")" = 0 ] || fail "exit status $(cat "$work/status")"
  grep -q "^Shut down$" "$work/user/LOG.TXT" || fail "no shut-down line in LOG.TXT"
  ! grep -q '^\*\*\* Modes on stack: 0$' "$work/user/LOG.TXT" || fail "the mode stack ran empty"
  ;;
pause_escape)
  # A level started from the command line pauses with Escape and with its pause button, and
  # Escape or RESUME on the pause menu resumes it.
  {
    echo "0 wait button_pause 30"
    echo "0 key Escape"
    echo "0 wait button_resume 10"
    echo "0 key Escape"
    echo "0 wait button_pause 10"
    echo "0 click button_pause"
    echo "0 wait button_resume 10"
    echo "0 click button_resume"
    echo "0 wait button_pause 10"
    echo "0 quit"
  } >"$work/script"
  timeout 120 "$exe" --headless --level ny_midnight_taxi_1 --seed 1 --user-dir "$work/user" \
    --script "$work/script" >"$work/out" 2>"$work/err"
  status=$?
  [ $status -eq 0 ] || fail "exit status $status: $(cat "$work/err")"
  ! grep -q "is missing" "$work/user/LOG.TXT" || fail "a layout was missing: $(grep "is missing" "$work/user/LOG.TXT")"
  depths=$(sed -n 's/^\*\*\* Modes on stack: \([0-9]*\).*/\1/p' "$work/user/LOG.TXT" | tr '\n' ' ')
  [ "$depths" = "1 2 1 2 1 " ] || fail "the mode stack went through $depths"
  ;;
lost_display)
  # The window destroyed by another program at the title ($3 = title) or while loading (loading),
  # or the X server gone at the title (server): the run ends at once, without a crash, with
  # status 1 and a log line saying why, and the player's files stay whole.
  when=$level
  make_existing_profile
  (cd "$work/user" && find . -path './USR*' -type f | sort) >"$work/files-before"
  # The title waits here until the test takes the window or the display away.
  printf '0 wait button_play 60\n0 screenshot %s/title.png\n0 wait never_shown_while_the_window_lives 60\n' \
    "$work" >"$work/script"
  "$(dirname "$0")/with_xvfb.sh" sh -c \
    "echo \$XAUTHORITY >\"$work/xauthority\"; echo \$X_SERVER_PID >\"$work/xserver\"; echo \$DISPLAY >\"$work/display\"; \"$exe\" --user-dir \"$work/user\" --script \"$work/script\" >\"$work/out\" 2>\"$work/err\" & echo \$! >\"$work/pid\"; wait \$!; echo \$? >\"$work/status\"" &
  children+=($!)
  for _ in $(seq 1 100); do [ -s "$work/display" ] && break; sleep 0.1; done
  [ -s "$work/display" ] || fail "the X server run did not start"
  DISPLAY=$(cat "$work/display")
  XAUTHORITY=$(cat "$work/xauthority")
  export DISPLAY XAUTHORITY
  xserver=$(cat "$work/xserver")
  for _ in $(seq 1 600); do
    grep -q 'Window shown: 800x600 "Zembrala"' "$work/user/LOG.TXT" 2>/dev/null && break
    sleep 0.1
  done
  grep -q "Window shown" "$work/user/LOG.TXT" 2>/dev/null || fail "the window did not appear: $(cat "$work/err")"
  if [ "$when" != loading ]; then
    for _ in $(seq 1 600); do [ -s "$work/title.png" ] && break; sleep 0.1; done
    [ -s "$work/title.png" ] || fail "the title did not appear"
  fi
  case $when in
  title | loading)
    window=
    for _ in $(seq 1 50); do
      window=$(xdotool search --name '^Zembrala$' 2>/dev/null | head -n 1)
      [ -n "$window" ] && break
      sleep 0.1
    done
    [ -n "$window" ] || fail "no window to destroy"
    xdotool windowclose "$window"
    ;;
  server) kill "$xserver" ;;
  *) fail "unknown moment $when" ;;
  esac
  wait_for_exit
  status=$(cat "$work/status")
  [ "$status" = 1 ] || fail "exit status $status, not 1: $(cat "$work/err")"
  if [ "$when" = server ]; then
    grep -q "^The connection to the display was lost: the program ends.$" "$work/user/LOG.TXT" \
      || fail "no log line for the lost display"
  else
    grep -q "^The window was destroyed by another program: the program ends.$" "$work/user/LOG.TXT" \
      || fail "no log line for the destroyed window"
  fi
  [ "$when" != loading ] || grep -q "^Loading screen$" "$work/user/LOG.TXT" || fail "not destroyed while loading"
  grep -q "^Shut down$" "$work/user/LOG.TXT" || fail "no orderly shut-down"
  [ ! -s "$work/err" ] || fail "wrote to standard error: $(cat "$work/err")"
  (cd "$work/user" && find . -path './USR*' -type f | sort) >"$work/files-after"
  cmp -s "$work/files-before" "$work/files-after" || fail "the profile's files changed: $(diff "$work/files-before" "$work/files-after")"
  while read -r file; do [ -s "$work/user/$file" ] || fail "$file is empty"; done <"$work/files-after"
  unset DISPLAY XAUTHORITY
  echo "0 quit" >"$work/again"
  "$exe" --headless --user-dir "$work/user" --script "$work/again" >/dev/null 2>"$work/err2" \
    || fail "the next run failed: $(cat "$work/err2")"
  [ "$(grep -c '^Player profiles: 1, current "Player"' "$work/user/LOG.TXT")" -eq 1 ] \
    || fail "the next run did not find the profile"
  ;;
editor_software_canvas_clears)
  # The software canvas (headless) draws the beat editor afresh every frame: its clock's digits
  # do not pile up while the song plays.
  {
    echo "0 wait EditPause 30"
    echo "0 screenshot $work/editor1.png"
    echo "3 screenshot $work/editor2.png"
    echo "3 quit"
  } >"$work/script"
  "$exe" --headless --user-dir "$work/user" --edit ny_midnight_taxi_1 --script "$work/script" \
    >"$work/out" 2>"$work/err"
  status=$?
  [ $status -eq 0 ] || fail "exit status $status: $(cat "$work/err")"
  check_pictures editor1 editor2
  python3 "$(dirname "$0")/lit_pixels.py" "$work/editor1.png" "$work/editor2.png" 0 45 90 75 \
    || fail "the editor's clock smears"
  ;;
tutorial_popup_dims_headless)
  # A headless screenshot shows a lesson pop-up over a dimmed board, as a window does: the
  # software canvas draws the dimming too.
  {
    echo "0 wait button_ok 60"
    echo "0 screenshot $work/popup.png"
    echo "0 quit"
  } >"$work/script"
  "$exe" --headless --level tutorial_level_beginner --seed 1 --user-dir "$work/user" --script "$work/script" \
    >"$work/out" 2>"$work/err"
  status=$?
  [ $status -eq 0 ] || fail "exit status $status: $(cat "$work/err")"
  check_pictures popup
  # The same frame drawn by the 3D canvas in a window measures 0.113; undimmed it is near 0.19.
  python3 "$(dirname "$0")/mean_luminance.py" "$work/popup.png" 0.09 0.14 || fail "the board is not dimmed"
  ;;
script_waits_for_controls)
  # A click right after the wait for the title's play button is taken, though the button is still
  # popping up; a control shown but disabled (the first run's OK before a name) is reported so.
  make_existing_profile
  printf '0 wait button_play 30\n0 click button_play\n0 wait button_quit 5\n0 quit\n' >"$work/script"
  "$exe" --headless --user-dir "$work/user" --script "$work/script" >"$work/out" 2>"$work/err"
  status=$?
  [ $status -eq 0 ] || fail "the title's click was lost: status $status: $(cat "$work/err")"
  printf '0 wait female_new_profile 40\n0 wait button_ok 1\n' >"$work/disabled"
  "$exe" --headless --user-dir "$work/fresh" --script "$work/disabled" >"$work/out" 2>"$work/err"
  status=$?
  [ $status -eq 1 ] || fail "a disabled control gave status $status"
  grep -q "$work/disabled:2: 'button_ok' was shown but disabled in NewAccountMode within 1 s" "$work/err" \
    || fail "not said to be disabled: $(cat "$work/err")"
  ;;
monkey_walk)
  # A short monkey walk passes, prints its steps as a script and the screens it visited, and the
  # script replays with the same seed.
  "$exe" --headless --seed 4 --user-dir "$work/user" --monkey 60 -cheat >"$work/out" 2>"$work/err"
  status=$?
  [ $status -eq 0 ] || fail "the walk failed with $status: $(tail -3 "$work/err")"
  grep -q '^# screens visited: .*MainMenuMode' "$work/out" || fail "no screens listed: $(tail -3 "$work/out")"
  grep -q '^# monkey: passed' "$work/out" || fail "the walk did not pass: $(tail -3 "$work/out")"
  grep -E '^[0-9.]+ |^#' "$work/out" >"$work/walk"
  [ "$(grep -cE '^[0-9.]+ ' "$work/walk")" -gt 20 ] || fail "too few steps: $(cat "$work/walk")"
  "$exe" --headless --seed 4 --user-dir "$work/replay" --script "$work/walk" -cheat >"$work/out2" 2>"$work/err2"
  status=$?
  [ $status -eq 0 ] || fail "the replay failed with $status: $(cat "$work/err2")"
  # The replay went through the same screens: the same stack depths in the same order, up to its
  # last step (the walk went on waiting after it).
  depths() { sed -n 's/^\*\*\* Modes on stack: \([0-9]*\).*/\1/p' "$1/LOG.TXT" | tr '\n' ' '; }
  walked=$(depths "$work/user")
  replayed=$(depths "$work/replay")
  [ "${#replayed}" -gt 10 ] && [ "${walked#"$replayed"}" != "$walked" ] \
    || fail "the replay went elsewhere: walked $walked, replayed $replayed"
  ;;
*)
  fail "unknown case"
  ;;
esac
echo "ok ($case_name)"
