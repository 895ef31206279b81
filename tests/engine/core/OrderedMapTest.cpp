/*
 * Checks that entries keep their first-added order through changes, and that a copy survives the
 * clearing of its source.
 */
#include "engine/core/OrderedMap.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(OrderedMapTest, KeepsTheOrderOfAddingAndItsCopiesStandAlone)
{
    OrderedMap<std::string, int> map{{"z", 1}, {"a", 2}, {"m", 3}, {"k", 4}};
    map.Set("z", 5);
    map.Remove("a");
    // The removed key returns at the end, starting from 0, so it follows "m".
    ++map["a"];
    map.RemoveIf([](const auto& entry) { return entry.second == 4; });
    EXPECT_FALSE(map.Add("m", 0));

    const OrderedMap<std::string, int> copy = map;
    map.Clear();
    EXPECT_THAT(copy, ElementsAre(Pair("z", 5), Pair("m", 3), Pair("a", 1)));
    EXPECT_EQ(copy.Get("m"), 3);
    EXPECT_EQ(map.Find("m"), nullptr);
}

} // namespace
} // namespace engine
