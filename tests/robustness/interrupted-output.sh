#!/usr/bin/env bash
# mimic-cli's output killed at random moments (kill -9) and two outputs into one folder at
# once: the folder always holds the seven files of one face, never a mix of two, and the
# temporaries a killed output left are removed by the next output into the folder.
#   interrupted-output.sh MIMIC_CLI SOURCE_DIR [ROUNDS]
set -uo pipefail
cli="$1"
src="$2"
rounds="${3:-150}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
files="mimicesakuhin.bmp mimicesakuhin_big.bmp face.txt haegiwa.txt kamiyouso.txt colordata.txt"
faces=(0:3 0:8)

output() { "$cli" --data "$src/Data" --output "$1" output "$2" >/dev/null 2>&1; }
# The run log's last line that names a face: the last output's.
last_face() { iconv -f CP932 -t UTF-8 "$1" 2>/dev/null | grep 'No\.' | tail -n 1; }

for i in 0 1; do
  mkdir -p "$work/ref$i"
  output "$work/ref$i" "${faces[$i]}" || { echo "reference output failed"; exit 1; }
done

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
# Which face the folder's seven files are of (0 or 1), or "mixed". The folder's lock first: the
# renames of a set hold it, in a process of their own that goes on when the output is killed,
# and a look taken in the microseconds they run would catch them half done.
face_of() {
  local dir="$1" i name
  flock "$dir" true
  for i in 0 1; do
    local same=1
    for name in $files; do cmp -s "$dir/$name" "$work/ref$i/$name" || { same=0; break; }; done
    [ "$same" = 1 ] && [ "$(last_face "$dir/Rireki.txt")" = "$(last_face "$work/ref$i/Rireki.txt")" ] &&
      { echo "$i"; return; }
  done
  echo mixed
}

out="$work/out"
mkdir "$out"
output "$out" "${faces[0]}"
for ((round = 0; round < rounds; ++round)); do
  "$cli" --data "$src/Data" --output "$out" output "${faces[$((round % 2))]}" >/dev/null 2>&1 &
  pid=$!
  sleep "0.$(printf '%03d' $((RANDOM % 40)))"
  kill -9 "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  [ "$(face_of "$out")" = mixed ] && fail "round $round: killed output left a mixed set"
done
# What the kills left is removed by the next output, once nothing has touched it for a few
# seconds (a writer in another PID namespace might still be at work on a fresher one).
left=$(find "$out" -name '.mimic-*.tmp' | wc -l)
find "$out" -name '.mimic-*.tmp' -exec touch -d '-1 minute' {} +
output "$out" "${faces[1]}" || fail "the output after the kills failed"
[ "$(face_of "$out")" = 1 ] || fail "the output after the kills did not write its face"
stale=$(find "$out" -name '.mimic-*.tmp' | wc -l)
[ "$stale" = 0 ] && [ "$(ls -A "$out" | wc -l)" = 7 ] ||
  fail "$stale temporaries (of $left) left after the next output"

# Two outputs of different faces into one folder at the same moment: one of the two sets.
for ((round = 0; round < rounds / 3; ++round)); do
  output "$out" "${faces[0]}" & a=$!
  output "$out" "${faces[1]}" & b=$!
  wait "$a" "$b"
  [ "$(face_of "$out")" = mixed ] && fail "round $round: two outputs at once left a mixed set"
done
[ "$(ls -A "$out" | wc -l)" = 7 ] || fail "two outputs at once left files behind: $(ls -A "$out")"

if [ "$failures" -ne 0 ]; then exit 1; fi
echo "interrupted-output: $rounds killed outputs ($left temporaries left, all removed by the next output) and $((rounds / 3)) pairs at once, never a mixed set"
