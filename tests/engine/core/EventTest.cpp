/*
 * Checks how Event calls its handlers when the list, the owners or the event itself change during
 * a raise, and how Question combines the answers of its handlers. Small listeners add up what they
 * hear, so the sums show who was called and how often.
 */
#include "engine/core/Event.h"
#include "support/AllocationCounter.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

struct Listener : SharedObject {
    void Hear(int value) { sum += value; }
    void Count() { ++calls; }

    int sum = 0;
    int calls = 0;
};

TEST(EventTest, ARaiseCallsTheListAsItStood)
{
    Event<int> event;
    Listener removed;
    Listener added;
    event.Add([&] {
        event.Remove(&removed, &Listener::Hear);
        event.Add(&added, &Listener::Hear);
    });
    event.Add(&removed, &Listener::Hear);

    // The first handler swaps the two listeners during this raise, but the old list is still
    // called: removed gets the 1, and added first hears the 10.
    event.Raise(1);
    event.Raise(10);
    EXPECT_EQ(removed.sum, 1);
    EXPECT_EQ(added.sum, 10);
}

TEST(EventTest, AHandlerIsItsObjectAndMethod)
{
    Event<int> event;
    Listener listener;
    event.Add(&listener, &Listener::Hear);
    // Adding the same method twice registers it twice, and Remove takes away only one, so a raise
    // of 3 leaves a sum of 3 rather than 6 or 0.
    event.Add(&listener, &Listener::Hear);
    event.Add(&listener, &Listener::Count);
    event.Remove(&listener, &Listener::Hear);

    const test::AllocationCounter allocations;
    event.Raise(3);
    EXPECT_EQ(allocations.Count(), 0u);
    EXPECT_EQ(listener.sum, 3);
    EXPECT_EQ(listener.calls, 1);
}

TEST(EventTest, OwnersAndTheEventItselfMayGoDuringARaise)
{
    auto event = std::make_unique<Event<>>();
    Shared<Listener> selfDropping = MakeShared<Listener>();
    Shared<Listener> dropped = MakeShared<Listener>();
    Shared<Listener> held = MakeShared<Listener>();
    const Ref<Listener> first = selfDropping;
    std::string heard;

    event->Add(selfDropping.Get(), [&] {
        // The running handler drops its own owner, which must stay alive until the raise ends; the
        // next line even destroys the event.
        selfDropping = dropped = held = nullptr;
        event = nullptr;
        heard += first ? "still here, " : "gone, ";
    });
    // Added by raw pointer, this owner is not kept alive by the event, so its handler is skipped
    // once the owner is gone.
    event->Add(dropped.Get(), [&] { heard += "dropped, "; });
    // Added as a Shared, this owner is held by the registration and is still called.
    event->Add(held, [&] { heard += "held"; });
    event->Raise();
    EXPECT_EQ(heard, "still here, held");
    EXPECT_FALSE(first);
}

TEST(EventTest, AQuestionAsksEveryone)
{
    Question<> question;
    // With no handlers Ask says no, as nobody said yes, while AskAll says yes.
    EXPECT_FALSE(question.Ask());
    EXPECT_TRUE(question.AskAll()) << "nobody said no";
    int asked = 0;
    for (const bool answer : {false, true, false}) {
        question.Add([&asked, answer] {
            ++asked;
            return answer;
        });
    }
    EXPECT_TRUE(question.Ask());
    // Ask goes on after the yes in the middle; all three handlers run.
    EXPECT_EQ(asked, 3);
    EXPECT_FALSE(question.AskAll());
    EXPECT_EQ(asked, 6) << "a no does not stop the asking";
}

} // namespace
