#include "store/RecordPool.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace kunimor {
namespace {

// Long enough that std::string keeps it on the heap: a record that is not
// emptied or destroyed shows under the sanitizers.
std::string Text(std::size_t i) { return "record number " + std::to_string(i) + " of a pool under test"; }

// A few records, and a reservation big enough for a block of huge pages.
class RecordPoolSizes : public ::testing::TestWithParam<std::size_t> {};

TEST_P(RecordPoolSizes, RecordsKeepTheirPlaceAndReleasedOnesComeBackEmpty) {
    const std::size_t n = GetParam();
    RecordPool pool;
    pool.Reserve(n);
    std::vector<Record*> made;
    for (std::size_t i = 0; i < n; ++i) {
        Record* r = pool.Make();
        EXPECT_EQ(r->strings.size(), 0u);
        r->id = static_cast<uint32_t>(i + 1);
        r->strings.resize(2);
        r->strings[1] = Text(i);
        made.push_back(r);
    }
    EXPECT_EQ(std::set<Record*>(made.begin(), made.end()).size(), n);
    for (std::size_t i = 0; i < n; ++i) {
        ASSERT_EQ(made[i]->id, i + 1) << i;  // no record was overwritten by a later one
        ASSERT_EQ(made[i]->strings[1], Text(i)) << i;
    }

    pool.Release(made[n / 2]);
    Record* again = pool.Make();
    EXPECT_EQ(again, made[n / 2]);
    EXPECT_EQ(again->id, 0u);
    EXPECT_EQ(again->strings.size(), 0u);

    pool.Clear();
    Record* fresh = pool.Make();
    EXPECT_EQ(fresh->strings.size(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Sizes, RecordPoolSizes, ::testing::Values(3, 40000));

}  // namespace
}  // namespace kunimor
