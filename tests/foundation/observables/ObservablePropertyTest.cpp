/*
 * Tests how an observable property tells its subscribers about a new value, above all when a
 * handler changes the subscriptions, the value or the property itself during the announcement.
 * Most tests subscribe named handlers through one helper and compare the names and values heard. A
 * subscription takes part from the next Set after it was made.
 */
#include "foundation/observables/ObservableProperty.h"

#include "support/AllocationCounter.h"

#include <gmock/gmock.h>

namespace Zelk {
namespace {

using testing::ElementsAre;

class ObservablePropertyTest : public testing::Test {
protected:
    /// Notes each call as the name and the value, then does `then`.
    Subscription Listen(
        std::string name, std::function<void(int)> then = [](int) {})
    {
        return property->Subscribe([this, name = std::move(name), then = std::move(then)](int value) {
            heard.push_back(name + std::to_string(value));
            then(value);
        });
    }

    // Held by pointer so that a handler can destroy the property while it is announcing.
    std::unique_ptr<ObservableIntProperty> property = std::make_unique<ObservableIntProperty>(0);
    std::vector<std::string> heard;
};

template<class T>
int CountChanges(T first, std::initializer_list<T> later)
{
    ObservableProperty<T> property(first);
    int changes = 0;
    property.Subscribe([&] { ++changes; });
    for (const T& value : later)
        property.Set(value);
    return changes;
}

TEST_F(ObservablePropertyTest, OnlyChangesAreAnnounced)
{
    engine::Object object;
    // Of the three writes only the step from 1 to 2 is a change.
    EXPECT_EQ(CountChanges(1, {1, 2, 2}), 1);
    // The two zeros count as equal, and so do two NANs although they compare unequal in C++; only
    // the step from zero to NAN is announced.
    EXPECT_EQ(CountChanges(0.0f, {-0.0f, NAN, NAN}), 1);
    EXPECT_EQ(CountChanges<engine::Ref<engine::Object>>(nullptr, {nullptr, &object, &object}), 2);
}

TEST_F(ObservablePropertyTest, HandlersMaySubscribeAndDispose)
{
    Subscription first;
    Subscription second;
    first = Listen("a", [&](int) {
        first.Dispose();
        second.Dispose();
        Listen("d");
    });
    // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks): the handler's std::function frees what it holds
    second = Listen("b");
    Listen("c");

    // The first handler disposes of itself and of b, so b is skipped although its turn had not
    // come. Its new subscriber d misses the 1 and hears the 2.
    property->Set(1);
    property->Set(2);
    EXPECT_THAT(heard, ElementsAre("a1", "c1", "c2", "d2"));
}

TEST_F(ObservablePropertyTest, ANestedSetThatShortensTheListLeavesEveryoneWithTheNewestValue)
{
    Subscription first;
    first = Listen("a", [&](int) {
        first.Dispose();
        // This inner Set runs to its end first, giving "b2 c2". The outer one then goes on to b
        // and c, now one place further forward, and hands them 2 and not its own outdated 1.
        property->Set(2);
    });
    Listen("b");
    Listen("c");

    property->Set(1);
    EXPECT_THAT(heard, ElementsAre("a1", "b2", "c2", "b2", "c2"));
}

TEST_F(ObservablePropertyTest, TheValueOrTheOwnerMayGoAtAnyTime)
{
    auto owner = std::make_unique<engine::Object>();
    property->Subscribe(owner.get(), [this] { heard.emplace_back("orphan"); });
    // The handler tied to this owner must fall silent once the owner is gone.
    owner = nullptr;
    Listen("a", [&](int) { property = nullptr; });
    Subscription last = Listen("b");

    property->Set(1);
    // The property no longer exists here; disposing of a handle that outlived it must still work.
    last.Dispose();
    EXPECT_THAT(heard, ElementsAre("a1"));
}

TEST_F(ObservablePropertyTest, DisposesOnlyOfItsOwnHandlesThatHaveJoined)
{
    ObservableIntProperty other;
    const std::vector handles{other.Subscribe([] {}), Listen("a")};
    other.Set(1);
    // Refused because the handle has not yet been through a Set of its property.
    EXPECT_FALSE(property->DisposeSameSubscription(handles[1]));

    property->Set(1);
    // By now both handles have joined, but the first belongs to the other property and is left
    // alone.
    property->DisposeSameSubscriptions(handles);
    property->Set(2);
    EXPECT_THAT(heard, ElementsAre("a1"));
    EXPECT_TRUE(handles[0]);
}

TEST_F(ObservablePropertyTest, AChangeAllocatesNothing)
{
    const engine::test::AllocationCounter subscribing;
    property->Subscribe([] {});
    property->Set(1);
    // Shows that the counter does notice allocations, without which the zero below would mean
    // little.
    EXPECT_GT(subscribing.Count(), 0u);

    const engine::test::AllocationCounter changing;
    property->Set(2);
    EXPECT_EQ(changing.Count(), 0u);
}

} // namespace
} // namespace Zelk
