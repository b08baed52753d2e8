#!/usr/bin/env bash
# The first command of the README opens the window fast: scripts/start builds
# only what it starts (both programs and their template), none of the tests,
# fuzzers or benchmark programs, and in Release, the one build type that
# scripts/test's normal build and the benchmark use too.
# Usage: start_script_test.sh SOURCE_DIR NINJA_BUILD_DIR
set -uo pipefail
src=$1 build=$2
status=0
fail() { echo "FAIL: $*"; status=1; }

build_line=$(grep -E '^cmake --build' "$src/scripts/start")
targets=$(sed -n 's/.*--target \(.*\)$/\1/p' <<<"$build_line")
if [ -z "$targets" ]; then
  fail "scripts/start builds every target: $build_line"
else
  # Every command that building those targets from nothing would run.
  commands=$(ninja -C "$build" -t commands $targets) || fail "ninja cannot list the commands for: $targets"
  others=$(grep -E '(^|[ /])(tests|bench)/' <<<"$commands" | head -3)
  [ -z "$others" ] || fail "scripts/start would build more than the programs: $others"
  for output in apps/mapforge apps/actorforge; do
    grep -qE -- "-o $output( |$)" <<<"$commands" || fail "scripts/start does not build $output"
  done
  grep -qE -- "copy_if_different \S*/apps/moto\.bmp \S*/apps/moto\.bmp" <<<"$commands" ||
    fail "scripts/start does not put the default template beside the programs"
fi

for script in scripts/start scripts/test bench/run.sh; do
  grep -E '^\s*cmake -S' "$src/$script" | grep -v sanitize | grep -qv -- '-DCMAKE_BUILD_TYPE=Release' &&
    fail "$script configures a build type other than Release"
done
exit $status
