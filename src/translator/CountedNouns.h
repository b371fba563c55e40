#pragma once

namespace kunimor {

// After a numeral of five and more (пяць, двадцать, 25) or несколько /
// некалькі the noun counted is in the genitive plural. A noun read so and
// also as another plural form (гадзін: of hours, and the accusative of
// гадзіна the viper) keeps the genitive. After a fraction (2,5) both
// languages count in the genitive singular, and Russian after digits
// ending in 2-4 (3 года, 2024 года) too, which so wins over the plural
// forms written alike (гадзіны, года).
void PreferGenitiveAfterNumerals();

}  // namespace kunimor
