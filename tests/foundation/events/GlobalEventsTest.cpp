/*
 * Sends typed payloads through the global events, where listeners are kept by payload type and the
 * set to be called is fixed when sending starts.
 */
#include "foundation/events/GlobalEvents.h"

#include <gmock/gmock.h>

namespace Zelk {
namespace {

using LevelLoaded = GlobalEvents::LevelLoaded;

struct Listener : engine::Object {
    void Hear(const LevelLoaded& event) { heard += event.levelName; }

    std::string heard;
};

TEST(GlobalEventsTest, APayloadReachesTheListenersThatItsTypeHadWhenItWasSent)
{
    Listener remover;
    Listener listener;
    // Removing a listener that was never added does nothing.
    GlobalEvents::RemoveListener<LevelLoaded>(&listener, &Listener::Hear);
    GlobalEvents::AddListener<LevelLoaded>(
        &remover, [&] { GlobalEvents::RemoveListener<LevelLoaded>(&listener, &Listener::Hear); });
    GlobalEvents::AddListener<LevelLoaded>(&listener, &Listener::Hear);
    // Added twice on purpose. Level "a" is heard twice although the remover drops one entry
    // meanwhile, "b" once through the remaining entry, and "c" not at all: "aab".
    GlobalEvents::AddListener<LevelLoaded>(&listener, &Listener::Hear);

    // Payloads of other types reach neither listener.
    GlobalEvents::PerformEvent(GlobalEvents::PrepareNextLevel{"x"});
    GlobalEvents::PerformEvent(GlobalEvents::CharacterOnAttack{});
    for (const char* level : {"a", "b", "c"})
        GlobalEvents::PerformEvent(LevelLoaded{level});

    EXPECT_EQ(listener.heard, "aab");
}

} // namespace
} // namespace Zelk
