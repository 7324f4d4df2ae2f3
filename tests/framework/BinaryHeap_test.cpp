/*
 * Exercises a binary heap that orders elements by score and records each element's slot in the
 * element itself. The fixture owns the elements and the heaps hold plain pointers to them, so an
 * element must outlive its heap and can sit in only one heap at a time. Several tests insert,
 * check the stored order and indexes, then drain the heap into a string of names, so one
 * comparison covers the whole pop order. Others pin slot growth, ties, refused input and the state
 * after clearing.
 */
#include "framework/BinaryHeap.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace QX {
namespace {

// Supplies what the heap asks of its element type: a score to compare and an index the heap writes
// whenever it places the element. The index starts at 0, the slot the heap leaves unused, so 0
// means not placed yet.
struct Element {
    std::string name;
    float score = 0;
    int index = 0;
    float sortScore() const { return score; }
    int heapIndex() const { return index; }
    void SetHeapIndex(int i) { index = i; }
};

class BinaryHeapTest : public ::testing::Test {
protected:
    Element* Make(const std::string& name, float score) {
        m_Elements.push_back({name, score, 0});
        return &m_Elements.back();
    }
    std::vector<Element*> MakeAll(const std::vector<std::pair<std::string, float>>& items) {
        std::vector<Element*> result;
        for (auto& [name, score] : items) result.push_back(Make(name, score));
        return result;
    }
    // Empties the heap as it goes, and ends because Pop gives null once nothing is left.
    static std::string PopAll(BinaryHeap<Element>& heap) {
        std::string order;
        while (Element* e = heap.Pop()) order += e->name;
        return order;
    }
    // Every element sits where it says it is, and no child beats its parent.
    static void ExpectValid(const BinaryHeap<Element>& heap) {
        // The direction is read from the heap on every call, so the same check still holds after
        // Sort has switched the mode.
        const bool min = heap.SortMode() == eBinaryHeapSortMode::kMin;
        for (int i = 1; i <= heap.Count(); ++i) {
            EXPECT_EQ(heap.GetElement(i)->index, i);
            if (i == 1) continue;
            float child = heap.GetElement(i)->score, parent = heap.GetElement(i / 2)->score;
            EXPECT_TRUE(min ? parent <= child : parent >= child) << "index " << i;
        }
    }

    // A deque keeps its elements in place when it grows at the end; a vector could move them and
    // leave the heaps with dangling pointers.
    std::deque<Element> m_Elements;
};

TEST_F(BinaryHeapTest, GrowsByTheFactorOrByFourWhenFull) {
    struct Case {
        int initial;
        std::size_t grown;
    };
    // The expected sizes fit the larger of n + 4 and 1.6 n rounded: 16 gives 25.6, so 26, while 3
    // gives 4.8, which loses to 7. Sizes 0 and 1 have no usable slot, so their first insert
    // already grows the heap.
    for (const Case& c : std::vector<Case>{{10, 16}, {16, 26}, {128, 205}, {1, 5}, {0, 4}, {3, 7}}) {
        BinaryHeap<Element> heap(c.initial);
        // Index 0 is never used, so a heap of n slots holds n - 1 elements before it grows.
        for (int i = 0; i + 1 < c.initial; ++i) heap.Insert(Make("x", static_cast<float>(i)));
        EXPECT_EQ(heap.Capacity(), static_cast<std::size_t>(c.initial));
        heap.Insert(Make("y", 0));
        EXPECT_EQ(heap.Capacity(), c.grown) << "from " << c.initial;
        ExpectValid(heap);
    }
}

TEST_F(BinaryHeapTest, PopsByScoreInEitherMode) {
    const std::vector<std::pair<std::string, float>> items = {{"d", 4}, {"a", 1}, {"e", 5},
                                                              {"c", 3}, {"b", 2}, {"f", 6}};
    BinaryHeap<Element> minHeap(4, eBinaryHeapSortMode::kMin);
    BinaryHeap<Element> maxHeap(4, eBinaryHeapSortMode::kMax);
    for (Element* e : MakeAll(items)) minHeap.Insert(e);
    // A second set of elements is made because each one has room for a single heap index.
    for (Element* e : MakeAll(items)) maxHeap.Insert(e);
    ExpectValid(minHeap);
    ExpectValid(maxHeap);
    EXPECT_EQ(minHeap.Top()->name, "a");
    EXPECT_EQ(PopAll(minHeap), "abcdef");
    EXPECT_EQ(PopAll(maxHeap), "fedcba");
}

TEST_F(BinaryHeapTest, EqualScoresComeOutInTheHeapsOwnOrder) {
    // Ties never move, so after the first pop the last element inserted rises to the top.
    struct Case {
        std::vector<std::pair<std::string, float>> items;
        std::string order;
    };
    // In the first case A leaves, C moves from the last slot to the root and stays there, since B
    // only equals it: ACB. In the last case E rises past A but stops below B, its equal, so B
    // still leaves first.
    const std::vector<Case> cases = {
        {{{"A", 1}, {"B", 1}, {"C", 1}}, "ACB"},
        {{{"A", 1}, {"B", 1}, {"C", 1}, {"D", 1}, {"E", 1}}, "AEDCB"},
        {{{"A", 2}, {"B", 1}, {"C", 1}, {"D", 2}}, "BCDA"},
        {{{"A", 1}, {"B", 0}, {"C", 1}, {"D", 1}, {"E", 0}}, "BEDCA"},
    };
    for (const Case& c : cases) {
        BinaryHeap<Element> heap(10);
        for (Element* e : MakeAll(c.items)) heap.Insert(e);
        EXPECT_EQ(PopAll(heap), c.order);
    }
}

TEST_F(BinaryHeapTest, EmptyHeapGivesNothing) {
    BinaryHeap<Element> heap(2);
    EXPECT_EQ(heap.Pop(), nullptr);
    EXPECT_EQ(heap.Top(), nullptr);
    EXPECT_FALSE(heap.HasValue());
    heap.Insert(Make("a", 1));
    // Valid indexes run from 1 to Count, so with one element both 0 and 2 are outside.
    EXPECT_EQ(heap.GetElement(0), nullptr);
    EXPECT_EQ(heap.GetElement(2), nullptr);
    EXPECT_EQ(heap.Pop()->name, "a");
    EXPECT_EQ(heap.Pop(), nullptr);
}

TEST_F(BinaryHeapTest, NullIsRefusedAndChangesNothing) {
    BinaryHeap<Element> heap(4);
    heap.Insert(Make("a", 1));
    try {
        heap.Insert(nullptr);
        FAIL() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "BinaryHeap Not Support Insert Null Object");
    }
    // The null comes after a good element, so a count that stays at 1 shows that b was not taken
    // in before the error.
    std::vector<Element*> withNull = {Make("b", 2), nullptr};
    EXPECT_THROW(heap.Insert(withNull, eBinaryHeapBuildMode::kN), std::invalid_argument);
    EXPECT_EQ(heap.Count(), 1);
    ExpectValid(heap);
}

TEST_F(BinaryHeapTest, ArrayInsertInBothBuildModes) {
    const std::vector<std::pair<std::string, float>> items = {{"e", 5}, {"b", 2}, {"g", 7}, {"a", 1},
                                                              {"f", 6}, {"c", 3}, {"d", 4}};
    for (auto mode : {eBinaryHeapBuildMode::kNLog, eBinaryHeapBuildMode::kN}) {
        BinaryHeap<Element> heap(2);
        // One element is already present, so the array must be merged with it: 1 + 7 + 1 gives 9
        // slots.
        heap.Insert(Make("h", 8));
        heap.Insert(MakeAll(items), mode);
        // Grown to exactly count + length + 1.
        EXPECT_EQ(heap.Capacity(), 9u);
        ExpectValid(heap);
        EXPECT_EQ(PopAll(heap), "abcdefgh");
    }
    std::vector<Element*> data = MakeAll(items);
    BinaryHeap<Element> built(data, eBinaryHeapSortMode::kMax);
    EXPECT_EQ(built.Capacity(), data.size() + 1);
    ExpectValid(built);
    EXPECT_EQ(PopAll(built), "gfedcba");
}

TEST_F(BinaryHeapTest, RemoveRebuildAndResort) {
    BinaryHeap<Element> heap(4);
    std::vector<Element*> all = MakeAll({{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}, {"e", 5}, {"f", 6}, {"g", 7}});
    for (Element* e : all) heap.Insert(e);

    // Indexes just outside 1 to Count are ignored, not reported.
    heap.RemoveAt(0);
    heap.RemoveAt(heap.Count() + 1);
    EXPECT_EQ(heap.Count(), 7);

    // The index is read from the element because any change to the heap may move it.
    heap.RemoveAt(all[1]->index); // b, in the middle
    ExpectValid(heap);
    // Fetched before the removal, since afterwards this index is past the end.
    Element* last = heap.GetElement(heap.Count());
    heap.RemoveAt(heap.Count());
    EXPECT_EQ(last->name, "f");
    ExpectValid(heap);
    EXPECT_EQ(heap.Count(), 5);

    Element* c = all[2];
    // A changed score does not reorder the heap until RebuildAtIndex is called. Here c gets worse
    // for a min heap, and below g gets better and has to climb to the top.
    c->score = 10;
    heap.RebuildAtIndex(c->index);
    ExpectValid(heap);
    Element* g = all[6];
    g->score = 0;
    heap.RebuildAtIndex(g->index);
    ExpectValid(heap);
    EXPECT_EQ(heap.Top(), g);

    // The scores are now c 10, e 5, d 4, a 1 and g 0, so reversing the mode sends g from first to
    // last.
    heap.Sort(eBinaryHeapSortMode::kMax);
    ExpectValid(heap);
    EXPECT_EQ(heap.Top(), c);
    EXPECT_EQ(PopAll(heap), "cedag");
}

TEST_F(BinaryHeapTest, ClearStartsOverWithTenSlots) {
    BinaryHeap<Element> heap(128);
    heap.Insert(Make("a", 1));
    heap.Clear();
    EXPECT_FALSE(heap.HasValue());
    EXPECT_EQ(heap.Capacity(), 10u);
    heap.Insert(Make("b", 1));
    EXPECT_EQ(heap.Top()->name, "b");
}

} // namespace
} // namespace QX
