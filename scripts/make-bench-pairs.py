#!/usr/bin/env python3
"""Writes Russian-Belarusian word pairs that a dictionary does not know yet, for
timing `kunimor-cli dict add`.

The pairs are cognates: each Russian lemma of hunspell-ru is respelled by the
regular Russian-to-Belarusian sound correspondences (akanye, soft т and д,
hard р ч ж ш ц, і/ы, щ) in every way the unstressed vowels allow, and the pair
is kept only when hunspell-be has the respelling as a lemma. At least one word
of each pair must have no reading in the dictionary, so every line adds a word
(the starter dictionary knows most cognates on both sides). The pairs are taken
in the order of a hash of their text, so the same dictionaries always give the
same file.

usage: make-bench-pairs.py CLI DATA_DIR COUNT OUT_TSV
"""

import hashlib
import itertools
import subprocess
import sys

RU_DIC = "/usr/share/hunspell/ru_RU.dic"
BE_DIC = "/usr/share/hunspell/be_BY.dic"

SOFTENING = set("еёиюяь")
HARD = set("рчжшц")
RU_LETTERS = set("абвгдеёжзийклмнопрстуфхцчшщыьэюя")


def lemmas(path, inflected_only=False):
    """The words of a hunspell dictionary; with inflected_only, only those with
    affix flags (hunspell-ru lists irregular forms such as разберу bare)."""
    with open(path, encoding="utf-8") as f:
        next(f)  # the word count
        for line in f:
            word, slash, _ = line.strip().partition("/")
            if word and (slash or not inflected_only):
                yield word


def respellings(ru):
    """Every Belarusian spelling the sound correspondences allow for ru."""
    options = []
    for i, c in enumerate(ru):
        prev = ru[i - 1] if i > 0 else ""
        nxt = ru[i + 1] if i + 1 < len(ru) else ""
        if c == "о":
            options.append(["о", "а"])
        elif c == "е" and prev in HARD:
            options.append(["э"])
        elif c == "е" and prev and prev not in "аеёиоуыэюяь":
            options.append(["е", "я"])
        elif c == "и":
            options.append(["ы"] if prev in HARD else ["і"])
        elif c == "щ":
            options.append(["шч"])
        elif c == "т" and nxt in SOFTENING:
            options.append(["ц"])
        elif c == "д" and nxt in SOFTENING:
            options.append(["дз"])
        elif c == "ь" and prev in HARD:
            options.append([""])
        elif c in "яю" and prev in HARD:
            options.append([{"я": "а", "ю": "у"}[c]])
        else:
            options.append([c])
    if sum(len(o) > 1 for o in options) > 6:
        return []
    return ["".join(parts) for parts in itertools.product(*options)]


def unknown_words(cli, data_dir, lang, words):
    """The words of which the dictionary has no reading at all."""
    unknown = set()
    for start in range(0, len(words), 4000):
        chunk = words[start:start + 4000]
        out = subprocess.run([cli, "analyze", lang, *chunk, "--dict", data_dir],
                             capture_output=True, text=True).stdout
        unknown.update(line.split(":", 1)[0] for line in out.splitlines() if line.endswith(": not found"))
    return unknown


def main():
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    cli, data_dir, count, out_path = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4]
    be = set(lemmas(BE_DIC))
    ru = sorted({w for w in lemmas(RU_DIC, inflected_only=True) if len(w) >= 4 and set(w) <= RU_LETTERS},
                key=lambda w: hashlib.sha1(w.encode()).hexdigest())
    pairs, used_be = [], set()
    for word in ru:
        for candidate in respellings(word):
            if candidate in be and candidate not in used_be:
                pairs.append((word, candidate))
                used_be.add(candidate)
                break
    new_ru = unknown_words(cli, data_dir, "ru", [p[0] for p in pairs])
    new_be = unknown_words(cli, data_dir, "be", [p[1] for p in pairs])
    kept = [p for p in pairs if p[0] in new_ru or p[1] in new_be]
    kept = [kept[i] for i in sorted(set(range(len(kept))) - refused_lines(cli, data_dir, kept, out_path))][:count]
    if len(kept) < count:
        sys.exit(f"only {len(kept)} new pairs found")
    write_pairs(out_path, kept)


def write_pairs(path, pairs):
    with open(path, "w", encoding="utf-8") as f:
        f.writelines(f"{r}\t{b}\n" for r, b in pairs)


def refused_lines(cli, data_dir, pairs, scratch):
    """The indexes of the pairs dict add would refuse (a word no paradigm fits)."""
    write_pairs(scratch, pairs)
    out = subprocess.run([cli, "dict", "add", data_dir, scratch, "--dry-run"], capture_output=True, text=True).stdout
    return {int(line.split()[1].rstrip(":")) - 1 for line in out.splitlines() if ": refused: " in line}


if __name__ == "__main__":
    main()
