#include "support/driver/Steps.h"

#include "engine/app/Application.h"
#include "engine/core/Text.h"
#include "support/driver/Driver.h"
#include "support/driver/ScreenSurvey.h"
#include "support/driver/Script.h"
#include "support/driver/StepFailure.h"
#include "support/driver/Words.h"

namespace Zelk::test {

using namespace engine;

namespace {

/// How long a tap of `tap-until` is given to take effect before the next.
constexpr float TapUntilPause = 1;

/// Takes the step's words, and waits until their test holds.
void WaitFor(Script& script, Words& words, bool (*holds)(std::string_view), std::string_view what)
{
    const float limit = words.Limit(Driver::DefaultWaitSeconds);
    const std::string subject = words.Rest("What to wait for");
    script.GetDriver().WaitUntil([&] { return holds(subject); }, fmt::format("{} \"{}\"", what, subject), limit);
}

bool IsGone(std::string_view name)
{
    return !IsVisible(name);
}

void WaitStep(Script& script, Words& words)
{
    WaitFor(script, words, IsVisible, "a visible object named");
}

void WaitGoneStep(Script& script, Words& words)
{
    WaitFor(script, words, IsGone, "the disappearance of");
}

void WaitTextStep(Script& script, Words& words)
{
    WaitFor(script, words, ShowsText, "the text");
}

void WaitQuitStep(Script& script, Words& words)
{
    script.GetDriver().WaitUntil(Application::IsQuitRequested, "the game to quit",
                                 words.Limit(Driver::DefaultWaitSeconds));
}

/// Taps the object whenever it shows uncovered, a second apart, until another object is visible: "tap-until EndTurn
/// DeathText" plays turn after turn until the player falls.
void TapUntilStep(Script& script, Words& words)
{
    const float limit = words.Limit(Driver::DefaultWaitSeconds);
    const std::string name = words.Next("The object's name");
    const std::string until = words.Rest("The name of the object to wait for");
    Driver& driver = script.GetDriver();
    const int pauseFrames = RoundToInt(TapUntilPause / Driver::FrameSeconds);
    for (int framesLeft = RoundToInt(limit / Driver::FrameSeconds); !IsVisible(until);) {
        if (framesLeft <= 0)
            throw StepFailure("Tapped {} for {} seconds in vain for a visible object named \"{}\"", name, limit, until);
        if (IsVisible(name)) {
            const std::vector<std::string> traits = TraitsOf(name);
            if (std::ranges::find(traits, "covered") == traits.end())
                driver.Tap(name);
        }
        for (int frame = 0; frame < pauseFrames && !IsVisible(until); ++frame, --framesLeft)
            driver.Frames(1);
    }
}

void ExpectStep(Script&, Words& words)
{
    const std::string name = words.Next("The object's name");
    const std::vector<std::string> traits = TraitsOf(name);
    while (!words.Empty()) {
        const std::string trait = words.Next("A trait");
        if (std::ranges::find(traits, trait) == traits.end())
            throw StepFailure("{} is not \"{}\" but: {}", name, trait, Text::Join(traits, ", "));
    }
}

void ExpectNoStep(Script&, Words& words)
{
    if (const std::string name = words.Rest("The object's name"); IsVisible(name))
        throw StepFailure("{} is visible", name);
}

void ExpectTextStep(Script&, Words& words)
{
    if (const std::string text = words.Rest("The text"); !ShowsText(text))
        throw StepFailure("No label shows \"{}\"", text);
}

void ExpectNoTextStep(Script&, Words& words)
{
    if (const std::string text = words.Rest("The text"); ShowsText(text))
        throw StepFailure("A label shows \"{}\"", text);
}

void ExpectErrorStep(Script& script, Words& words)
{
    script.GetDriver().ExpectError(words.Rest("A piece of the error's text"));
}

} // namespace

std::span<const Step> CheckSteps()
{
    static constexpr Step Steps[] = {
        {"wait", WaitStep},
        {"wait-gone", WaitGoneStep},
        {"wait-text", WaitTextStep},
        {"wait-quit", WaitQuitStep},
        {"tap-until", TapUntilStep},
        {"expect", ExpectStep},
        {"expect-no", ExpectNoStep},
        {"expect-text", ExpectTextStep},
        {"expect-no-text", ExpectNoTextStep},
        {"expect-error", ExpectErrorStep},
    };
    return Steps;
}

} // namespace Zelk::test
