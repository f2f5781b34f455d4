#!/usr/bin/env bash
# song_test.sh EXECUTABLE CASE [MODULE] [CAUSE]: the real program on a tracker module of the
# player's own (--song). Exits non-zero with a message when the check fails.
#   plays_module MODULE     each difficulty: the autoplayer wins cleanly, nobody playing loses
#   refuses_module MODULE CAUSE   exit 1 and one line naming the file and the cause
#   bad_files               files that are no playable module: exit 1, named, nothing written
#   chart_out MODULE        --chart-out writes three beat lines and their levels, same each time
#   edit_module MODULE      --edit opens the generated line; the saved line is played from then on
#   practice_module MODULE  --practice loops bars of a module
#   options                 --song and --chart-out with options they exclude
set -uo pipefail
exe=$1
case_name=$2
module=${3:-}
cause=${4:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

fail() {
  echo "FAIL ($case_name ${module:-}): $*" >&2
  [ -f "$work/user/LOG.TXT" ] && { echo "--- LOG.TXT" >&2; tail -20 "$work/user/LOG.TXT" >&2; }
  exit 1
}

# Runs the program headless on a song; status in $status, output in $work/out and $work/err.
play() {
  timeout 600 "$exe" --headless --seed 1 --user-dir "$work/user" --song "$@" >"$work/out" 2>"$work/err"
  status=$?
}

case $case_name in
plays_module)
  [ -f "$module" ] || fail "the test module is missing (scripts/setup installs the packages that hold it)"
  for difficulty in 0 1 2; do
    play "$module" --difficulty $difficulty --autoplay
    line=$(grep '^result: ' "$work/out")
    [ $status -eq 0 ] || fail "difficulty $difficulty: exit status $status: $line $(cat "$work/err")"
    [[ $line =~ ^result:\ won\ score\ [0-9]+\ grade\ [ABCDF]\ perfect\ ([0-9]+)\ good\ 0\ bad\ 0\ horrible\ 0\ missed\ 0\  ]] \
      || fail "difficulty $difficulty: not a clean win: '$line'"
    [ "${BASH_REMATCH[1]}" -gt 0 ] || fail "difficulty $difficulty: no beat was clicked: '$line'"
    play "$module" --difficulty $difficulty
    line=$(grep '^result: ' "$work/out")
    [ $status -eq 3 ] || fail "difficulty $difficulty without input: exit status $status: $line $(cat "$work/err")"
    [[ $line =~ ^result:\ lost\ .*\ perfect\ 0\ good\ 0\ bad\ 0\ horrible\ 0\ missed\ [1-9] ]] \
      || fail "difficulty $difficulty: not a loss without clicks: '$line'"
  done
  ;;
refuses_module)
  [ -f "$module" ] || fail "the test module is missing (scripts/setup installs the packages that hold it)"
  play "$module" --autoplay
  [ $status -eq 1 ] || fail "exit status $status, not 1: $(cat "$work/out" "$work/err")"
  grep -qF "$module: " "$work/err" || fail "the message does not name the file: $(cat "$work/err")"
  grep -qF "$cause" "$work/err" || fail "the message does not say '$cause': $(cat "$work/err")"
  ! grep -q '^result: ' "$work/out" || fail "a refused song was played: $(cat "$work/out")"
  ;;
bad_files)
  mkdir -p "$work/files"
  printf 'not music at all\n' >"$work/files/notes.txt"
  : >"$work/files/empty.mod"
  head -c 3000 /usr/share/games/freedroid/sound/starpaws.mod >"$work/files/cut.mod"
  head -c 300000 /dev/urandom >"$work/files/noise.it"
  mkdir -p "$work/files/folder.xm"
  for file in notes.txt empty.mod cut.mod noise.it folder.xm missing.s3m; do
    play "$work/files/$file" --autoplay
    [ $status -eq 1 ] || fail "$file: exit status $status, not 1: $(cat "$work/out" "$work/err")"
    grep -qF "$work/files/$file: " "$work/err" || fail "$file: the message does not name the file: $(cat "$work/err")"
    ! grep -q '^result: ' "$work/out" || fail "$file: was played"
  done
  ;;
chart_out)
  [ -f "$module" ] || fail "the test module is missing"
  for round in 1 2; do
    play "$module" --chart-out "$work/charts$round"
    [ $status -eq 0 ] || fail "exit status $status: $(cat "$work/err")"
    [ "$(grep -c '^wrote ' "$work/out")" -eq 4 ] || fail "not four files written: $(cat "$work/out")"
  done
  diff -r "$work/charts1" "$work/charts2" >/dev/null || fail "the same module charted twice gave different files"
  lines=("$work"/charts1/*_bl.xml)
  [ ${#lines[@]} -eq 3 ] || fail "not three beat lines: ${lines[*]}"
  for line in "${lines[@]}"; do
    grep -q '<beatline name="my_[0-9a-f]\{16\}_\(easy\|medium\|hard\)_bl" rowsPerBeat="[0-9]*" steps="heard" stepRows="[0-9+ ]*">' "$line" \
      || fail "$line is no beat line: $(head -3 "$line")"
    [ "$(grep -c '<beat num=' "$line")" -gt 10 ] || fail "$line has hardly any beats"
  done
  levels=("$work"/charts1/*_levels.xml)
  [ "$(grep -c '<freeLevel name="my_' "${levels[0]}")" -eq 3 ] || fail "not three level definitions"
  # A folder that cannot be made is named.
  : >"$work/blocker"
  play "$module" --chart-out "$work/blocker/charts"
  [ $status -eq 1 ] || fail "an unwritable folder: exit status $status"
  grep -qF "$work/blocker/charts" "$work/err" || fail "the folder is not named: $(cat "$work/err")"
  ;;
edit_module)
  # --edit on a module opens its generated line as a draft; the line saved from the editor is what
  # --song plays from then on.
  [ -f "$module" ] || fail "the test module is missing"
  play "$module" --chart-out "$work/charts"
  easy=("$work"/charts/*_easy_bl.xml)
  line_name=$(basename "${easy[0]}" .xml)
  first=$(grep -o '<beat num="[0-9]*"' "${easy[0]}" | head -1 | grep -o '[0-9]*')
  play "$module" --autoplay
  [[ $(grep '^result: ' "$work/out") =~ perfect\ ([0-9]+)\  ]] || fail "no result before editing: $(cat "$work/out" "$work/err")"
  before=${BASH_REMATCH[1]}
  {
    echo "0 wait EditSave 30"
    echo "0 click EditPause"
    echo "0 click EditSelectTypeNone"
    echo "0 click EditStep$first"
    echo "0 screenshot $work/editor_module.png"
    echo "0 click EditSave"
    echo "0 quit"
  } >"$work/script"
  timeout 120 "$exe" --headless --user-dir "$work/user" --edit "$module" --script "$work/script" >"$work/out" 2>"$work/err"
  status=$?
  [ $status -eq 0 ] || fail "editor: exit status $status: $(cat "$work/err")"
  saved="$work/user/config/beatlines/$line_name.xml"
  [ -f "$saved" ] || fail "no saved line $saved: $(ls -R "$work/user/config" 2>&1)"
  grep -q 'steps="heard"' "$saved" || fail "the saved line forgot how its steps are counted: $(head -3 "$saved")"
  ! grep -q "<beat num=\"$first\"" "$saved" || fail "the erased beat at step $first is still saved"
  play "$module" --autoplay
  [[ $(grep '^result: ' "$work/out") =~ perfect\ ([0-9]+)\  ]] || fail "no result after editing: $(cat "$work/out" "$work/err")"
  [ "${BASH_REMATCH[1]}" -eq $((before - 1)) ] || fail "the saved line was not played: $before beats before, ${BASH_REMATCH[1]} after"
  if [ -n "${ZEMBRALA_SCREENSHOT_DIR:-}" ]; then cp "$work/editor_module.png" "$ZEMBRALA_SCREENSHOT_DIR"/; fi
  ;;
practice_module)
  # A practice of two bars, twice, over a module whose steps are counted as heard: each loop is
  # played whole by the autoplayer.
  [ -f "$module" ] || fail "the test module is missing"
  play "$module" --difficulty 1 --autoplay --practice 100 --practice-bars 9-10 --practice-loops 2
  [ $status -eq 0 ] || fail "exit status $status: $(cat "$work/out" "$work/err")"
  [ "$(grep -c '^practice: loop [12] hits [1-9][0-9]* missed 0 ' "$work/out")" -eq 2 ] \
    || fail "not two whole loops: $(cat "$work/out")"
  grep -q '^result: won ' "$work/out" || fail "no result line: $(cat "$work/out")"
  ;;
options)
  for arguments in "--song x.mod --level ny_midnight_taxi_1" "--song x.mod --play-all" "--chart-out dir" \
    "--song x.mod --replay r.txt" "--song" "--song="; do
    # shellcheck disable=SC2086
    timeout 60 "$exe" --headless --user-dir "$work/user" $arguments >"$work/out" 2>"$work/err"
    status=$?
    [ $status -eq 2 ] || fail "'$arguments': exit status $status, not 2: $(cat "$work/err")"
  done
  ;;
*)
  fail "no such case"
  ;;
esac
exit 0
