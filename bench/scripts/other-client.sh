#!/usr/bin/env bash
# The other desktop poker client of Debian (`pokerth`) at its table, for the
# side-by-side figures: started under the current X display (run it under
# xvfb-run), a local game begun with its defaults by the keyboard and a
# click, then its CPU over SECONDS while it waits for the human player's
# move, and its resident memory. Prints one line, or none when it cannot
# reach its table.
set -euo pipefail
seconds="${1:-10}"
client=/usr/games/pokerth
[ -x "$client" ] || { echo "other-client: $client is not installed" >&2; exit 1; }
home="$(mktemp -d)"
pid=""
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null || true
    rm -rf "$home"
}
trap cleanup EXIT
HOME="$home" "$client" >/dev/null 2>&1 &
pid=$!
# Sets `found` to the newest window whose title matches PATTERN, looked for
# TRIES times PAUSE seconds apart; empty when none appears. With a command
# after the three, each try runs it first and looks PAUSE seconds later.
found=""
find_window() {
    local pattern=$1 tries=$2 pause=$3
    shift 3
    found=""
    for _ in $(seq 1 "$tries"); do
        if [ $# -gt 0 ]; then
            "$@"
            sleep "$pause"
        fi
        found=$(xdotool search --name "$pattern" 2>/dev/null | tail -1 || true)
        [ -n "$found" ] && return
        [ $# -gt 0 ] || sleep "$pause"
    done
}
find_window 'PokerTH [0-9]' 60 0.5
win=$found
[ -n "$win" ] || { echo "other-client: no start window" >&2; exit 1; }
sleep 2
open_settings() {  # Ctrl+N opens the local game's settings
    xdotool windowfocus "$win" 2>/dev/null || true
    xdotool key --window "$win" ctrl+n
}
find_window 'Start Local Game' 10 1.5 open_settings
dialog=$found
[ -n "$dialog" ] || { echo "other-client: no local game dialog" >&2; exit 1; }
eval "$(xdotool getwindowgeometry --shell "$dialog")"
xdotool mousemove $((X + 119)) $((Y + 248)) click 1  # OK, with the defaults
find_window 'Texas Holdem Engine' 20 0.5
table=$found
[ -n "$table" ] || { echo "other-client: no table" >&2; exit 1; }
sleep 8  # the first hand is dealt and waits for the human player
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
hz=$(getconf CLK_TCK)
t0=$(ticks)
start=$(date +%s%N)
sleep "$seconds"
t1=$(ticks)
end=$(date +%s%N)
rss=$(awk '/^VmRSS/ {printf "%.1f", $2 / 1024}' "/proc/$pid/status")
awk -v d=$((t1 - t0)) -v hz="$hz" -v ns=$((end - start)) -v rss="$rss" 'BEGIN {
    printf "other client at its table: %.2f%% of one core over %.1f s, resident memory %s MiB\n",
        100 * d / hz / (ns / 1e9), ns / 1e9, rss }'
