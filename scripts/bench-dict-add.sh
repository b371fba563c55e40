#!/usr/bin/env bash
# Adding word pairs to the dictionary and saving it: times `kunimor-cli dict
# add` of 1,000 new pairs on a copy of the dictionary, then a save that
# changes only the links (100 more pairs between the words just added).
#   scripts/bench-dict-add.sh [--dict DIR] [--cli PATH] [--pairs N] [--dry-run-out FILE]
# The pairs are made by scripts/make-bench-pairs.py from hunspell-ru and
# hunspell-be (cognates of which the dictionary lacks at least one word), so
# the same dictionary always gets the same file. --dry-run-out keeps the
# dry run's output (each new word's guessed forms) to compare two builds.
# Prints processor and wall time of each run, the edit and save times the
# command reports, and the files each save wrote.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dict=$root/build/bin/data
cli=$root/build/bin/kunimor-cli
count=1000
dry_out=
while [ $# -gt 0 ]; do
  case $1 in
  --dict) dict=$2; shift 2 ;;
  --cli) cli=$2; shift 2 ;;
  --pairs) count=$2; shift 2 ;;
  --dry-run-out) dry_out=$2; shift 2 ;;
  *) echo "bench-dict-add.sh: unknown argument $1" >&2; exit 2 ;;
  esac
done
[ -x "$cli" ] || { echo "bench-dict-add.sh: build kunimor-cli first" >&2; exit 1; }
[ -e "$dict/WordsR.kmr" ] || { echo "bench-dict-add.sh: no dictionary in $dict" >&2; exit 1; }

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT INT TERM
python3 "$root/scripts/make-bench-pairs.py" "$cli" "$dict" "$count" "$tmp/pairs.tsv"
cp -r "$dict" "$tmp/data"

# Runs dict add on the copy and reports its times and what it saved.
timed_add() {
  local title=$1 pairs=$2
  /usr/bin/time -f '%U %S %e' -o "$tmp/time" "$cli" dict add "$tmp/data" "$pairs" >"$tmp/out" 2>"$tmp/err" ||
    { cat "$tmp/out" "$tmp/err" >&2; exit 1; }
  read -r user sys wall <"$tmp/time"
  printf '%s: %s s processor, %s s wall; %s; %s\n' "$title" "$(awk -v u="$user" -v s="$sys" 'BEGIN { print u + s }')" \
    "$wall" "$(grep -E '^edit ' "$tmp/err")" "$(tail -1 "$tmp/out")"
  grep -E '^(added|would add) ' "$tmp/out"
}

if [ -n "$dry_out" ]; then
  "$cli" dict add "$tmp/data" "$tmp/pairs.tsv" --dry-run >"$dry_out"
fi
timed_add "add $count pairs and save" "$tmp/pairs.tsv"

# Each Russian word with the next line's Belarusian one: all the words exist now.
paste <(head -101 "$tmp/pairs.tsv" | cut -f1 | head -100) <(head -101 "$tmp/pairs.tsv" | cut -f2 | tail -100) \
  >"$tmp/links.tsv"
timed_add "link 100 existing pairs and save" "$tmp/links.tsv"
