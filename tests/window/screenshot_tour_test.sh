#!/usr/bin/env bash
# The screenshot helper takes every picture of both programs, in the
# original texts and in English, and a folder it
# cannot write ends it with a message naming the folder and exit status 1
# (never an abort).
# Usage: screenshot_tour_test.sh PATH_TO_SCREENSHOT_TOUR
set -u
tour=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
status=0

# Each program in its original texts and in English (-en- in every name).
for run in "mapforge" "actorforge" "mapforge en" "actorforge en"; do
  read -r name language <<<"$run"
  program=$name${language:+-$language}
  if ! "$tour" "$name" "$out" $language 2>"$out/stderr"; then
    echo "FAIL: $program tour: $(cat "$out/stderr")"; status=1
  fi
  for step in 0-screen 1-file-mode 1b-message 2-folder-mode 3-batch-running 4-batch-done \
              5-preview-1x 6-preview-2x 7-preview-transparent 7-folder-plan; do
    picture="$out/$program-$step.png"
    if [ "$(head -c 8 "$picture" 2>/dev/null | od -An -tx1 | tr -d ' ')" != 89504e470d0a1a0a ]; then
      echo "FAIL: no picture $picture"; status=1
    fi
  done
  [ "$(find "$out/$program-outputs" -name '*.png' | wc -l)" -gt 0 ] || { echo "FAIL: $program wrote no outputs"; status=1; }
done

unwritable=/dev/null/pictures
"$tour" mapforge "$unwritable" 2>"$out/stderr"
code=$?
if [ $code -ne 1 ] || ! grep -qF "$unwritable" "$out/stderr"; then
  echo "FAIL: unwritable folder: exit $code, stderr: $(cat "$out/stderr")"; status=1
fi
exit $status
