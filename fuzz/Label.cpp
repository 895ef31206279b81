// Any bytes, as a label's text, must be laid out and painted, and its pages must add up to the text.

#include "engine/ui/text/Label.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

#include <cstdint>
#include <cstdlib>

using namespace engine;

namespace {

// Pages must tile the text from byte 0, with neither gap nor overlap: for 10 bytes, [0,4) and
// [4,10) pass, while [0,4) and [5,10) abort. An empty page, whose end equals its begin, is
// accepted.
void CheckPages(const Label& label)
{
    size_t covered = 0;
    for (const SourcePage& page : label.Pages()) {
        if (page.begin != covered || page.end < page.begin)
            std::abort();
        covered = page.end;
    }
    // Pages may stop short of the text's end only while nothing is shown.
    if (covered != label.Text().size() && !label.ShownText().empty())
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Built once and kept for later inputs, so size and text are set anew each time. The engine
    // comes first because the label is built through it.
    static test::FreshEngine engine;
    static const Ref<Label> label =
        engine.Build(R"({"components": {"Label": {"outline": 0.1, "minFontSize": 12}}})")->GetComponent<Label>();

    constexpr size_t BoxBytes = 2;
    if (size < BoxBytes)
        return 0;
    label->GetRectTransform().SetSize(Vector2(data[0], data[1]));
    label->SetText(std::string(data + BoxBytes, data + size));
    for (const TextOverflow overflow : EnumValues<TextOverflow>()) {
        label->SetOverflow(overflow);
        label->GetMesh();
        CheckPages(*label);
    }
    return 0;
}
