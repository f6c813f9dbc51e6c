/*
 * Tests the doubly linked List: its node layout, insertion, removal, clearing and the reuse of
 * nodes. Contents are compared as vectors read from both ends, so that a wrong link in either
 * direction shows. Each test builds its own list.
 */
#include "common/list.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

namespace {

// Follows the next links from the head; ValuesBackwards follows prev from the tail.
std::vector<int> Values(const List<int>& l) {
    std::vector<int> out;
    for (auto* n = l.Head(); n; n = n->next)
        out.push_back(n->value);
    return out;
}

std::vector<int> ValuesBackwards(const List<int>& l) {
    std::vector<int> out;
    for (auto* n = l.Tail(); n; n = n->prev)
        out.push_back(n->value);
    return out;
}

// Fixes the memory layout: with 8-byte pointers next lies at 0, prev at 8 and value at 16.
TEST(List, NodeHoldsNextPrevValueInThatOrder) {
    using N = List<int>::Node;
    EXPECT_EQ(offsetof(N, next), 0u);
    EXPECT_EQ(offsetof(N, prev), sizeof(void*));
    EXPECT_EQ(offsetof(N, value), 2 * sizeof(void*));
}

TEST(List, AddAfterTailOfEmptyListMakesHeadAndTail) {
    List<int> l;
    auto it = l.AddAfter(l.Tail(), 7);
    EXPECT_EQ(l.Head(), it);
    EXPECT_EQ(l.Tail(), it);
    EXPECT_EQ(it->next, nullptr);
    EXPECT_EQ(it->prev, nullptr);
}

TEST(List, AddAfterInsertsInTheMiddleAndAtTheEnds) {
    List<int> l;
    auto a = l.AddBack(1);
    l.AddBack(3);
    l.AddAfter(a, 2);
    // A null position means the front, which is also why AddAfter(Tail()) works on an empty list.
    l.AddAfter(nullptr, 0);
    EXPECT_EQ(Values(l), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(ValuesBackwards(l), (std::vector<int>{3, 2, 1, 0}));
    EXPECT_EQ(l.Count(), 4);
}

TEST(List, RemoveMovesHeadAndTailAndReturnsValue) {
    struct Case {
        int removeIndex;
        std::vector<int> left;
    };
    // The list is 1, 2, 3. Removing index 0 must return 1, leave {2, 3} and move the head.
    const Case cases[] = {{0, {2, 3}}, {1, {1, 3}}, {2, {1, 2}}};
    for (const Case& c : cases) {
        List<int> l;
        List<int>::Iterator its[3];
        for (int i = 0; i < 3; ++i)
            its[i] = l.AddBack(i + 1);
        EXPECT_EQ(l.Remove(its[c.removeIndex]), c.removeIndex + 1);
        EXPECT_EQ(Values(l), c.left);
        EXPECT_EQ(ValuesBackwards(l), std::vector<int>(c.left.rbegin(), c.left.rend()));
    }
}

TEST(List, RemovingTheOnlyNodeEmptiesTheList) {
    List<int> l;
    l.Remove(l.AddBack(5));
    EXPECT_TRUE(l.IsEmpty());
    EXPECT_EQ(l.Tail(), nullptr);
    l.AddBack(6);
    EXPECT_EQ(Values(l), (std::vector<int>{6}));
}

// The list holds pointers to local variables, so a Clear that deleted what they point at would
// crash here.
TEST(List, ClearEmptiesAndNeverTouchesValues) {
    int a = 1, b = 2;
    List<int*> l;
    l.AddBack(&a);
    l.AddBack(&b);
    l.Clear();
    EXPECT_TRUE(l.IsEmpty());
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
}

TEST(List, RemovedNodesAreReused) {
    List<int> l;
    auto first = l.AddBack(1);
    l.Remove(first);
    auto again = l.AddBack(2);
    // Compares node addresses, not values.
    EXPECT_EQ(first, again);
}

// Adding and removing at the tail makes the list work as a stack.
TEST(List, FreeListGivesOutLastReleasedFirst) {
    List<int> freeList;
    freeList.AddBack(10);
    freeList.AddBack(20);
    EXPECT_EQ(freeList.Remove(freeList.Tail()), 20);
    EXPECT_EQ(freeList.Remove(freeList.Tail()), 10);
}

} // namespace
