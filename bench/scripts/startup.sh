#!/usr/bin/env bash
# The start of the process to its first frame: the release client under Xvfb
# at 1280x720, ten runs, each with fresh settings; the backend as the client
# chooses it, or the one given (QT_QUICK_BACKEND, e.g. software). With
# STARTUP_KEEP_CACHE=1 the runs share one cache folder, filled by a first
# start that is not counted: the starts after the first.
# Prints the median and the worst in milliseconds.
set -euo pipefail
client="$1"
runs="${2:-10}"
backend="${3:-}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
times=()
keep="${STARTUP_KEEP_CACHE:-0}"
if [ "$keep" = 1 ]; then
    XDG_CONFIG_HOME="$work/c0" XDG_DATA_HOME="$work/d0" XDG_CACHE_HOME="$work/k" \
        QT_QUICK_BACKEND="$backend" CARDROOM_FIRST_FRAME_PROBE=1 "$client" >/dev/null 2>&1 || true
    sleep 1  # the renderer's name is kept by the time the next start reads it
fi
for i in $(seq 1 "$runs"); do
    cache="$work/k$i"
    [ "$keep" = 1 ] && cache="$work/k"
    start=$(date +%s%N)
    out=$(XDG_CONFIG_HOME="$work/c$i" XDG_DATA_HOME="$work/d$i" XDG_CACHE_HOME="$cache" \
        QT_QUICK_BACKEND="$backend" CARDROOM_FIRST_FRAME_PROBE=1 "$client" 2>&1 || true)
    end=$(sed -n 's/^first-frame //p' <<<"$out")
    [ -n "$end" ] || { echo "startup: no first frame: $out" >&2; exit 1; }
    times+=($(( (end - start) / 1000000 )))
done
sorted=$(printf '%s\n' "${times[@]}" | sort -n)
median=$(sed -n "$(( (runs + 1) / 2 ))p" <<<"$sorted")
worst=$(tail -1 <<<"$sorted")
what="${backend:-as the client chooses}"
[ "$keep" = 1 ] && what="$what, after a first start"
echo "startup to first frame ($what): median ${median} ms, worst ${worst} ms over ${runs} runs (limit 250 ms)"
