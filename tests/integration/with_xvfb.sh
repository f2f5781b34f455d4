#!/usr/bin/env bash
# Runs a command under an X server of its own, as `xvfb-run -a` does, and returns its status.
# The server chooses a free display itself (-displayfd), where xvfb-run -a guesses a free number
# and two runs at once can guess the same one.
# --screen WIDTHxHEIGHTxDEPTH sets the screen's size (1024x768x24 without it).
set -u
screen=1024x768x24
if [ "${1:-}" = --screen ]; then
  screen=${2:-}
  shift 2 || true
fi
if [ $# -eq 0 ] || ! [[ $screen =~ ^[0-9]+x[0-9]+x[0-9]+$ ]]; then
  echo "usage: $0 [--screen WIDTHxHEIGHTxDEPTH] COMMAND [ARG...]" >&2
  exit 2
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/xvfb.XXXXXX")
server=
stop_server() {
  if [ -n "$server" ]; then
    kill "$server" 2>/dev/null
    wait "$server" 2>/dev/null
  fi
  rm -rf "$work"
}
trap stop_server EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# The server reads its cookie at start, before the display is known: it is given under a
# placeholder display, and the clients' copy is added under the real one below.
cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
export XAUTHORITY=$work/Xauthority
: >"$work/server-auth"
: >"$XAUTHORITY"
xauth -q -f "$work/server-auth" add :0 . "$cookie" || exit 1
mkfifo "$work/display"
# -noreset: by default the server starts over when its last client leaves, and a client that
# connects again meanwhile (a test's next case) finds no display on a busy machine.
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset -auth "$work/server-auth" \
  3>"$work/display" >"$work/log" 2>&1 &
server=$!
# Answered by the server once it listens, or ended by its exit (the pipe closes).
read -r -t 30 number <"$work/display" || number=
if [ -z "$number" ]; then
  echo "$0: the X server did not start" >&2
  cat "$work/log" >&2
  exit 1
fi
xauth -q add ":$number" . "$cookie" || exit 1
export DISPLAY=:$number
# For tests that take the server away from the program.
export X_SERVER_PID=$server

"$@"
