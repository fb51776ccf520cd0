/*
 * Tests TList, which holds pointers to items it does not destroy and ends in a node whose IsEnd is
 * true and whose Data is null. Add appends and returns the new node. Unlink returns a node whose
 * Next is the successor of the unlinked one, so a hand-written walk can go on. Walk keeps only the
 * items its callback returns true for, in one pass. Remove drops every node that points at a given
 * object.
 */
#include "engine/List.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kestrany {
namespace {

struct Item {
    std::string Name;
};

std::vector<std::string> Names(const TList<Item>& list) {
    std::vector<std::string> names;
    list.ForEach([&](Item* item) { names.push_back(item->Name); });
    return names;
}

using Names_t = std::vector<std::string>;

TEST(List, NewListIsEmptyAndItsFirstNodeIsTheEnd) {
    TList<Item> list;
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_TRUE(list.First()->IsEnd());
    EXPECT_EQ(list.First()->Data, nullptr);
}

TEST(List, UnlinkingDuringTheWalkStillVisitsTheSuccessor) {
    Item a{"A"}, b{"B"}, c{"C"};
    TList<Item> list;
    list.Add(&a);
    list.Add(&b);
    list.Add(&c);
    Names_t visited;
    for (auto* node = list.First(); !node->IsEnd(); node = node->Next) {
        visited.push_back(node->Data->Name);
        if (node->Data == &b) {
            // Taking Unlink's result means the loop's node->Next reaches C instead of following
            // the unlinked node.
            node = list.Unlink(node);
        }
    }
    EXPECT_EQ(visited, (Names_t{"A", "B", "C"}));
    EXPECT_EQ(Names(list), (Names_t{"A", "C"}));
}

TEST(List, WalkDropsWhatItIsToldToDropInOnePass) {
    struct Case {
        const char* Name;
        std::vector<bool> Keep;
        Names_t Left;
    };
    for (const Case& c :
         {Case{"first", {false, true, true}, {"B", "C"}},
          Case{"last", {true, true, false}, {"A", "B"}}, Case{"all", {false, false, false}, {}},
          Case{"adjacent", {true, false, false}, {"A"}}}) {
        Item a{"A"}, b{"B"}, cc{"C"};
        TList<Item> list;
        list.Add(&a);
        list.Add(&b);
        list.Add(&cc);
        std::size_t index = 0;
        Names_t visited;
        list.Walk([&](Item* item) {
            visited.push_back(item->Name);
            return bool(c.Keep[index++]);
        });
        EXPECT_EQ(visited, (Names_t{"A", "B", "C"})) << c.Name;
        EXPECT_EQ(Names(list), c.Left) << c.Name;
        EXPECT_EQ(list.IsEmpty(), c.Left.empty()) << c.Name;
    }
}

TEST(List, RemoveByIdentityDropsEveryCopyAndLeavesTheItemAlone) {
    Item a{"A"}, b{"B"};
    // Equal in content but a different object: Remove compares pointers, so the twin is kept.
    Item twin{"A"}; // equal name, different object: must stay
    TList<Item> list;
    list.Add(&a);
    list.Add(&b);
    list.Add(&a);
    list.Add(&twin);
    list.Remove(&a);
    // Both copies of a are gone; the A that is left is the twin, after B.
    EXPECT_EQ(Names(list), (Names_t{"B", "A"}));
    EXPECT_EQ(a.Name, "A");
    list.Clear();
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(b.Name, "B");
}

TEST(List, AddReturnsTheNodeCarryingTheItem) {
    Item a{"A"};
    TList<Item> list;
    auto* node = list.Add(&a);
    EXPECT_EQ(node->Data, &a);
    EXPECT_EQ(list.First(), node);
    EXPECT_TRUE(node->Next->IsEnd());
}

} // namespace
} // namespace kestrany
