#!/usr/bin/env bash
# my_music_test.sh EXECUTABLE MODULE_WRITER CASE: the "My music" shelf of free play through the
# real program: modules of the player's own, dropped files and the kept charts. Exits non-zero with
# a message when the check fails.
set -uo pipefail
exe=$1
writer=$2
case_name=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
export PYTHONPATH
PYTHONPATH=$(cd "$(dirname "$0")/../.." && pwd)
here=$(dirname "$0")

# fail, make_existing_profile
. "$(dirname "$0")/common.sh"

# The script's lines from the title to free play's "My music" shelf.
to_shelf() {
  echo "0 wait button_play 30"
  echo "0 click button_play"
  echo "0 wait button_play_freeplay_mode 10"
  echo "0 click button_play_freeplay_mode"
  echo "0 wait MyMusicButton 10"
  echo "0 click MyMusicButton"
  echo "0 wait SongsButton 10"
}

# Runs the script in $work/script; extra arguments go to the program.
run_script() {
  : >"$work/user/LOG.TXT"
  timeout 600 "$exe" --headless --seed 1 --user-dir "$work/user" --script "$work/script" "$@" \
    >"$work/out" 2>"$work/err"
  status=$?
  [ $status -eq 0 ] || fail "exit status $status: $(cat "$work/err")"
}

check_pictures() {
  for shot in "$@"; do
    python3 "$here/check_screenshot.py" "$work/$shot.png" || fail "the screenshot $shot is not a picture"
    if [ -n "${ZEMBRALA_SCREENSHOT_DIR:-}" ]; then cp "$work/$shot.png" "$ZEMBRALA_SCREENSHOT_DIR/"; fi
  done
}

charts() {
  find "$work/user/music/.charts" -name '*.chart' 2>/dev/null | sort
}

case $case_name in
shelf_drop_and_play)
  # An empty shelf says where modules go; a dropped module is copied in, charted, chosen and played;
  # after the results free play opens on the shelf with it chosen again.
  make_existing_profile
  mkdir -p "$work/in"
  "$writer" "$work/in/Shelf Tune.xm" || fail "no module written"
  {
    to_shelf
    echo "0 wait my_music/my_empty 10"
    echo "0 screenshot $work/shelf_1_empty.png"
    echo "0 drop $work/in/Shelf Tune.xm"
    echo "0 wait my_music/my_row_1 10"
    echo "0 wait PlayButton 30"
    echo "0 screenshot $work/shelf_2_chosen.png"
    echo "0 click MediumButton"
    echo "0 click PlayButton"
    echo "0 wait Continue 600"
    echo "0 screenshot $work/shelf_3_results.png"
    echo "0 click Continue"
    echo "0 wait PlayButton 30"
    echo "0 screenshot $work/shelf_4_back.png"
    echo "0 quit"
  } >"$work/script"
  run_script --autoplay
  cmp -s "$work/in/Shelf Tune.xm" "$work/user/music/Shelf Tune.xm" || fail "the dropped module was not copied"
  grep -q '^result: won ' "$work/out" || fail "the module's level was not won: $(cat "$work/out")"
  grep -q 'Charted .*Shelf Tune.xm as my_' "$work/user/LOG.TXT" || fail "the module was not charted"
  grep -q 'Starting\|GameMode' "$work/user/LOG.TXT" || fail "no play was logged"
  [ "$(charts | wc -l)" -eq 1 ] || fail "not one kept chart: $(charts)"
  head -1 "$(charts)" | grep -q '^zembrala chart [0-9]*$' || fail "the kept chart has no version line"
  grep -q '^title zembrala test$' "$(charts)" || fail "the kept chart does not name the module's title"
  ls "$work"/user/USR*.TMP/replays/my_*.1.last.replay >/dev/null 2>&1 || fail "the play kept no replay"
  check_pictures shelf_1_empty shelf_2_chosen shelf_3_results shelf_4_back

  # The next visit takes the kept chart: nothing is charted again. PRACTICE opens its set-up.
  {
    to_shelf
    echo "0 click my_music/my_row_1"
    echo "0 wait PlayButton 30"
    echo "0 click PracticeButton"
    echo "0 wait practice_start 10"
    echo "0 screenshot $work/shelf_5_practice.png"
    echo "0 quit"
  } >"$work/script"
  run_script
  grep -q 'Charted ' "$work/user/LOG.TXT" && fail "the module was charted again though its chart was kept"
  grep -q 'My music lists 1 modules' "$work/user/LOG.TXT" || fail "the shelf did not list the module"
  check_pictures shelf_5_practice

  # A damaged kept chart is ignored, the module charted again and the chart written anew.
  printf 'zembrala chart 1\nlevel my_' >"$(charts)"
  run_script
  grep -q 'does not read' "$work/user/LOG.TXT" || fail "the damaged chart was not noticed"
  grep -q 'Charted ' "$work/user/LOG.TXT" || fail "the module was not charted again"
  grep -q '^title zembrala test$' "$(charts)" || fail "the kept chart was not written anew"
  ;;
careless_player)
  # Clicks twice, Return twice, a module that cannot be played, leaving with Escape before the
  # chosen module is charted, and a dropped file whose name is taken.
  make_existing_profile
  mkdir -p "$work/user/music" "$work/in"
  "$writer" "$work/user/music/tune.xm" 1 || fail "no module written"
  "$writer" "$work/in/tune.xm" 2 || fail "no module written"
  echo "these bytes are no tracker module" >"$work/user/music/broken.mod"
  {
    to_shelf
    echo "0 wait my_music/my_row_2 10"
    # broken.mod sorts first: chosen, it says why it cannot be played; PLAY stays off.
    echo "0 click my_music/my_row_1"
    echo "0 click my_music/my_row_1"
    echo "0 key Return"
    echo "0 key Return"
    echo "0 wait my_music/my_row_1/problem 30"
    echo "0 screenshot $work/careless_1_broken.png"
    # The tune, twice, then Return and Escape while it is being charted.
    echo "0 click my_music/my_row_2"
    echo "0 click my_music/my_row_2"
    echo "0 key Return"
    echo "0 key Return"
    echo "0 wait PlayButton 30"
    # Back to the tapes and to the shelf again: nothing stays chosen.
    echo "0 click SongsButton"
    echo "0 click MyMusicButton"
    echo "0 wait my_music/my_row_2 10"
    echo "0 drop $work/in/tune.xm"
    echo "0 wait my_music/my_row_3 10"
    echo "0 wait PlayButton 30"
    # Chosen, and left with Escape (free play's way back) before it is charted.
    echo "0 click my_music/my_row_1"
    echo "0 key Escape"
    echo "0 wait button_play_freeplay_mode 10"
    echo "0 key Escape"
    echo "0 key Return"
    echo "0 quit"
  } >"$work/script"
  run_script
  grep -q 'broken.mod: ' "$work/user/LOG.TXT" || fail "the broken module's reason was not logged"
  cmp -s "$work/in/tune.xm" "$work/user/music/tune (2).xm" || fail "the dropped file was not copied as tune (2).xm"
  [ "$(find "$work/user/music" -maxdepth 1 -type f | wc -l)" -eq 3 ] || fail "the music folder holds $(ls "$work/user/music")"
  [ "$(charts | wc -l)" -eq 2 ] || fail "not two kept charts: $(charts)"
  check_pictures careless_1_broken
  ;;
drop_on_the_menu)
  # A module dropped on the main menu opens free play on the shelf with it chosen; a file that
  # cannot be read is refused with its reason, and the shelf stays.
  make_existing_profile
  mkdir -p "$work/in"
  "$writer" "$work/in/menu tune.xm" 3 || fail "no module written"
  {
    echo "0 wait button_play 30"
    echo "0 click button_play"
    echo "0 wait button_play_freeplay_mode 10"
    echo "0 drop $work/in/menu tune.xm"
    echo "0 wait SongsButton 10"
    echo "0 wait PlayButton 30"
    echo "0 drop $work/in/no such file.mod"
    echo "0 drop $work/in"
    echo "0 wait my_music/my_row_1 10"
    echo "0 screenshot $work/menu_drop.png"
    echo "0 quit"
  } >"$work/script"
  run_script
  cmp -s "$work/in/menu tune.xm" "$work/user/music/menu tune.xm" || fail "the dropped module was not copied"
  grep -q "The dropped file is not taken: .*no such file.mod: there is no such file" "$work/user/LOG.TXT" \
    || fail "the missing file's reason was not logged"
  grep -q "The dropped file is not taken: .*/in: this is not a file" "$work/user/LOG.TXT" \
    || fail "the dropped folder's reason was not logged"
  [ "$(find "$work/user/music" -maxdepth 1 -type f | wc -l)" -eq 1 ] || fail "the music folder holds $(ls "$work/user/music")"
  check_pictures menu_drop
  ;;
*)
  fail "unknown case"
  ;;
esac
echo "PASS ($case_name)"
