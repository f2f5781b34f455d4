#!/usr/bin/env bash
# keyboard_test.sh EXECUTABLE CASE: the screens played with keys alone through the real program.
# The arrows and Tab move the focus, Return presses, Escape goes back; each `focus` line checks
# where the focus rests after a move, so the order of the controls is checked with the outcome.
# Exits non-zero with a message when a check fails.
set -uo pipefail
exe=$1
case_name=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
here=$(dirname "$0")
export PYTHONPATH
PYTHONPATH=$(cd "$here/../.." && pwd)

# fail, make_existing_profile
. "$(dirname "$0")/common.sh"

# The progress of a player who has won the first level: the second is open.
write_first_win() {
  local profile
  profile=$(ls -d "$work"/user/USR*.TMP | head -1)
  [ -d "$profile" ] || fail "no profile to write the progress of"
  cat >"$profile/LevelProgress.uad" <<'XML'
<LevelProgress><tutorials/><stages><stage unlocked="1" seen="1"/></stages><levels>
<level name="ny_midnight_taxi_1" completed="1" grade="2" score="100" seenCompleted="1"/>
<level name="ny_neon_avenue_1" unlocked="1"/>
</levels><unlockedSongs>
<unlockedSong name="song_midnight_taxi"/>
</unlockedSongs></LevelProgress>
XML
}

# Script lines: one key press per argument.
keys() {
  local key
  for key in "$@"; do echo "0 key $key"; done
}

# Script lines: the key presses, then the check of where the focus rests.
move() {
  local target=$1
  shift
  keys "$@"
  echo "0 focus $target 5"
}

# Script lines that wait for every control of the menu to come in and stop: they slide in one by
# one, and the arrows go by where they stand.
menu_ready() {
  local control
  for control in button_play_tutorial button_play_city_mode button_play_freeplay_mode button_high_scores \
    button_trophy button_credits button_change button_options button_quit; do
    echo "0 still $control 10"
  done
}

# Script lines that go from the city tour to a control of the menu with the arrows, checking each
# step: Right to the column of buttons on the right, then up or down it.
menu_go() {
  case $1 in
  button_play_tutorial) move button_play_tutorial Up ;;
  button_play_freeplay_mode) move button_play_freeplay_mode Down ;;
  button_credits) move button_credits Right ;;
  button_trophy) menu_go button_credits; move button_trophy Up ;;
  button_high_scores) menu_go button_trophy; move button_high_scores Up ;;
  button_change) menu_go button_credits; move button_change Down ;;
  button_options) menu_go button_change; move button_options Down ;;
  button_quit) menu_go button_options; move button_quit Down ;;
  esac
}

# Script lines for a return to the menu from a screen above it: the focus is where it was.
back_in_menu() {
  menu_ready
  echo "0 focus $1 5"
}

# Script lines from the title into the menu: the first arrow shows the focus on Play, and the
# menu's starts on the city tour.
title_to_menu() {
  echo "0 wait button_play 30"
  move button_play Down
  keys Return
  menu_ready
  echo "0 focus button_play_city_mode 5"
}

shot() {
  echo "0 screenshot $work/$1.png"
}

# run [OPTIONS [SECONDS]]: the program on the script; OPTIONS are words for its command line.
run() {
  # shellcheck disable=SC2086  # the options are words
  timeout "${2:-120}" "$exe" --headless --seed 1 --user-dir "$work/user" ${1:-} --script "$work/script" \
    >"$work/out" 2>"$work/err"
  local status=$?
  [ $status -eq 0 ] || fail "exit status $status: $(cat "$work/err")"
}

check_pictures() {
  local picture
  for picture in "$@"; do
    python3 "$here/check_screenshot.py" "$work/$picture.png" || fail "$picture.png is not a full picture"
    if [ -n "${ZEMBRALA_SCREENSHOT_DIR:-}" ]; then cp "$work/$picture.png" "$ZEMBRALA_SCREENSHOT_DIR/keys_$picture.png"; fi
  done
}

case $case_name in
new_profile)
  # The first run's dialog with keys only: a gender, two typed letters, a third from the letter
  # grid, and the grid's Done. The first arrow shows the focus where it starts; Return presses
  # what it rests on.
  mkdir -p "$work/user"
  {
    echo "0 wait female_new_profile 40"
    move male_new_profile Down
    shot new_profile_focus
    move female_new_profile Right
    keys Return
    echo "0 wait name 5"
    echo "0 type Ki"
    # Down past the field into the letter grid, along its first row to M, down to Done.
    move name Down
    move letter_D Down
    move letter_E Right
    keys Right Right Right Right Right Right Right
    move letter_M Right
    keys Return
    move letter_Z Down
    move letter_done Down
    shot new_profile_grid
    keys Return
    echo "0 wait button_play 10"
    echo "0 quit"
  } >"$work/script"
  run
  profile=$(python3 "$here/read_profile.py" "$work"/user/USR*.TMP) || fail "unreadable profile"
  [ "$profile" = "KiM female current" ] || fail "the profile is '$profile'"
  check_pictures new_profile_focus new_profile_grid
  ;;
options)
  # The options by keys: down to the music slider, left and right along it; past its right end
  # the focus goes on to the mute box beside it, which Return ticks; back on the slider, down to
  # the comfort settings (reduced flashing ticked, the largest text), the play settings and back,
  # and OK. The music is saved where the keys left it, and muted, with the comfort settings.
  make_existing_profile
  {
    title_to_menu
    menu_go button_options
    keys Return
    echo "0 wait Music 5"
    move FullScreen Down
    move Sound Down
    move Music Down
    keys Left Left Left Left
    shot options_music_down
    move Music Right Right Right Right Right Right Right Right Right Right Right Right Right Right
    move MuteMusic Right
    keys Return
    move Music Left
    keys Left Left Left Left Left Left Left Left Left Left Left Left Left Left
    move ReducedMotion Down
    move ReducedFlashing Left
    keys Return
    move TextSize100 Down
    move TextSize125 Right
    move TextSize150 Right
    keys Return
    move button_more Down
    keys Return
    echo "0 wait play_settings_panel 10"
    shot options_play_settings
    keys Escape
    echo "0 wait button_cancel 10"
    echo "0 focus button_more 5"
    move button_ok Down
    move button_cancel Right
    move button_ok Left
    shot options_ok
    keys Return
    echo "0 wait button_options 5"
    echo "0 quit"
  } >"$work/script"
  run
  settings=$(ls "$work"/user/USR*.TMP/MixerSoundManager.uad) || fail "OK saved no settings"
  # From the right end, fourteen steps of a twentieth to the left; Return on the box muted.
  python3 - "$settings" <<'PY' || fail "the saved music setting is wrong"
import struct, sys
record = open(sys.argv[1], "rb").read()
music, muted = struct.unpack_from("<f", record, 12)[0], record[16]
print(f"music {music:.3f} muted {muted}")
sys.exit(0 if abs(music - 0.3) < 0.01 and muted == 1 else 1)
PY
  comfort=$(cat "$work"/user/USR*.TMP/ComfortSettings.uad) || fail "OK saved no comfort settings"
  grep -qx "reducedFlashing 1" <<<"$comfort" || fail "reduced flashing was not ticked by keys: $comfort"
  grep -qx "reducedMotion 0" <<<"$comfort" || fail "reduced motion changed: $comfort"
  grep -qx "textSize 150" <<<"$comfort" || fail "the text size was not chosen by keys: $comfort"
  check_pictures options_music_down options_play_settings options_ok
  ;;
story)
  # The city tour by keys: the menu, New York, the newest level, its intro, a pause and back, the
  # level played by the autoplayer, the results and the trophies' celebrations, back to the
  # levels with the next one opened. The player has won the first level.
  make_existing_profile
  write_first_win
  {
    title_to_menu
    keys Return
    echo "0 wait NewYork/dancer_1 10"
    echo "0 focus dancer_1 5"
    shot story_stages
    keys Return
    echo "0 wait podium_2_playbutton 10"
    # The focus stays shown from screen to screen, and starts on the newest level opened.
    echo "0 focus podium_2_playbutton 5"
    shot story_levels
    move podium_1_playbutton Left
    move podium_2_playbutton Right
    keys Return
    echo "0 wait button_play 10"
    echo "0 focus button_play 5"
    shot story_intro
    keys Return
    echo "0 wait button_pause 30"
    keys Escape
    echo "0 wait button_resume 10"
    echo "0 focus button_resume 5"
    shot story_pause
    move button_quit Down Down Down Down Down
    keys Return
    echo "0 wait button_cancel 10"
    echo "0 focus button_cancel 5"
    shot story_quit_question
    keys Return
    echo "0 wait button_resume 10"
    # Back under the question, the pause menu's focus is where it was.
    echo "0 focus button_quit 5"
    move button_resume Up Up Up Up Up
    keys Return
    echo "0 wait Continue 400"
    # The autoplayer played with the pointer, which hid the focus: the first arrow shows it again.
    move Continue Down
    shot story_results
    keys Return
    echo "0 wait title_sweet 10"
    echo "0 focus Continue 5"
    keys Return
    echo "0 wait title_sweet 10"
    echo "0 focus Continue 5"
    keys Return
    echo "0 wait podium_2/sparkle 10"
    shot story_after
    echo "0 quit"
  } >"$work/script"
  run --autoplay 600
  grep -q "^result: won " "$work/out" || fail "the level was not won: $(cat "$work/out")"
  profile=$(ls -d "$work"/user/USR*.TMP | head -1)
  grep -q '<level name="ny_rooftop_fever_1" completed="0" .* unlocked="1"' "$profile/LevelProgress.uad" \
    || fail "the level after the one played is not unlocked: $(cat "$profile/LevelProgress.uad")"
  check_pictures story_stages story_levels story_intro story_pause story_quit_question story_results story_after
  ;;
screens)
  # The menu's other screens by keys, each photographed with its focus and left as a player
  # leaves it: the high scores, the trophy room, the credits, the profiles with the delete
  # question, free play, and the quit question answered No.
  make_existing_profile
  {
    title_to_menu
    menu_go button_high_scores
    keys Return
    echo "0 wait FreePlayButton 10"
    echo "0 focus CityButton 5"
    move FreePlayButton Right
    keys Return
    shot screens_high_scores
    keys Escape
    back_in_menu button_high_scores
    move button_trophy Down
    keys Return
    echo "0 still MainMenu 10"
    echo "0 focus trophy_groove_starter 5"
    move trophy_groove_tour Right
    shot screens_trophies
    keys Escape
    back_in_menu button_trophy
    move button_credits Down
    keys Return
    echo "0 wait Next 10"
    echo "0 focus Next 5"
    keys Return Return
    shot screens_credits
    keys Escape
    back_in_menu button_credits
    move button_change Down
    keys Return
    echo "0 wait New 10"
    echo "0 focus OK 5"
    move New Left
    keys Return
    echo "0 wait male_new_profile 10"
    echo "0 focus male_new_profile 5"
    keys Return
    echo "0 wait name 5"
    echo "0 type Lee"
    keys Return
    echo "0 wait profile_slot_2 10"
    echo "0 focus New 5"
    move profile_slot_2 Up
    keys Return
    shot screens_profiles
    move New Down
    move Delete Right
    keys Return
    echo "0 wait button_yes 10"
    # A yes that cannot be undone: the focus starts on No.
    echo "0 focus button_no 5"
    shot screens_delete
    move button_yes Left
    keys Return
    echo "0 wait OK 10"
    echo "0 focus OK 5"
    keys Return
    back_in_menu button_change
    move button_play_freeplay_mode Left
    keys Return
    echo "0 wait MenuButton 10"
    echo "0 focus MyMusicButton 5"
    shot screens_free_play
    keys Escape
    # Free play took the menu's place: the menu comes anew, on the city tour.
    back_in_menu button_play_city_mode
    menu_go button_quit
    keys Return
    echo "0 wait button_cancel 10"
    echo "0 focus button_cancel 5"
    shot screens_quit
    keys Return
    echo "0 wait button_quit 10"
    echo "0 quit"
  } >"$work/script"
  run
  [ "$(ls -d "$work"/user/USR*.TMP | wc -l)" -eq 1 ] || fail "the new profile was not deleted: $(ls "$work/user")"
  check_pictures screens_high_scores screens_trophies screens_credits screens_profiles screens_delete \
    screens_free_play screens_quit
  ;;
pad)
  # The menus and a level with a game pad alone, a virtual one through SDL: the D-pad moves the
  # focus, A presses, B goes back, Start pauses; the level is played on the pad's buttons by the
  # pad's autoplayer and won.
  make_existing_profile
  write_first_win
  {
    echo "0 wait button_play 30"
    echo "0 pad down"
    echo "0 focus button_play 5"
    echo "0 pad a"
    menu_ready
    echo "0 focus button_play_city_mode 5"
    echo "0 pad right"
    echo "0 focus button_credits 5"
    echo "0 pad a"
    echo "0 wait Next 10"
    echo "0 focus Next 5"
    shot pad_credits
    echo "0 pad b"
    menu_ready
    echo "0 focus button_credits 5"
    echo "0 pad left"
    echo "0 focus button_play_city_mode 5"
    echo "0 pad a"
    echo "0 wait NewYork/dancer_1 10"
    echo "0 focus dancer_1 5"
    echo "0 pad a"
    echo "0 wait podium_2_playbutton 10"
    echo "0 focus podium_2_playbutton 5"
    echo "0 pad a"
    echo "0 wait button_play 10"
    echo "0 focus button_play 5"
    shot pad_intro
    echo "0 pad a"
    echo "0 wait button_pause 30"
    echo "0 pad start"
    echo "0 wait button_resume 10"
    echo "0 focus button_resume 5"
    shot pad_pause
    echo "0 pad a"
    echo "0 wait Continue 400"
    echo "0 pad down"
    echo "0 focus Continue 5"
    shot pad_results
    echo "0 quit"
  } >"$work/script"
  run "--autoplay --autoplay-pad" 600
  grep -q "^result: won " "$work/out" || fail "the level was not won: $(cat "$work/out")"
  check_pictures pad_credits pad_intro pad_pause pad_results
  ;;
editor)
  # The beat editor's main controls by keys: pause, the green floor, a step marker that takes the
  # beat, and Save. The saved line has the beat.
  mkdir -p "$work/user"
  {
    echo "0 wait EditSave 30"
    move EditPause Down
    keys Return
    move EditSelectColor2 Down
    move EditSelectColor1 Left
    move EditSelectColor0 Left
    keys Return
    move EditJumpBack Up
    move EditStep1 Up
    move EditStep2 Right
    keys Return
    echo "0 still EditStep2 5"
    echo "0 focus EditStep2 5"
    shot editor_beat
    move EditJumpBack Down
    move EditSelectColor0 Down
    move EditSelectTypePlain Down
    move EditSelectTypeSquare Down
    move EditLoad Down
    move EditSave Right
    keys Return
    shot editor_saved
    echo "0 quit"
  } >"$work/script"
  run "--edit ny_midnight_taxi_1"
  saved="$work/user/config/beatlines/ny_midnight_taxi_1_bl.xml"
  [ -f "$saved" ] || fail "Save by keys saved no line: $(ls -R "$work/user")"
  grep -q '<beat num="2" type="plain" color="0"/>' "$saved" || fail "the beat written by keys is not saved: $(head -8 "$saved")"
  check_pictures editor_beat editor_saved
  ;;
*)
  fail "unknown case $case_name"
  ;;
esac
