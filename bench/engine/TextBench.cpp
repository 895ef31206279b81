/*
 * Times a label showing rich text: new, repeated unchanged, and in long logs of two lengths. All
 * goals share one label, so its text is cleared wherever a new showing is meant.
 */
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Label.h"
#include "support/EngineTest.h"
#include "support/Goal.h"

using namespace engine;
using namespace bench;

namespace {

std::string LogOf(int lines)
{
    std::string log;
    for (int line = 0; line < lines; ++line)
        log += fmt::format("<b>Wrecker</b> hits the dog for <color=red>{}</color> points of damage.\n", line);
    return log;
}

} // namespace

GOALS(Labels)
{
    test::FreshEngine engine;
    const Ref<Label> label = engine.Build(R"({"components": {"Label": {}}})")->GetComponent<Label>();
    label->GetRectTransform().SetSize({400, 400});

    const auto show = [&](const std::string& text) {
        // Setting the text is not enough: asking for the height and the mesh makes the label
        // produce both.
        label->SetText(text);
        label->PreferredHeight();
        label->GetMesh();
    };
    // Clears the label before each showing, so that it can't keep what it made of the same text.
    const auto showAnew = [&](const std::string& text) {
        return Measure([&] { label->SetText(""); }, [&] { show(text); });
    };

    const std::string line = LogOf(1);
    const double newLine = showAnew(line);
    Goal("Showing a new line of text").Seconds(newLine).Show();
    Goal("Showing the same line again").Seconds(Measure([&] { show(line); })).AtMostTimes(0.05, "a new one", newLine);
    // Eight times the lines may take 16 times as long, twice linear growth.
    Goal("Showing 1,024 lines").Seconds(showAnew(LogOf(1024))).AtMostTimes(16, "128 lines", showAnew(LogOf(128)));
}
