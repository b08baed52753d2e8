#!/usr/bin/env bash
# A power cut right after a batch reported success: the outputs must be on
# the disk, not only in memory. The batch writes into an ext4 file system in
# an image file (a loop device); the moment the program exits, the image is
# copied as it stands (what reached the "disk"), and the copy is mounted, its
# journal replayed as after a real cut. Every output in the copy must be
# byte for byte the one the batch wrote. Done twice: new outputs, then a
# re-run replacing them; on an ext4 with a journal, then on one without
# (whose flushes write each file's record as they find it).
#
#   tests/power_cut_test.sh MAPFORGE
#
# Needs root, loop devices, mkfs.ext4; exits 77 (skipped) where it cannot run.
set -euo pipefail

program=$1
skip() { echo "skipped: $*"; exit 77; }
[ "$(id -u)" = 0 ] || skip "not root"
command -v mkfs.ext4 >/dev/null && command -v losetup >/dev/null || skip "no mkfs.ext4 or losetup"

work=$(mktemp -d /tmp/chipshift-power-cut.XXXXXX)
cleanup() {
    for m in "$work/copy" "$work/disk"; do mountpoint -q "$m" 2>/dev/null && umount "$m"; done
    rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/disk" "$work/copy" "$work/src"

# Chipsets of noise: 480 x 256, 24 bits, bottom-up, no compression.
le32() { printf "\\x$(printf %02x $(($1 & 255)))\\x$(printf %02x $(($1 >> 8 & 255)))\\x$(printf %02x $(($1 >> 16 & 255)))\\x$(printf %02x $(($1 >> 24 & 255)))"; }
for i in 1 2 3 4 5 6; do
    {
        printf 'BM'; le32 $((54 + 1440 * 256)); le32 0; le32 54
        le32 40; le32 480; le32 256; printf '\x01\x00\x18\x00'; le32 0; le32 $((1440 * 256)); le32 2835; le32 2835; le32 0; le32 0
        head -c $((1440 * 256)) /dev/urandom
    } > "$work/src/map$i.bmp"
done

check_after_cut() {
    local run=$1
    # The cut: nothing is flushed or unmounted before the copy is taken.
    cp --sparse=always "$work/disk.img" "$work/copy.img"
    mount -o loop "$work/copy.img" "$work/copy"
    local outputs=0 bad=0
    for f in "$work/disk/out"/*.png; do
        outputs=$((outputs + 1))
        cmp -s "$f" "$work/copy/out/${f##*/}" || { echo "$kind, $run: ${f##*/} is not on the disk as written"; bad=$((bad + 1)); }
    done
    if find "$work/copy/out" -name '.*' | grep -q .; then
        echo "$kind, $run: a temporary file was left on the disk"
        bad=$((bad + 1))
    fi
    umount "$work/copy"
    rm -f "$work/copy.img"
    echo "$kind, $run: $outputs outputs, $bad not complete after the cut"
    [ "$outputs" = $((6 * 18)) ] && [ "$bad" = 0 ]
}

failed=0
for kind in journal no-journal; do
    features=()
    [ "$kind" = no-journal ] && features=(-O ^has_journal)
    rm -f "$work/disk.img"
    truncate -s 64M "$work/disk.img"
    mkfs.ext4 -q -F "${features[@]}" "$work/disk.img"
    mount -o loop "$work/disk.img" "$work/disk" 2>/dev/null || skip "no loop device could be mounted"
    mkdir "$work/disk/out"
    sync
    "$program" --folder "$work/src" "$work/disk/out" >/dev/null 2>&1
    check_after_cut "first run" || failed=1
    # Other sheets under the same names: every output is replaced.
    for i in 1 2 3 4 5 6; do
        dd if=/dev/urandom of="$work/src/map$i.bmp" bs=1 seek=54 count=1440 conv=notrunc status=none
    done
    "$program" --folder "$work/src" "$work/disk/out" >/dev/null 2>&1
    check_after_cut "re-run" || failed=1
    umount "$work/disk"
done
exit "$failed"
