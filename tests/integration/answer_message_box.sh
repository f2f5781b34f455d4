#!/usr/bin/env bash
# answer_message_box.sh WORK CAPTION COMMAND...: run inside an X session. Starts COMMAND, waits
# for a window titled CAPTION (an SDL message box) and answers it as a person would, with Return on
# its OK button. Leaves in WORK: out, err, status (the exit status, or "hung") and box (the box's
# window id) when the box appeared. Never waits for long on anything.
set -uo pipefail
work=$1
caption=$2
shift 2
"$@" >"$work/out" 2>"$work/err" &
pid=$!
# xdotool's name search misses titles stored as UTF-8, which SDL's box uses; xwininfo finds them.
wid=
for _ in $(seq 1 300); do
  wid=$(xwininfo -root -tree 2>/dev/null | awk -v title="\"$caption\":" 'index($0, title) { print $1; exit }')
  [ -n "$wid" ] && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if [ -n "$wid" ]; then
  echo "$wid" >"$work/box"
  # The box reads its keys once it is mapped and drawn; give it a moment, as a person's eye would.
  sleep 0.5
  [ -n "${BOX_SCREENSHOT:-}" ] && xwd -silent -id "$wid" -out "$BOX_SCREENSHOT" 2>/dev/null
  xdotool key --window "$wid" Return
fi
for _ in $(seq 1 200); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
  kill -KILL "$pid"
  echo "hung" >"$work/status"
  exit 0
fi
wait "$pid"
echo $? >"$work/status"
