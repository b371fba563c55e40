/*
 * Checks TFlatStringMap as a map from byte strings to values. Keys that differ in one byte, in
 * length only, or by a zero byte must each keep their own value while 5000 further inserts make
 * the map grow. Insert on a present key replaces its value, and Clear empties the map and leaves
 * it usable.
 */
#include "dictionary/FlatStringMap.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace kunimor {
namespace {

// Keys that differ in one byte, in length only, or hold a zero byte must
// never answer for one another, through any number of growths.
TEST(FlatStringMap, EveryKeyFindsItsOwnValueAsTheMapGrows) {
    using namespace std::string_literals;
    // The s suffix builds each std::string with its full length, zero bytes included. Plain
    // literals would stop at the first \0 and make "a\0" the same key as "a".
    const std::string keys[] = {""s, "a"s, "b"s, "ab"s, "ba"s, "a\0"s, "\0a"s, "0b\0"s, "0b\0c"s, "\xE4\xEE\xEC"s};
    TFlatStringMap<int> map;
    for (int i = 0; i < static_cast<int>(std::size(keys)); ++i) {
        EXPECT_EQ(map.Find(keys[i]), nullptr) << i;
        map.Insert(keys[i], i);
    }
    for (int n = 0; n < 5000; ++n) map.Insert("word" + std::to_string(n), 100 + n);
    EXPECT_EQ(map.Size(), std::size(keys) + 5000);
    for (int i = 0; i < static_cast<int>(std::size(keys)); ++i) {
        ASSERT_NE(map.Find(keys[i]), nullptr) << i;
        EXPECT_EQ(*map.Find(keys[i]), i);
    }
    for (int n = 0; n < 5000; ++n) {
        const int* found = map.Find("word" + std::to_string(n));
        ASSERT_NE(found, nullptr) << n;
        ASSERT_EQ(*found, 100 + n);
    }
    // One past the last inserted number must not be found.
    EXPECT_EQ(map.Find("word5000"), nullptr);
}

TEST(FlatStringMap, InsertReplacesAndClearForgets) {
    TFlatStringMap<std::string> map;
    map.Insert("кот", "one");
    map.Insert("кот", "two");
    EXPECT_EQ(map.Size(), 1u);
    ASSERT_NE(map.Find("кот"), nullptr);
    EXPECT_EQ(*map.Find("кот"), "two");
    map.Clear();
    EXPECT_EQ(map.Find("кот"), nullptr);
    EXPECT_EQ(map.Size(), 0u);
    map.Insert("кот", "three");
    EXPECT_EQ(*map.Find("кот"), "three");
}

}  // namespace
}  // namespace kunimor
