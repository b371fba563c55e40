#pragma once

#include <string>

namespace kunimor {

// How lang spells a word with a prefix in front of it:
// - Belarusian: ў for у after a vowel (паўзняць); a closing з/с voiced or
//   not as the next letter is (раз-, рас-; дыз- only before a vowel); an
//   apostrophe before е ё ю я after a consonant (аб'ехаць);
// - Russian: a closing з/с of раз-, из-, без- and the like as the next letter
//   is voiced (расписать), never that of с-; ъ before е ё ю я after a
//   consonant (объехать);
// - both: и/і turns into ы after a native prefix ending in a consonant
//   (разыграть, адыграць).
std::string JoinPrefix(int lang, std::string prefix, std::string word);

}  // namespace kunimor
