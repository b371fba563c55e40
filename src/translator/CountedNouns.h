#pragma once

namespace kunimor {

// After a numeral of five and more (пяць, двадцать, 25) or несколько /
// некалькі the noun counted is in the genitive plural. A noun read so and
// also as another plural form (гадзін: of hours, and the accusative of
// гадзіна the viper) keeps the genitive.
void PreferGenitiveAfterNumerals();

}  // namespace kunimor
