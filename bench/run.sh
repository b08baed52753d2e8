#!/usr/bin/env bash
# The benchmark in one command: builds the programs (Release, the build type
# scripts/start gives users), generates the sheets, times both programs'
# folder batch runs against their floors with a 24-bit and an 8-bit template,
# checks that peak memory stays flat in N, measures what making every output
# durable costs and the batches on one core against all, prints the table of
# PNG writer settings with optipng -o2 -nx for size, and the goals: our bytes
# against optipng's, our encoding and our batches against libpng's default encode.
#
#   bench/run.sh [--n N] [--runs R] [--table-sheets K] [--no-table] [--no-rss] [--no-window] [--replace]
#                [--no-durability] [--no-cores]
#
#   --n N             sheets per program (default 200 chipsets and 200 character sheets)
#   --runs R          timed runs of each batch and floor; the median counts (default 3)
#   --table-sheets K  chipsets (and character sheets) in the settings table (default 10)
#   --no-table        skip the settings table, optipng and the goals
#   --no-rss          skip the N = 50 / N = 400 peak memory check
#   --no-window       skip the window's start-up against a bare Qt window
#   --replace         time the batches into a folder that already holds their outputs
#                     (a second run: every write replaces a file)
#   --no-durability   skip the durability figures (no flush / first run / re-run)
#   --no-cores        skip the batches on one core against all cores
# Environment: BUILD (build folder, default build-bench), WORK (scratch folder,
# default /tmp/chipshift-bench). Needs cmake, ninja, hyperfine, jq and eatmydata; optipng optional.
set -euo pipefail

N=200 RUNS=3 TABLE_SHEETS=10 TABLE=1 RSS=1 REPLACE=0 WINDOW=1 DURABILITY=1 CORES=1
while [ $# -gt 0 ]; do
    case "$1" in
        --n) N=$2; shift 2 ;;
        --runs) RUNS=$2; shift 2 ;;
        --table-sheets) TABLE_SHEETS=$2; shift 2 ;;
        --no-table) TABLE=0; shift ;;
        --no-rss) RSS=0; shift ;;
        --no-window) WINDOW=0; shift ;;
        --replace) REPLACE=1; shift ;;
        --no-durability) DURABILITY=0; shift ;;
        --no-cores) CORES=0; shift ;;
        *) sed -n '2,24p' "$0"; exit 64 ;;
    esac
done

ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${BUILD:-$ROOT/build-bench}
WORK=${WORK:-/tmp/chipshift-bench}

bash "$ROOT/scripts/deps.sh" --bench
echo "== build ($BUILD, Release)"
cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCHIPSHIFT_WINDOW=OFF -DCHIPSHIFT_BENCH=ON >/dev/null
cmake --build "$BUILD" --target mapforge actorforge bench_make_sheets bench_floor bench_png_settings -j"$(nproc)" >/dev/null

echo "== machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//')"

rm -rf "$WORK"
mkdir -p "$WORK"
"$BUILD/bench/bench_make_sheets" --chipsets "$N" --characters "$N" "$WORK/sheets"

# Each template lies beside its own copy of the programs, as moto.bmp.
for t in 24 8; do
    mkdir -p "$WORK/t$t"
    cp "$BUILD/apps/mapforge" "$BUILD/apps/actorforge" "$WORK/t$t/"
done
cp "$BUILD/apps/moto.bmp" "$WORK/t24/moto.bmp"
cp "$WORK/sheets/moto8.bmp" "$WORK/t8/moto.bmp"

bytes_in() { find "$1" -type f -name '*.png' -printf '%s\n' | awk '{s += $1} END {print s + 0}'; }
count_in() { find "$1" -type f -name '*.png' | wc -l; }
run_timed() { local t0 t1; t0=$(date +%s.%N); "$@" >/dev/null 2>&1; t1=$(date +%s.%N); echo "$t1 - $t0" | bc -l; }
median() { sort -g | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

# Batch and floor for one template and one program.
measure() {
    local t=$1 program=$2 sources=$3
    local out="$WORK/out-$program-$t" floor="$WORK/floor-$program-$t"
    local prepare="rm -rf '$out' && mkdir -p '$out'" warmup=0
    # A second run: the warm-up run leaves every output in place.
    [ "$REPLACE" = 1 ] && prepare="mkdir -p '$out'" warmup=1
    hyperfine --style none --runs "$RUNS" --warmup "$warmup" --export-json "$WORK/h.json" \
        --prepare "$prepare" \
        "'$WORK/t$t/$program' --folder '$sources' '$out'" >/dev/null 2>&1
    local wall cpu
    wall=$(jq '.results[0].median' "$WORK/h.json")
    cpu=$(jq '.results[0].user + .results[0].system' "$WORK/h.json")
    local rss
    /usr/bin/time -f '%M' "$WORK/t$t/$program" --folder "$sources" "$out" >/dev/null 2>"$WORK/rss.txt" || true
    rss=$(tail -1 "$WORK/rss.txt")
    local sheets files bytes
    sheets=$(find "$sources" -maxdepth 1 \( -name '*.png' -o -name '*.bmp' \) | wc -l)
    files=$(count_in "$out")
    bytes=$(bytes_in "$out")
    local fw="" fc=""
    for _ in $(seq "$RUNS"); do
        rm -rf "$floor"
        read -r _ _ _ _ _ w _ c < <("$BUILD/bench/bench_floor" "$program" "$sources" "$out" "$floor")
        fw="$fw$w"$'\n'
        fc="$fc$c"$'\n'
    done
    local floor_wall floor_cpu
    floor_wall=$(printf '%s' "$fw" | median)
    floor_cpu=$(printf '%s' "$fc" | median)
    echo "$cpu $files $wall" >"$WORK/batch-$program-$t.txt"
    awk -v t="$t" -v p="$program" -v s="$sheets" -v f="$files" -v w="$wall" -v c="$cpu" -v r="$rss" -v b="$bytes" \
        -v fw="$floor_wall" -v fc="$floor_cpu" 'BEGIN {
        printf "| %-10s | %2s-bit | %5d | %6d | %8.2f | %7.3f | %8.0f | %6.1f | %11d | %8.2f | %6.2fx | %6.2fx |\n",
            p, t, s, f, 1000 * w / s, 1000 * w / f, f / w, r / 1024, b, 1000 * fw / s, w / fw, c / fc }'
}

echo
echo "== batch runs: median of $RUNS runs (wall); floor = decode + PNG writes only"
echo "| program    | templ. | N     | files  | ms/sheet | ms/file | files/s  | RSS MB | bytes       | floor ms/sheet | batch/floor wall | batch/floor CPU |"
echo "|------------|--------|-------|--------|----------|---------|----------|--------|-------------|----------------|------------------|-----------------|"
for t in 24 8; do
    measure "$t" mapforge "$WORK/sheets/chipsets"
    measure "$t" actorforge "$WORK/sheets/characters"
done

if [ "$DURABILITY" = 1 ]; then
    echo
    echo "== durability: median of $RUNS rounds (wall), 24-bit template; the three runs of a round one after another"
    echo "   no flush = the batch under eatmydata (every flush a no-op); first = into an empty folder;"
    echo "   re-run = into the folder of its own outputs (every output replaced); the ratios are the median of each round's"
    echo "| program    | N     | no flush s | first s | re-run s | first/no flush | re-run/first |"
    echo "|------------|-------|------------|---------|----------|----------------|--------------|"
    for pair in mapforge:chipsets actorforge:characters; do
        program=${pair%%:*} sources="$WORK/sheets/${pair##*:}" out="$WORK/durable-$program"
        nf="" fr="" rr="" r1="" r2=""
        for _ in $(seq "$RUNS"); do
            rm -rf "$out" && mkdir -p "$out" && sync
            a=$(run_timed eatmydata "$WORK/t24/$program" --folder "$sources" "$out")
            rm -rf "$out" && mkdir -p "$out" && sync
            b=$(run_timed "$WORK/t24/$program" --folder "$sources" "$out")
            sync
            c=$(run_timed "$WORK/t24/$program" --folder "$sources" "$out")
            nf="$nf$a"$'\n' fr="$fr$b"$'\n' rr="$rr$c"$'\n'
            # Each round's own ratios: its runs follow one another, so a
            # change in the machine's speed between rounds does not count.
            r1="$r1$(echo "$b / $a" | bc -l)"$'\n' r2="$r2$(echo "$c / $b" | bc -l)"$'\n'
        done
        rm -rf "$out"
        awk -v p="$program" -v n="$(find "$sources" -maxdepth 1 -type f | wc -l)" \
            -v a="$(printf '%s' "$nf" | median)" -v b="$(printf '%s' "$fr" | median)" -v c="$(printf '%s' "$rr" | median)" \
            -v x="$(printf '%s' "$r1" | median)" -v y="$(printf '%s' "$r2" | median)" \
            'BEGIN { printf "| %-10s | %5d | %10.2f | %7.2f | %8.2f | %13.2fx | %11.2fx |\n", p, n, a, b, c, x, y }'
    done
fi

if [ "$CORES" = 1 ]; then
    echo
    echo "== cores: median of $RUNS rounds (wall), 24-bit template, into an empty folder; one core = taskset -c 0;"
    echo "   the speed-up is the median of each round's"
    echo "| program    | N     | one core s | $(nproc) cores s | speed-up | outputs the same |"
    echo "|------------|-------|------------|-----------|----------|------------------|"
    for pair in mapforge:chipsets actorforge:characters; do
        program=${pair%%:*} sources="$WORK/sheets/${pair##*:}"
        one="" all="" ratio=""
        for _ in $(seq "$RUNS"); do
            rm -rf "$WORK/one" "$WORK/all" && mkdir -p "$WORK/one" "$WORK/all" && sync
            a=$(run_timed taskset -c 0 "$WORK/t24/$program" --folder "$sources" "$WORK/one")
            b=$(run_timed "$WORK/t24/$program" --folder "$sources" "$WORK/all")
            one="$one$a"$'\n' all="$all$b"$'\n' ratio="$ratio$(echo "$a / $b" | bc -l)"$'\n'
        done
        same=no
        diff -r "$WORK/one" "$WORK/all" >/dev/null && same=yes
        rm -rf "$WORK/one" "$WORK/all"
        awk -v p="$program" -v n="$(find "$sources" -maxdepth 1 -type f | wc -l)" -v same="$same" \
            -v a="$(printf '%s' "$one" | median)" -v b="$(printf '%s' "$all" | median)" -v r="$(printf '%s' "$ratio" | median)" \
            'BEGIN { printf "| %-10s | %5d | %10.2f | %9.2f | %7.2fx | %-16s |\n", p, n, a, b, r, same }'
    done
fi

if [ "$RSS" = 1 ]; then
    echo
    echo "== peak memory against N (24-bit template)"
    "$BUILD/bench/bench_make_sheets" --chipsets 400 --characters 400 "$WORK/n400"
    for kind in chipsets characters; do
        mkdir -p "$WORK/n50/$kind"
        find "$WORK/n400/$kind" -maxdepth 1 -type f | sort | head -50 | xargs -I{} ln -f {} "$WORK/n50/$kind/"
    done
    for pair in mapforge:chipsets actorforge:characters; do
        program=${pair%%:*} kind=${pair##*:}
        for n in 50 400; do
            rm -rf "$WORK/rss-out" && mkdir -p "$WORK/rss-out"
            /usr/bin/time -f '%M' "$WORK/t24/$program" --folder "$WORK/n$n/$kind" "$WORK/rss-out" >/dev/null 2>"$WORK/rss.txt"
            eval "rss_$n=$(tail -1 "$WORK/rss.txt")"
        done
        # shellcheck disable=SC2154
        awk -v p="$program" -v a="$rss_50" -v b="$rss_400" \
            'BEGIN { printf "%-10s  N=50: %6.1f MB   N=400: %6.1f MB   ratio %.3f\n", p, a / 1024, b / 1024, b / a }'
    done
    rm -rf "$WORK/rss-out" "$WORK/n50" "$WORK/n400"
fi

if [ "$TABLE" = 1 ]; then
    for t in 24 8; do
        echo
        echo "== PNG writer settings: outputs of the first $TABLE_SHEETS chipsets, $t-bit template"
        rm -rf "$WORK/baseline-map-$t" && mkdir -p "$WORK/baseline-map-$t"
        "$BUILD/bench/bench_png_settings" --files $((18 * TABLE_SHEETS)) --baseline-dir "$WORK/baseline-map-$t" \
            "$WORK/out-mapforge-$t" | tee "$WORK/table-map-$t.txt"
        echo
        echo "== PNG writer settings: outputs of the first $TABLE_SHEETS character sheets, $t-bit template"
        rm -rf "$WORK/baseline-char-$t" && mkdir -p "$WORK/baseline-char-$t"
        "$BUILD/bench/bench_png_settings" --files $((8 * TABLE_SHEETS)) --only "PROJECT" \
            --baseline-dir "$WORK/baseline-char-$t" "$WORK/out-actorforge-$t" | tee "$WORK/table-char-$t.txt"
    done

    # The goals, per template, on the outputs of the first K sheets of both
    # programs: our bytes at most optipng's, our encoding and our batches at
    # least twice as fast as libpng's default encode of the same outputs.
    # Column of a row of a settings table: 3 total ms, 4 ms/file, 5 bytes.
    cell() { awk -F'|' -v row="$2" -v col="$3" 'index($2, row) == 2 {gsub(/ /, "", $col); print $col}' "$1"; }
    echo
    echo "== goals: outputs of the first $TABLE_SHEETS chipsets and character sheets; speed-ups over libpng's defaults (CPU time)"
    echo "| template | our bytes | optipng -o2 -nx bytes | ours / optipng | encoder speed-up | writePng speed-up | batch speed-up (wall) | batch (CPU) |"
    echo "|----------|-----------|-----------------------|----------------|------------------|-------------------|-----------------------|-------------|"
    for t in 24 8; do
        opt=n/a
        if command -v optipng >/dev/null; then
            rm -rf "$WORK/optipng-$t" && mkdir -p "$WORK/optipng-$t/map" "$WORK/optipng-$t/char"
            optipng -quiet -o2 -nx -dir "$WORK/optipng-$t/map" "$WORK/baseline-map-$t"/*.png
            optipng -quiet -o2 -nx -dir "$WORK/optipng-$t/char" "$WORK/baseline-char-$t"/*.png
            opt=$(bytes_in "$WORK/optipng-$t")
        fi
        read -r map_cpu map_files map_wall <"$WORK/batch-mapforge-$t.txt"
        read -r char_cpu char_files char_wall <"$WORK/batch-actorforge-$t.txt"
        M="$WORK/table-map-$t.txt" C="$WORK/table-char-$t.txt"
        awk -v t="$t" -v opt="$opt" \
            -v ours="$(( $(cell "$M" PROJECT\ ENCODER 5) + $(cell "$C" PROJECT\ ENCODER 5) ))" \
            -v lib="$(cell "$M" libpng\ defaults 3) $(cell "$C" libpng\ defaults 3)" \
            -v enc="$(cell "$M" PROJECT\ ENCODER 3) $(cell "$C" PROJECT\ ENCODER 3)" \
            -v wri="$(cell "$M" PROJECT\ WRITER 3) $(cell "$C" PROJECT\ WRITER 3)" \
            -v libfile="$(cell "$M" libpng\ defaults 4) $(cell "$C" libpng\ defaults 4)" \
            -v batch="$map_cpu $map_files $char_cpu $char_files $map_wall $char_wall" 'BEGIN {
            split(lib, l, " "); split(enc, e, " "); split(wri, w, " "); split(libfile, lf, " "); split(batch, b, " ")
            libms = l[1] + l[2]
            # libpng time for every output of both batches, at its ms per file on
            # the sample, against the batches as a user waits for them (wall
            # time, on the cores they use); their CPU time beside it
            libbatch = lf[1] * b[2] + lf[2] * b[4]
            batchms = 1000 * (b[1] + b[3])
            batchwall = 1000 * (b[5] + b[6])
            if (opt == "n/a") ratio = "n/a"
            else ratio = sprintf("%.4f %s", ours / opt, (ours <= opt) ? "(met)" : "(NOT met)")
            fast = (libbatch / batchwall >= 2) ? "(met)" : "(NOT met)"
            printf "| %2s-bit   | %9d | %21s | %14s | %15.2fx | %16.2fx | %5.2fx %-9s | %5.2fx |\n", t, ours, opt, ratio,
                libms / (e[1] + e[2]), libms / (w[1] + w[2]), libbatch / batchwall, fast, libbatch / batchms }'
    done
fi

# The window's start-up against a bare Qt window, and the preview's delay,
# under Xvfb: a build with the window, beside the benchmark's own.
if [ "$WINDOW" = 1 ]; then
    echo
    echo "== window start-up ($BUILD-window, Release, under Xvfb)"
    cmake -S "$ROOT" -B "$BUILD-window" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCHIPSHIFT_BENCH=ON >/dev/null
    cmake --build "$BUILD-window" --target mapforge actorforge bench_window_start bench_bare_window bench_make_sheets \
        -j"$(nproc)" >/dev/null
    bash "$ROOT/bench/window-start.sh" "$BUILD-window" 15
fi
