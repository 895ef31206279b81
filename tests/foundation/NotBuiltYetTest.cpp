/*
 * Calls NotBuiltYet with two operation names and collects the resulting log messages, to show that
 * a name is written out on its first use and again only after the log was reset.
 */
#include "foundation/NotBuiltYet.h"
#include "engine/core/Log.h"
#include "support/AllocationCounter.h"

#include <gmock/gmock.h>

namespace Zelk {
namespace {

TEST(NotBuiltYetTest, AMarkIsLoggedOnceUntilTheLogIsResetAndCostsNoAllocationOnceSaid)
{
    engine::Log::Reset();
    engine::Object listener;
    std::vector<std::string> heard;
    engine::Log::MessageReceived().Add(&listener,
                                       [&](const engine::LogMessage& message) { heard.push_back(message.text); });
    const std::string_view operation = "Ferry::CrossTheRiverAtNightWithoutLanterns";

    NotBuiltYet(operation);
    // Counting starts after the first call, since only the repeats have to be free of allocations.
    const engine::test::AllocationCounter afterTheFirst;
    for (int call = 0; call < 3; ++call)
        NotBuiltYet(operation);
    EXPECT_EQ(afterTheFirst.Count(), 0u);

    NotBuiltYet("Ferry::Moor");
    // The reset forgets which names were logged but keeps the listener, or the third message would
    // never arrive.
    engine::Log::Reset();
    NotBuiltYet(operation);
    EXPECT_THAT(heard, testing::ElementsAre("Ferry::CrossTheRiverAtNightWithoutLanterns is not built yet",
                                            "Ferry::Moor is not built yet",
                                            "Ferry::CrossTheRiverAtNightWithoutLanterns is not built yet"));
    engine::Log::Reset();
}

} // namespace
} // namespace Zelk
