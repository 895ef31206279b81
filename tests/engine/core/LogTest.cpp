/*
 * Checks which log lines reach a handler: a repeated WarningOnce is heard once, and errors get
 * through even while logging is disabled.
 */
#include "engine/core/Log.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

TEST(LogTest, HandlersHearEachLineThatCountsButNotTheirOwn)
{
    // Resetting before and after keeps the log's shared state apart from other tests.
    Log::Reset();
    Object listener;
    std::vector<std::string> heard;
    Log::MessageReceived().Add(&listener, [&](const LogMessage& message) {
        heard.push_back(fmt::format("{} {}", message.kind, message.text));
        // Logging from inside a handler must neither call it again nor add to the lines heard.
        Log::Info("an echo");
    });

    Log::WarningOnce("low tide {}", 1);
    Log::WarningOnce("low tide {}", 1);
    Log::SetEnabled(false);
    Log::Info("chatter");
    Log::Error("a leak");
    Log::Reset();

    EXPECT_THAT(heard, testing::ElementsAre("Warning low tide 1", "Error a leak"));
}

} // namespace
} // namespace engine
