/*
 * Checks a cache that limits the summed cost of its entries, not their number, and drops the ones
 * unused for longest.
 */
#include <gtest/gtest.h>

#include "engine/gfx/LruCache.h"

namespace engine {
namespace {

TEST(LruCache, ForgetsTheLeastRecentlyUsedPastItsBudget) {
    LruCache<int> cache(30);
    cache.Insert("a", 1, 10);
    cache.Insert("b", 2, 10);
    cache.Insert("c", 3, 10);
    ASSERT_NE(cache.Find("a"), nullptr);  // "b" is now the oldest
    // The cost would reach 40 against a budget of 30, so one entry has to go.
    cache.Insert("d", 4, 10);

    EXPECT_EQ(cache.Find("b"), nullptr);
    EXPECT_EQ(*cache.Find("a"), 1);
    EXPECT_EQ(*cache.Find("c"), 3);
    EXPECT_EQ(*cache.Find("d"), 4);
    EXPECT_EQ(cache.TotalCost(), 30u);
}

TEST(LruCache, ReplacingAKeyReplacesItsCost) {
    LruCache<int> cache(100);
    cache.Insert("a", 1, 40);
    cache.Insert("a", 2, 10);
    EXPECT_EQ(cache.Size(), 1u);
    EXPECT_EQ(cache.TotalCost(), 10u);
    EXPECT_EQ(*cache.Find("a"), 2);
}

TEST(LruCache, KeepsTheNewestEntryEvenAboveBudget) {
    LruCache<int> cache(10);
    cache.Insert("small", 1, 5);
    // Dropping "small" still leaves 50 against 10, yet the returned reference must stay valid.
    int& big = cache.Insert("big", 2, 50);
    EXPECT_EQ(big, 2);
    EXPECT_EQ(cache.Size(), 1u);
    EXPECT_EQ(cache.Find("small"), nullptr);
}

}  // namespace
}  // namespace engine
