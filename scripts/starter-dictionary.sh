#!/usr/bin/env bash
# Builds the starter dictionary of a build tree (BUILD_DIR/bin/data) from the
# open data, the supplement and the preposition cases, unless it is newer
# than all of them and than the program that builds it.
#   starter-dictionary.sh BUILD_DIR
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bin="${1:?usage: starter-dictionary.sh BUILD_DIR}/bin"
data="$bin/data"
source_dir=/usr/share/apertium/apertium-bel-rus
supplement="$root/data/supplement"
prepositions="$root/data/prepositions.tsv"
# Debian's hunspell-be: its forms are the Belarusian word list of the spelling check.
hunspell_base=/usr/share/hunspell/be_BY
hunspell=()
[ -f "$hunspell_base.aff" ] && [ -f "$hunspell_base.dic" ] && hunspell=(--hunspell "$hunspell_base")

stamp="$data/WordsR.kmr"
if [ ! -f "$stamp" ] || [ -n "$(find "$source_dir" "$supplement" "$prepositions" "$hunspell_base".* "$bin/kunimor-cli" -newer "$stamp" -print -quit 2>/dev/null)" ]; then
  echo "building the starter dictionary into $data (takes about a minute)..."
  "$bin/kunimor-cli" dict import --out "$data" --source "$source_dir" --supplement "$supplement" --prepositions "$prepositions" ${hunspell[@]+"${hunspell[@]}"} > "$bin/dictionary-import-report.txt"
  echo "import report: $bin/dictionary-import-report.txt"
else
  echo "the starter dictionary in $data is up to date"
fi
