#!/bin/sh
# decreal-calc in a real terminal: tmux runs it, send-keys types lines, the
# up arrow recalls the last line, which is edited and run again, :defined
# switches from the correctly rounded family to the defined one, Ctrl-C
# cancels a half-typed line and keeps the variables, and capture-pane reads
# the screen; a second session recalls the first one's lines from the
# history file (in a state directory of the test's own). Exits 77 (skipped)
# where tmux is missing.
#   calc_interactive.sh PATH-TO-decreal-calc
set -u
calc="$1"
if ! command -v tmux >/dev/null 2>&1; then
  echo "tmux is not installed: the interactive test is skipped (tools/ensure-deps tmux installs it)"
  exit 77
fi
if "$calc" --version | grep -q 'no line editing'; then
  echo "decreal-calc was built without libedit: no history to test, the interactive test is skipped"
  exit 77
fi
sock="decreal-calc-test-$$"
t() { tmux -L "$sock" "$@"; }
state=$(mktemp -d)
cleanup() { t kill-server >/dev/null 2>&1 || true; rm -rf "$state"; }
trap cleanup EXIT

screen() { t capture-pane -p -t calc | sed 's/[[:space:]]*$//' | sed '/^$/d'; }

# Waits until the screen shows one more prompt than before and ends with
# it (the line just typed has been answered), for at most ten seconds.
prompts=0
wait_prompt() {
  prompts=$((prompts + 1))
  n=0
  while [ $n -lt 100 ]; do
    s=$(screen)
    if [ "$(echo "$s" | grep -c '^>')" -eq $prompts ] && [ "$(echo "$s" | tail -n 1)" = ">" ]; then
      return 0
    fi
    sleep 0.1
    n=$((n + 1))
  done
  echo "no prompt after 10 s; the screen:"
  screen
  exit 1
}

t -f /dev/null new-session -d -s calc -x 100 -y 30 "env XDG_STATE_HOME='$state' '$calc'" || { echo "tmux could not start"; exit 1; }
wait_prompt
type_line() {
  t send-keys -t calc -l "$1"
  t send-keys -t calc Enter
  wait_prompt
}
type_line '1/4'
type_line 'x = 2'
type_line 'x^10'
# Up recalls x^10; two backspaces and a 3 make it x^3.
t send-keys -t calc Up BSpace BSpace
type_line '3'
type_line ':digits 5'
type_line 'pi * ans'
type_line ':exact'
type_line '2/3'
type_line ':defined on'
type_line '2/3'
type_line '1 +'
# Ctrl-C cancels the half-typed line; x is still 2.
t send-keys -t calc -l 'x = 100'
t send-keys -t calc C-c
wait_prompt
type_line 'x'

expected='> 1/4
0.25
> x = 2
> x^10
1024
> x^3
8
> :digits 5
> pi * ans
25.133
> :exact
> 2/3
0.6666666666666666666666666666666666666666666666666666666667
> :defined on
> 2/3
0.6666666666666666666666666666666666666666666666666666666666
> 1 +
     ^
error: column 4: expected a number, a name or '"'('"', found end of line
> x = 100
> x
2
>'
got=$(screen)
if [ "$got" != "$expected" ]; then
  echo "the screen differs from what was expected"
  echo "--- expected"; echo "$expected"
  echo "--- screen"; echo "$got"
  exit 1
fi

# quit leaves the program, and with it the tmux session.
t send-keys -t calc -l 'quit'
t send-keys -t calc Enter
n=0
while t has-session -t calc 2>/dev/null; do
  n=$((n + 1))
  if [ $n -ge 100 ]; then echo "quit did not end the calculator"; exit 1; fi
  sleep 0.1
done
if ! grep -q 'x^3' "$state/decreal/calc_history"; then
  echo "no history file kept in the state directory"; exit 1
fi

# A new session recalls the last session's lines: Up once is quit, twice x,
# which this session has not assigned.
prompts=0
t new-session -d -s calc -x 100 -y 30 "env XDG_STATE_HOME='$state' '$calc'"
wait_prompt
t send-keys -t calc Up Up
t send-keys -t calc Enter
wait_prompt
expected='> x
  ^
error: column 1: unknown name '"'x'"'
>'
got=$(screen)
if [ "$got" != "$expected" ]; then
  echo "the second session did not recall the first one's lines"
  echo "--- expected"; echo "$expected"
  echo "--- screen"; echo "$got"
  exit 1
fi
t send-keys -t calc C-d
echo "interactive session as expected: 12 lines typed, one recalled from history and edited, one cancelled by Ctrl-C, quit; the history kept for the next session"
exit 0
