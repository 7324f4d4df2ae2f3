/*
 * Checks how the pools hand objects out, take them back and keep to their limits. A recycled
 * object is reset and flagged as cached, and the next Allocate returns the one recycled last,
 * creating a new one when the pool is empty and the creation limit allows it. Pools are singletons
 * per type, so limits and counts set in a test stay with that type.
 */
#include "framework/ObjectPool.h"

#include <gtest/gtest.h>

namespace QX {
namespace {

// Each test takes its own pooled type, since a pool lives for the whole process.
template <int N>
struct Item : ICacheAble {
    // Counts its calls so that a test can tell a refused second Recycle from one that reset the
    // object again.
    void OnCacheReset() override {
        ++resets;
        value = 0;
    }
    int resets = 0;
    int value = 0;
};

template <int N>
ObjectPool<Item<N>>& Pool() {
    return TSingleton<ObjectPool<Item<N>>>::S();
}

TEST(ObjectPoolTest, LastRecycledComesBackFirst) {
    auto& pool = Pool<1>();
    auto a = pool.Allocate(), b = pool.Allocate();
    a->value = 5;
    EXPECT_TRUE(pool.Recycle(a));
    EXPECT_TRUE(a->cacheFlag());
    EXPECT_EQ(a->value, 0);
    EXPECT_TRUE(pool.Recycle(b));
    EXPECT_EQ(pool.currentCount(), 2);
    EXPECT_EQ(pool.Allocate(), b);
    auto again = pool.Allocate();
    EXPECT_EQ(again, a);
    EXPECT_FALSE(again->cacheFlag());
    EXPECT_EQ(pool.createCount(), 2);
}

TEST(ObjectPoolTest, DoubleRecycleAndNoneAreRefused) {
    auto& pool = Pool<2>();
    auto a = pool.Allocate();
    EXPECT_TRUE(pool.Recycle(a));
    // The object is already in the pool; taking it twice would let two later callers receive the
    // same one.
    EXPECT_FALSE(pool.Recycle(a));
    EXPECT_EQ(a->resets, 1);
    EXPECT_FALSE(pool.Recycle(nullptr));
    EXPECT_EQ(pool.currentCount(), 1);
}

TEST(ObjectPoolTest, FullPoolResetsAndRefuses) {
    auto& pool = Pool<3>();
    pool.SetMaxCacheCount(2);
    auto a = pool.Allocate(), b = pool.Allocate(), c = pool.Allocate();
    c->value = 9;
    EXPECT_TRUE(pool.Recycle(a));
    EXPECT_TRUE(pool.Recycle(b));
    // The pool is full at two. The object is still reset, but it stays unflagged because the pool
    // did not keep it.
    EXPECT_FALSE(pool.Recycle(c));
    EXPECT_EQ(c->value, 0);
    EXPECT_FALSE(c->cacheFlag());
    EXPECT_EQ(pool.currentCount(), 2);
}

TEST(ObjectPoolTest, CreationLimit) {
    auto& pool = Pool<4>();
    pool.SetMaxCreateCount(2);
    auto a = pool.Allocate(), b = pool.Allocate();
    ASSERT_TRUE(a && b);
    EXPECT_EQ(pool.Allocate(), nullptr);
    pool.Recycle(a);
    // The limit counts objects created, not objects in use, so a recycled one can still be handed
    // out after both creations are spent.
    EXPECT_EQ(pool.Allocate(), a);
    EXPECT_EQ(pool.Allocate(), nullptr);
}

TEST(ObjectPoolTest, NegativeCreationLimitOnlyHandsOutPooledObjects) {
    auto& pool = Pool<5>();
    pool.SetMaxCreateCount(-1);
    EXPECT_EQ(pool.Allocate(), nullptr);
    // The filled object is not counted as created, so it can be handed out although creation is
    // barred. A first argument of 0 does not cut the fill to nothing, whereas Init(3, 10) below
    // keeps three.
    pool.Init(0, 1);
    EXPECT_NE(pool.Allocate(), nullptr);
    EXPECT_EQ(pool.Allocate(), nullptr);
    EXPECT_EQ(pool.createCount(), 0);
}

TEST(ObjectPoolTest, LoweringTheCacheLimitDropsTheLastRecycled) {
    auto& pool = Pool<6>();
    std::vector<std::shared_ptr<Item<6>>> items;
    for (int i = 0; i < 5; ++i) items.push_back(pool.Allocate());
    for (auto& item : items) pool.Recycle(item);
    pool.SetMaxCacheCount(3);
    EXPECT_EQ(pool.currentCount(), 3);
    // Items went in from 0 to 4, so the lower limit drops 4 and 3, and the rest come out as 2, 1,
    // 0.
    EXPECT_EQ(pool.Allocate(), items[2]);
    EXPECT_EQ(pool.Allocate(), items[1]);
    EXPECT_EQ(pool.Allocate(), items[0]);
}

TEST(ObjectPoolTest, InitCutsToTheLimit) {
    auto& pool = Pool<7>();
    pool.Init(3, 10);
    EXPECT_EQ(pool.currentCount(), 3);
    EXPECT_EQ(pool.maxCacheCount(), 3);
    EXPECT_EQ(pool.createCount(), 0);
}

TEST(ListPoolTest, ListsComeBackEmptyWithTheirRoom) {
    std::vector<int> list = ListPool<int>::Allocate();
    list.assign(100, 1);
    const int* storage = list.data();
    ListPool<int>::Recycle(std::move(list));
    std::vector<int> again = ListPool<int>::Allocate();
    EXPECT_TRUE(again.empty());
    // The same address shows that the list kept its buffer, so refilling it up to that size needs
    // no new allocation.
    EXPECT_EQ(again.data(), storage);
    EXPECT_TRUE(ListPool<int>::Allocate().empty());
}

} // namespace
} // namespace QX
