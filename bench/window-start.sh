#!/usr/bin/env bash
# The window's start-up, measured under Xvfb: the time from starting a
# program to its window mapped on the X server, for both programs and for a
# bare Qt window with the same kinds of controls, texts and fonts
# (bench/bare_window.cpp), the median of R starts each, one after another;
# and the time from mapforge SHEET's window on the screen to its preview
# shown, from the programs' own timing log (QT_LOGGING_RULES chipshift.timing).
#
#   bench/window-start.sh BUILD_FOLDER [R]   (default R = 15)
set -euo pipefail
# Under a display of its own, whatever display the caller has.
if [ -z "${CHIPSHIFT_WINDOW_START_XVFB:-}" ]; then
    CHIPSHIFT_WINDOW_START_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$@"
fi
build=$(realpath "$1")
runs=${2:-15}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

median() { sort -g | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

"$build/bench/bench_make_sheets" --chipsets 1 --characters 0 "$work/sheets" >/dev/null
sheet=$(find "$work/sheets/chipsets" -type f | sort | head -1)
export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" LANG=ja_JP.UTF-8
mkdir -p -m 0700 "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"

measure() {
    # One warm-up start of each, so the font and library caches are as a
    # user's second start finds them.
    "$build/bench/bench_window_start" "$build/bench/bench_bare_window" >/dev/null
    "$build/bench/bench_window_start" "$build/apps/mapforge" >/dev/null
    # Taken in turns, so that a change in the machine's load weighs on all
    # three alike.
    local bare=() map=() actor=()
    for _ in $(seq "$runs"); do
        bare+=("$("$build/bench/bench_window_start" "$build/bench/bench_bare_window" 2>/dev/null)")
        map+=("$("$build/bench/bench_window_start" "$build/apps/mapforge" 2>/dev/null)")
        actor+=("$("$build/bench/bench_window_start" "$build/apps/actorforge" 2>/dev/null)")
    done
    local b m a
    b=$(printf '%s\n' "${bare[@]}" | median)
    m=$(printf '%s\n' "${map[@]}" | median)
    a=$(printf '%s\n' "${actor[@]}" | median)
    printf 'window start-up (median of %d, ms):  bare Qt window %s   mapforge %s (%.2fx)   actorforge %s (%.2fx)\n' \
        "$runs" "$b" "$m" "$(echo "$m / $b" | bc -l)" "$a" "$(echo "$a / $b" | bc -l)"
    # The preview of a sheet given on the command line: from the window on
    # the screen to the pictures shown.
    local delays=() pid
    for _ in $(seq "$runs"); do
        : >"$work/log"
        QT_LOGGING_RULES="chipshift.timing=true" QT_MESSAGE_PATTERN='%{message}' \
            "$build/apps/mapforge" "$sheet" 2>"$work/log" >/dev/null &
        pid=$!
        for _ in $(seq 2000); do
            grep -qs '^preview shown' "$work/log" && break
            sleep 0.005
        done
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
        local delay
        delay=$(awk '/^window shown/ {w = $3} /^preview shown/ {p = $3} END {if (w != "" && p != "") print p - w}' "$work/log")
        [ -n "$delay" ] && delays+=("$delay")
    done
    printf 'preview of mapforge SHEET after its window (median of %d, ms): %s\n' "$runs" \
        "$(printf '%s\n' "${delays[@]}" | median)"
}
measure
