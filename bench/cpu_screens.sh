#!/usr/bin/env bash
# The share of a core the windowed program takes on three screens, under an X server of its own
# with no sound card: the main menu (its lights pulse), the play settings (still) and a level that
# plays itself. Prints "cpu_NAME: N %" lines. Usage: bench/cpu_screens.sh [PROGRAM] [SETTLE] [SECONDS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
exe=$(readlink -f "${1:-$root/build/dist/zembrala}")
settle=${2:-8}
seconds=${3:-10}

# Runs the program on one screen and prints its CPU share over the measured seconds.
measure() {
  local name=$1 script=$2
  shift 2
  local work
  work=$(mktemp -d)
  mkdir -p "$work/user"
  printf '%s\n' "$script" >"$work/script"
  echo "0 quit" >"$work/first"
  # The first run makes the profile, so that every screen opens as for a returning player.
  timeout 60 "$exe" --headless --user-dir "$work/user" --script "$work/first" >/dev/null 2>&1 || true
  # Not under timeout: the process measured must be the program itself; it is ended below.
  SDL_AUDIODRIVER=dummy "$exe" --windowed --user-dir "$work/user" --script "$work/script" "$@" \
    >"$work/out" 2>"$work/err" &
  local pid=$!
  sleep "$settle"
  local t0 w0 t1 w1
  t0=$(awk '{print $14+$15}' /proc/$pid/stat); w0=$(date +%s.%N)
  sleep "$seconds"
  t1=$(awk '{print $14+$15}' /proc/$pid/stat); w1=$(date +%s.%N)
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  rm -rf "$work"
  python3 -c "print('cpu_$name: %.1f %%' % (100 * ($t1 - $t0) / $(getconf CLK_TCK) / ($w1 - $w0)))"
}

if [ -z "${CPU_SCREENS_UNDER_X:-}" ]; then
  exec env CPU_SCREENS_UNDER_X=1 "$root/tests/integration/with_xvfb.sh" "$0" "$exe" "$settle" "$seconds"
fi
# Each screen waits for a node that never comes, so it stays until it is measured.
stay="0 wait no_such_node 600"
measure main_menu "$(printf '0 wait button_play 30\n0 click button_play\n0 wait button_quit 30\n%s' "$stay")"
measure play_settings "$stay" --play-options
measure level_autoplay "$stay" --level ny_midnight_taxi_1 --autoplay
