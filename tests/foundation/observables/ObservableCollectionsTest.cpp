/*
 * Records the events of an observable list, set and dictionary as short text, so that one
 * comparison checks which events came, in what order and how many items the collection held at
 * that moment. The count matters because the collections differ in when they raise events: a list
 * is emptied after its removal events, while a set and a dictionary are emptied before them.
 */
#include "foundation/observables/ObservableDictionary.h"
#include "foundation/observables/ObservableList.h"
#include "foundation/observables/ObservableSet.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace Zelk {
namespace {

using testing::ElementsAre;

class ObservableCollectionsTest : public testing::Test {
protected:
    ObservableCollectionsTest()
    {
        list.ItemAdded.Add([this](char item) { Note('+', item, list); });
        list.ItemRemoved.Add([this](char item) { Note('-', item, list); });
        // A replacement is noted with the old item in place of a sign, so "bc2" reads as b
        // becoming c in a list of two.
        list.ItemChanged.Add([this](char old, char item) { Note(old, item, list); });
        set.OnItemAdded.Add([this](char item) { Note('+', item, set); });
        set.OnItemRemoved.Add([this](char item) { Note('-', item, set); });
        dictionary.ItemAdded.Add([this](char key, int) { Note('+', key, dictionary); });
        dictionary.ItemRemoved.Add([this](char key) { Note('-', key, dictionary); });
    }

    /// Each event is noted with the count that its handler saw.
    void Note(char change, char item, const auto& collection)
    {
        heard += fmt::format("{}{}{} ", change, item, collection.Count());
    }

    ObservableList<char> list;
    ObservableSet<char> set;
    ObservableDictionary<char, int> dictionary;
    std::string heard;
};

TEST_F(ObservableCollectionsTest, AListAnnouncesRealChangesAndIsClearedAfterItsEvents)
{
    list.Add('a');
    list.Insert(0, 'b');
    // Writing the item that is already there raises no event.
    list.Set(0, 'b');
    list.Set(0, 'c');
    // With two items, -1 and 2 are both out of range; RemoveAt ignores them, while Insert and Set
    // throw.
    list.RemoveAt(-1);
    list.RemoveAt(2);
    EXPECT_FALSE(list.Remove('x'));
    EXPECT_THROW(list.Insert(3, 'x'), std::out_of_range);
    EXPECT_THROW(list.Set(-1, 'x'), std::out_of_range);
    list.Clear();

    EXPECT_EQ(heard, "+a1 +b2 bc2 -c2 -a2 ");
    EXPECT_EQ(list.Count(), 0);
}

TEST_F(ObservableCollectionsTest, AListMayChangeWhileItIsClearedButNotWhileItIsWalked)
{
    for (const char item : {'a', 'b', 'c', 'd'})
        list.Add(item);
    const auto removeEach = [this] {
        for (const char item : list)
            list.Remove(item);
    };
    // Removing a changes the list under the loop, so the walk throws before it gets to b; b, c and
    // d remain.
    EXPECT_THROW(removeEach(), std::logic_error);

    heard.clear();
    // While b is announced all three items are still present, giving "-b3". This handler then
    // takes out c, giving "-c2", and Clear goes on with d without announcing c again.
    list.ItemRemoved.Add([this] { list.Remove('c'); });
    list.Clear();
    EXPECT_EQ(heard, "-b3 -c2 -d2 ");
}

TEST_F(ObservableCollectionsTest, ASetAnnouncesTheDifferenceOnceItIsComplete)
{
    EXPECT_TRUE(set.Add('a'));
    EXPECT_FALSE(set.Add('a'));
    EXPECT_FALSE(set.Remove('x'));
    set.UnionWith({'a', 'b'});
    // From a and b this removes b and adds c and d. All three events show 3, the final size,
    // because they wait until the whole change is made.
    set.SymmetricExceptWith({'c', 'b', 'd'});
    EXPECT_THAT(set.ToVector(), ElementsAre('a', 'c', 'd'));
    EXPECT_TRUE(set.IsProperSupersetOf({'d', 'a'}));
    EXPECT_FALSE(set.SetEquals({'a', 'c', 'x'}));
    // Only a is missing from the given items, so only a is removed; x is not added.
    set.IntersectWith({'d', 'c', 'x'});
    set.ExceptWith({'x'});
    set.Clear();

    EXPECT_EQ(heard, "+a1 +b2 -b3 +c3 +d3 -a2 -c0 -d0 ");
}

TEST_F(ObservableCollectionsTest, ADictionaryAnnouncesEveryWrite)
{
    dictionary.Add('z', 1);
    dictionary.Set('a', 2);
    // Unlike the list, the dictionary announces a write of the same value, which gives the "+z2".
    dictionary.Set('z', 1);
    EXPECT_THROW(dictionary.Add('z', 5), std::invalid_argument);
    EXPECT_THROW(dictionary['x'], std::out_of_range);
    // A removal that also names a value needs both to match; z holds 1, not 5, so it stays.
    EXPECT_FALSE(dictionary.Remove('z', 5));
    // Entries are walked in the order they were added, not sorted by key.
    EXPECT_THAT(std::vector(dictionary.begin(), dictionary.end()), ElementsAre(std::pair('z', 1), std::pair('a', 2)));
    dictionary.Clear();

    EXPECT_EQ(heard, "+z1 +a2 +z2 -z0 -a0 ");
}

} // namespace
} // namespace Zelk
