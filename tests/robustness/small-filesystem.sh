#!/usr/bin/env bash
# mimic-cli writing onto a real, small, filling file system (tmpfs mounted in a mount namespace
# of its own): the output command and a picture must fail with status 1, name what was not
# written and why, and leave no partial or temporary file; an output that does not fit beside
# the one before it must leave that one whole, all seven files of it (never a mixed set).
# Skipped (status 77) where this machine does not let the test mount one.
#   small-filesystem.sh MIMIC_CLI SOURCE_DIR
set -euo pipefail
cli="$1"
src="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Reference files, written where there is room.
mkdir -p "$work/roomy"
"$cli" --data "$src/Data" --output "$work/roomy" output 0:0 2>/dev/null

mkdir -p "$work/small"
if ! unshare -m true 2>/dev/null; then
  echo "small-filesystem: no mount namespace here (needs root or user namespaces); skipped"
  exit 77
fi
# Everything below runs inside the namespace; its mount vanishes with it.
unshare -m bash -s "$cli" "$src" "$work" <<'INSIDE' || exit $?
set -uo pipefail
cli="$1"; src="$2"; work="$3"
if ! mount -t tmpfs -o size=64k tmpfs "$work/small" 2>/dev/null; then
  echo "small-filesystem: tmpfs cannot be mounted here; skipped"
  exit 77
fi
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

"$cli" --data "$src/Data" --output "$work/small" output 0:0 >"$work/out.txt" 2>"$work/err.txt"
status=$?
[ "$status" = 1 ] || fail "output on a full file system: status $status, not 1"
grep -q "顔情報を出力しました" "$work/out.txt" "$work/err.txt" &&
  fail "output on a full file system still says it was done"
for f in "$work/small"/*; do
  [ -e "$f" ] || continue
  name="$(basename "$f")"
  if [ ! -e "$work/roomy/$name" ]; then
    fail "a stray file was left: $name"
  elif [ "$name" != Rireki.txt ] && ! cmp -s "$f" "$work/roomy/$name"; then
    fail "$name was written but is not whole"
  fi
done
for f in "$work/roomy"/*; do
  name="$(basename "$f")"
  [ -e "$work/small/$name" ] || grep -q "$name" "$work/err.txt" ||
    fail "$name was not written and no message names it"
done

# Room for one output but not for a second beside it: the second fails on its big picture,
# and the folder still holds all seven files of the first.
mkdir "$work/one"
mount -t tmpfs -o size=1600k tmpfs "$work/one" || fail "a second tmpfs cannot be mounted"
"$cli" --data "$src/Data" --output "$work/one" output 0:0 >/dev/null 2>&1 ||
  fail "the first output into room for one failed"
cp -a "$work/one" "$work/first"
"$cli" --data "$src/Data" --output "$work/one" output 0:5 >/dev/null 2>"$work/err3.txt"
status=$?
[ "$status" = 1 ] || fail "output beside another on a full file system: status $status, not 1"
for f in "$work/first"/*; do
  name="$(basename "$f")"
  cmp -s "$f" "$work/one/$name" || fail "$name was replaced by the failed output: a mixed set"
done
grep -q "No space left on device" "$work/err3.txt" || fail "the failure's reason is not said"
grep -q "not replaced either" "$work/err3.txt" || fail "the files kept as they were are not named"
ls -A "$work/one" | grep -q '^\.' && fail "a hidden temporary file was left beside the first output"
umount "$work/one"

# Filled to the last byte: a picture cannot be written either.
mkdir "$work/small/filler"
dd if=/dev/zero of="$work/small/filler/zeros" bs=4k 2>/dev/null
"$cli" --data "$src/Data" render 0:0 300 "$work/small/face.png" 2>"$work/err2.txt"
status=$?
[ "$status" = 1 ] || fail "render onto a full file system: status $status, not 1"
[ -e "$work/small/face.png" ] && fail "render onto a full file system left face.png behind"
grep -q "face.png" "$work/err2.txt" || fail "render's message does not name face.png"
grep -q "No space left on device" "$work/err2.txt" || fail "render's message does not say why"
grep -q "libpng" "$work/err2.txt" && fail "libpng's own message was printed"
ls -A "$work/small" "$work/small/filler" | grep -q '^\.' && fail "a hidden temporary file was left"

if [ "$failures" -ne 0 ]; then
  echo "--- output's messages:"; cat "$work/err.txt" "$work/err3.txt" "$work/err2.txt"
  exit 1
fi
echo "small-filesystem: failures reported, nothing partial left"
INSIDE
