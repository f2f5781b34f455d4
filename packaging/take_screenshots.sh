#!/usr/bin/env bash
# take_screenshots.sh EXECUTABLE OUTDIR: photographs the real program, headless, for the store
# listing: the main menu and a level in three of the cities. The names are those the metainfo lists.
set -euo pipefail
exe=$1
out=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"
export SDL_AUDIODRIVER=dummy

# Every run has its own user data directory, so a player's profile never shows, and a fixed seed.
run() {
  local name=$1
  shift
  if ! timeout 120 "$exe" --headless --seed 7 --user-dir "$work/user-$name" "$@" >"$work/$name.out" 2>&1; then
    echo "take_screenshots: the run for $name.png failed:" >&2
    cat "$work/$name.out" >&2
    exit 1
  fi
}

# The first run asks who plays; then the title and the menu.
cat >"$work/menu.txt" <<'SCRIPT'
0 wait female_new_profile 40
15 click female_new_profile
16 type Zoë
17 click button_ok
18 wait button_play 10
25 click button_play
25 wait button_quit
28 screenshot main-menu.png
28 quit
SCRIPT
(cd "$work" && run main-menu --script "$work/menu.txt")
mv "$work/main-menu.png" "$out/main-menu.png"

# Mid-song, when the crowd has gathered on the floors.
run new-york --level ny_neon_avenue_1 --autoplay --quit-after 40 --screenshot "$out/new-york.png"
run miami --level mia_flamingo_fever_4 --autoplay --quit-after 40 --screenshot "$out/miami.png"
run london --level ldn_river_lights_6 --autoplay --quit-after 40 --screenshot "$out/london.png"
