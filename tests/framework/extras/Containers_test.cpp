/*
 * Checks a linked list, a stack and a binary search tree by contents, order and behaviour at the
 * edges. For the tree, a subclass prints the shape as text and verifies parent links and node
 * types along the way, so one expected string covers the structure. The two ways of walking the
 * tree, a visitor passed to Accept and an Iterator, are held against the same expected order.
 * Where a tree holds bare pointers, the test owns the elements and must keep them alive longer
 * than the tree. Very long inputs check that walking and freeing do not recurse.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "framework/extras/SCBinarySearchTree.h"
#include "framework/extras/SCLinkedList.h"
#include "framework/extras/SCStack.h"

namespace QX {
namespace {

// Reads the list through Accept, so comparisons made with this helper also depend on Accept
// visiting from head to tail.
std::vector<int> Contents(const SCLinkedList<int>& list) {
    std::vector<int> seen;
    list.Accept([&seen](const int& value) { seen.push_back(value); });
    return seen;
}

void Fill(SCLinkedList<int>& list, const std::vector<int>& values) {
    for (int value : values) list.InsertTail(value);
}

TEST(LinkedListTest, RemoveAtCountsFromTheHeadAndClampsBelowZero) {
    struct Case {
        int index;
        bool removed;
        std::vector<int> left;
    };
    // Only the lower end is clamped: -3 removes the head like 0 does, while 3, one past the last
    // index, removes nothing and returns false.
    const std::vector<Case> cases = {
        {0, true, {2, 3}}, {-3, true, {2, 3}},    {1, true, {1, 3}},
        {2, true, {1, 2}}, {3, false, {1, 2, 3}}, {100, false, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCLinkedList<int> list;
        Fill(list, {1, 2, 3});
        EXPECT_EQ(list.RemoveAt(c.index), c.removed) << "index " << c.index;
        EXPECT_EQ(Contents(list), c.left) << "index " << c.index;
    }
    SCLinkedList<int> empty;
    EXPECT_FALSE(empty.RemoveAt(0));
}

TEST(LinkedListTest, RemoveAndQueryFindTheFirstEqualElement) {
    SCLinkedList<int> list;
    Fill(list, {7, 4, 9, 4});
    // The position counts from zero and belongs to the first match; -1 means that no element is
    // equal.
    EXPECT_EQ(list.Query(4), 1);
    EXPECT_EQ(list.Query(5), -1);
    EXPECT_TRUE(list.Remove(7));
    EXPECT_EQ(Contents(list), (std::vector<int>{4, 9, 4}));
    // One call removes one element: of the two 4s the first goes and the later one stays.
    EXPECT_TRUE(list.Remove(4));
    EXPECT_EQ(Contents(list), (std::vector<int>{9, 4}));
    EXPECT_FALSE(list.Remove(5));
    EXPECT_EQ(list.HeadData(), 9);
    EXPECT_EQ(list.TailData(), 4);
}

TEST(LinkedListTest, EmptyListGivesDefaultsAndVisitsNothing) {
    SCLinkedList<std::string> list;
    EXPECT_TRUE(list.IsEmpty());
    // Reading the ends of an empty list yields a default-constructed element instead of failing.
    EXPECT_EQ(list.HeadData(), "");
    EXPECT_EQ(list.TailData(), "");
    EXPECT_FALSE(list.Iterator()->HasNext());
    int visits = 0;
    list.Accept([&visits](const std::string&) { ++visits; });
    EXPECT_EQ(visits, 0);
    list.RemoveHead();
    EXPECT_TRUE(list.IsEmpty());
}

TEST(LinkedListTest, IteratorReachesElementsAddedBehindItAndVisitorsSeeHeadToTail) {
    SCLinkedList<int> list;
    list.InsertHead(2);
    list.InsertHead(1);
    auto iterator = list.Iterator();
    ASSERT_TRUE(iterator->HasNext());
    EXPECT_EQ(iterator->Next(), 1);
    // Added while the iterator is between 1 and 2. It is still reached, so the iterator follows
    // the live nodes and not a copy taken at the start.
    list.InsertTail(3);
    std::vector<int> rest;
    while (iterator->HasNext()) rest.push_back(iterator->Next());
    EXPECT_EQ(rest, (std::vector<int>{2, 3}));

    struct Collector : IListVisitor<int> {
        void Visit(const int& value) override { seen.push_back(value); }
        std::vector<int> seen;
    } collector;
    list.Accept(collector);
    EXPECT_EQ(collector.seen, (std::vector<int>{1, 2, 3}));
}

TEST(LinkedListTest, LongListIsFreedWithoutRecursion) {
    SCLinkedList<int> list;
    // Leaving the scope is part of the test: a destructor in which each node frees the next would
    // nest a million calls deep.
    for (int i = 0; i < 1'000'000; ++i) list.InsertHead(i);
    EXPECT_EQ(list.HeadData(), 999'999);
}

TEST(StackTest, PopsInReverseAndGivesDefaultsWhenEmpty) {
    SCStack<int> stack;
    EXPECT_TRUE(stack.IsEmpty());
    // An empty stack answers with the default value, which looks the same as a stored 0; IsEmpty
    // tells them apart.
    EXPECT_EQ(stack.Pop(), 0);
    EXPECT_EQ(stack.Top(), 0);
    EXPECT_TRUE(stack.IsEmpty());
    for (int value : {1, 2, 3}) stack.Push(value);
    EXPECT_EQ(stack.Top(), 3);
    EXPECT_EQ(stack.Pop(), 3);
    EXPECT_EQ(stack.Pop(), 2);
    EXPECT_EQ(stack.Pop(), 1);
    EXPECT_TRUE(stack.IsEmpty());
    EXPECT_EQ(stack.Pop(), 0);
}

// The tree orders elements by SortScore alone; the name only tells elements with equal scores
// apart in the expected texts.
struct Scored : IBinarySearchTreeElement {
    Scored(float sortScore, std::string label) : score(sortScore), name(std::move(label)) {}
    float SortScore() const override { return score; }
    float score;
    std::string name;
};

// Shows the tree's shape and checks every parent link and node type on the way.
class InspectableTree : public SCBinarySearchTree<Scored*> {
public:
    std::string Shape() const {
        const Node* root = HeadNode();
        if (root == nullptr) return "";
        // The root is checked here because the recursive part looks only at the links from a node
        // to its children.
        EXPECT_EQ(root->Parent(), nullptr);
        EXPECT_EQ(root->NodeType(), eNodeType::kRoot);
        return Shape(root);
    }

private:
    // Recurses as deep as the tree, so it suits small trees; the test with 100,000 sorted elements
    // uses the base class instead.
    static std::string Shape(const Node* node) {
        if (node == nullptr) return "-";
        // Pairs each child with the node type its side demands, so a link changed without its type
        // or parent is caught.
        for (auto [child, type] :
             {std::pair{node->LeftChild, eNodeType::kLeft}, {node->RightChild, eNodeType::kRight}}) {
            if (child == nullptr) continue;
            EXPECT_EQ(child->Parent(), node) << child->Data()->name;
            EXPECT_EQ(child->NodeType(), type) << child->Data()->name;
        }
        std::string text = node->Data()->name;
        if (node->IsLeaf()) return text;
        // A missing child is written as "-" so that the side stays visible: 8(5b,-) is not the
        // same as 8(-,5b).
        return text + "(" + Shape(node->LeftChild) + "," + Shape(node->RightChild) + ")";
    }
};

class TreeTest : public ::testing::Test {
protected:
    Scored* Make(float score, std::string name) {
        // Each element has its own allocation, so the pointers handed to a tree stay valid when
        // this vector grows.
        m_Elements.push_back(std::make_unique<Scored>(score, std::move(name)));
        return m_Elements.back().get();
    }
    Scored* Add(InspectableTree& tree, float score) {
        Scored* element = Make(score, std::to_string(static_cast<int>(score)));
        tree.Insert(element);
        return element;
    }
    static std::vector<std::string> Visited(const InspectableTree& tree) {
        std::vector<std::string> names;
        tree.Accept([&names](Scored* const& element) { names.push_back(element->name); });
        return names;
    }
    static std::vector<std::string> Iterated(const InspectableTree& tree) {
        std::vector<std::string> names;
        for (auto iterator = tree.Iterator(); iterator->HasNext();) names.push_back(iterator->Next()->name);
        return names;
    }

    // Belongs to the fixture and so outlives the trees, which are local to the test bodies.
    std::vector<std::unique_ptr<Scored>> m_Elements;
};

TEST_F(TreeTest, EqualScoresGoRightAndComeOutInInsertionOrder) {
    InspectableTree tree;
    tree.Insert(Make(5, "5a"));
    tree.Insert(Make(3, "3"));
    tree.Insert(Make(8, "8"));
    tree.Insert(Make(5, "5b"));
    // 5b is not smaller than 5a and goes right, then is smaller than 8 and goes left. An equal
    // score therefore comes out after the one inserted before it.
    EXPECT_EQ(tree.Shape(), "5a(3,8(5b,-))");
    const std::vector<std::string> expected = {"3", "5a", "5b", "8"};
    EXPECT_EQ(Visited(tree), expected);
    EXPECT_EQ(Iterated(tree), expected);
}

TEST_F(TreeTest, RemovalPutsTheRightChildInPlaceAndHangsTheLeftUnderItsSmallest) {
    struct Case {
        float removed;
        std::string shape;
    };
    // Removing 50 moves 70 into its place and hangs the subtree of 30 under 55, the smallest
    // element below 70. Removing 30 likewise lifts 40 and puts 20 under it. Without a right child,
    // as with 60, the left child moves up instead.
    const std::vector<Case> cases = {
        {50, "70(60(55(30(20,40),-),-),80)"}, // root with two children
        {30, "50(40(20,-),70(60(55,-),80))"}, // left child with two children
        {60, "50(30(20,40),70(55,80))"},      // only a left child
        {80, "50(30(20,40),70(60(55,-),-))"}, // leaf
    };
    for (const Case& c : cases) {
        InspectableTree tree;
        Scored* removed = nullptr;
        for (float score : {50, 30, 70, 20, 40, 60, 80, 55}) {
            Scored* element = Add(tree, score);
            if (score == c.removed) removed = element;
        }
        // Stops the test if the starting shape is off, since the expected shapes below make sense
        // only from this one.
        ASSERT_EQ(tree.Shape(), "50(30(20,40),70(60(55,-),80))");
        tree.Remove(removed);
        EXPECT_EQ(tree.Shape(), c.shape) << "removing " << c.removed;
        std::vector<std::string> names = Visited(tree);
        // Comparing names as text matches the order of the scores because all of them have two
        // digits.
        EXPECT_TRUE(std::is_sorted(names.begin(), names.end())) << "removing " << c.removed;
        EXPECT_EQ(Iterated(tree), names);
    }
}

TEST_F(TreeTest, RemovingWhatIsNotThereReportsAndChangesNothing) {
    InspectableTree tree;
    for (float score : {5, 3, 8}) Add(tree, score);
    // Has the score of a stored element but is another object, so removal must go by identity and
    // not by score alone.
    Scored* sameScoreStranger = Make(3, "stranger");
    ::testing::internal::CaptureStdout();
    tree.Remove(sameScoreStranger);
    tree.Remove(nullptr);
    // The whole output of both calls is a single line.
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Not Find DeleteNode\n");
    EXPECT_EQ(tree.Shape(), "5(3,8)");
}

TEST_F(TreeTest, RemovingTheOnlyElementEmptiesTheTree) {
    InspectableTree tree;
    Scored* only = Add(tree, 1);
    // The root has no child to take its place, so the tree must go back to having no head node.
    tree.Remove(only);
    EXPECT_EQ(tree.Shape(), "");
    EXPECT_FALSE(tree.Iterator()->HasNext());
    EXPECT_TRUE(Visited(tree).empty());
}

TEST_F(TreeTest, NullElementIsRefusedAndEarlierOnesStay) {
    InspectableTree tree;
    const std::vector<Scored*> batch = {Make(2, "2"), nullptr, Make(1, "1")};
    try {
        // Elements go in one by one: 2 is stored, the null element throws, and 1 is never reached.
        // What was inserted before the exception is not taken back.
        tree.Insert(batch);
        FAIL() << "a null element must be refused";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "BinarySearchTree Not Support Insert Null Object");
    }
    EXPECT_EQ(tree.Shape(), "2");
}

// Sorted input makes a chain as deep as the tree is long: walks and the destructor must not
// recurse. Ascending input builds a right chain, descending a left one.
class DegenerateTreeTest : public ::testing::TestWithParam<bool> {};

TEST_P(DegenerateTreeTest, HundredThousandSortedElementsDoNotOverflowTheStack) {
    constexpr int kCount = 100'000;
    const bool ascending = GetParam();
    // Declared outside the block, so the elements still exist when the tree is destroyed at the
    // block's end.
    std::vector<std::unique_ptr<Scored>> elements;
    {
        SCBinarySearchTree<Scored*> tree;
        for (int i = 0; i < kCount; ++i) {
            const int score = ascending ? i : kCount - 1 - i;
            // A float holds whole numbers of this size exactly, so all scores stay distinct.
            elements.push_back(std::make_unique<Scored>(static_cast<float>(score), ""));
            tree.Insert(elements.back().get());
        }
        // Lies below the smallest score, 0, so the first comparison succeeds.
        float last = -1;
        int count = 0;
        bool ordered = true;
        tree.Accept([&](Scored* const& element) {
            // One violation keeps this false for the rest of the walk. The strict comparison is
            // right because no two scores are equal.
            ordered = ordered && element->score > last;
            last = element->score;
            ++count;
        });
        EXPECT_TRUE(ordered);
        EXPECT_EQ(count, kCount);
        int iterated = 0;
        for (auto iterator = tree.Iterator(); iterator->HasNext(); iterator->Next()) ++iterated;
        EXPECT_EQ(iterated, kCount);
        // Takes one node from the middle of the chain and then the last one inserted, at its end,
        // which leaves 99,998.
        tree.Remove(elements[kCount / 2].get());
        tree.Remove(elements.back().get());
        count = 0;
        tree.Accept([&count](Scored* const&) { ++count; });
        EXPECT_EQ(count, kCount - 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Orders, DegenerateTreeTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& testCase) {
                             // Supplies readable suffixes for the two runs in place of numbers.
                             return testCase.param ? "Ascending" : "Descending";
                         });

TEST(TreeOwnershipTest, SharedElementsAreReleasedWithTheTree) {
    auto element = std::make_shared<Scored>(1.0f, "one");
    {
        SCBinarySearchTree<std::shared_ptr<Scored>> tree;
        tree.Insert(element);
        tree.Insert(std::make_shared<Scored>(2.0f, "two"));
        // One share belongs to the test and one to the tree; Remove must give the tree's share
        // back immediately, not only on destruction.
        EXPECT_EQ(element.use_count(), 2);
        tree.Remove(element);
        EXPECT_EQ(element.use_count(), 1);
        // Inserted again so that the destructor, too, has a share to release: the count is back at
        // 1 after the block.
        tree.Insert(element);
    }
    EXPECT_EQ(element.use_count(), 1);
}

} // namespace
} // namespace QX
