// The host's flat set of addresses: what it answers after any mix of
// insertions and removals, also across growing and shrinking, and when
// entries that collided are taken out from between others.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "AddressSet.h"

namespace {

const void* At(size_t i) { return reinterpret_cast<const void*>((i + 1) * 16); }

// Checks the set against a plain ordered set of the same addresses.
void ExpectSame(const AddressSet& set, const std::set<const void*>& expected, size_t range) {
    ASSERT_EQ(set.Size(), expected.size());
    for (size_t i = 0; i < range; ++i)
        EXPECT_EQ(set.Contains(At(i)), expected.count(At(i)) != 0) << "address " << i;
    std::set<const void*> seen;
    set.ForEach([&seen](const void* p) { EXPECT_TRUE(seen.insert(p).second); });
    EXPECT_EQ(seen, expected);
}

TEST(AddressSetTest, NullIsNeverInTheSet) {
    AddressSet set;
    EXPECT_FALSE(set.Contains(nullptr));
    EXPECT_FALSE(set.Insert(nullptr));
    EXPECT_FALSE(set.Erase(nullptr));
    EXPECT_EQ(set.Size(), 0u);
}

TEST(AddressSetTest, InsertAndEraseAnswerWhetherTheyChangedTheSet) {
    AddressSet set;
    EXPECT_TRUE(set.Insert(At(1)));
    EXPECT_FALSE(set.Insert(At(1)));
    EXPECT_FALSE(set.Erase(At(2)));
    EXPECT_TRUE(set.Erase(At(1)));
    EXPECT_FALSE(set.Erase(At(1)));
    EXPECT_FALSE(set.Contains(At(1)));
}

struct Pattern {
    const char* name;
    size_t count;
    size_t eraseEvery;  // every n-th address goes again
    size_t eraseFrom;   // and every address from here on
};

class AddressSetPatternTest : public testing::TestWithParam<Pattern> {};

TEST_P(AddressSetPatternTest, AgreesWithAnOrderedSet) {
    const Pattern& p = GetParam();
    AddressSet set;
    std::set<const void*> expected;
    for (size_t i = 0; i < p.count; ++i) {
        set.Insert(At(i));
        expected.insert(At(i));
    }
    ExpectSame(set, expected, p.count + 10);
    for (size_t i = 0; i < p.count; ++i) {
        if ((p.eraseEvery && i % p.eraseEvery == 0) || i >= p.eraseFrom) {
            EXPECT_TRUE(set.Erase(At(i)));
            expected.erase(At(i));
        }
    }
    ExpectSame(set, expected, p.count + 10);
    // Taken out and put back: every address is found again.
    for (size_t i = 0; i < p.count; ++i) {
        set.Insert(At(i));
        expected.insert(At(i));
    }
    ExpectSame(set, expected, p.count + 10);
}

INSTANTIATE_TEST_SUITE_P(Patterns, AddressSetPatternTest,
                         testing::Values(Pattern{"Few", 5, 2, 100},
                                         Pattern{"GrowsManyTimes", 5000, 3, 5000},
                                         Pattern{"ShrinksToAlmostNothing", 5000, 0, 3},
                                         Pattern{"EmptiedEntirely", 3000, 1, 0},
                                         Pattern{"EveryOtherGoes", 4096, 2, 4096}),
                         [](const testing::TestParamInfo<Pattern>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
