#!/usr/bin/env bash
# Fresh-machine set-up: installs the packages, builds the program, builds the
# starter dictionary from the open data once and translates a sample both ways.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" release
bin="$root/build/bin"
data="$bin/data"
"$root/scripts/starter-dictionary.sh" "$root/build"
"$bin/kunimor-cli" dict stats "$data"

echo "--- ru-be"
echo "Я читаю новую книгу. Мы живём в большом доме." | "$bin/kunimor-cli" translate ru-be --dict "$data"
echo "--- be-ru"
echo "Я чытаю новую кнігу. Мы жывём у вялікім доме." | "$bin/kunimor-cli" translate be-ru --dict "$data"
