/*
 * Checks how text is broken into lines, cut, shrunk, paged, coloured and drawn. Some tests call
 * the shaping and layout functions directly through Lines, which returns what each line shows as
 * plain strings. Others go through a Label and look at its preferred size, pages and mesh,
 * including that unchanged text allocates nothing and that a full glyph atlas leaves other labels
 * intact. The last one covers the fonts themselves.
 */
#include "engine/ui/text/Label.h"

#include "engine/assets/Assets.h"
#include "engine/core/Text.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/GlyphAtlas.h"
#include "engine/ui/text/ShapedText.h"
#include "engine/ui/text/TextLayout.h"
#include "support/AllocationCounter.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Height of one line at the label's default size, the unit for the expected heights below.
constexpr float LineHeight = 27.24f;

class LabelTest : public test::EngineTest {
protected:
    Ref<Label> MakeLabel(Vector2 size, const std::string& text)
    {
        Ref<Label> label = Build(R"({"components": {"RectTransform": {}, "Label": {}}})")->GetComponent<Label>();
        label->GetRectTransform().SetSize(size);
        label->SetText(text);
        return label;
    }

    static ShapedText Shape(std::string_view text) { return ShapeText(ParseMarkup(text), Font::Default()->Family()); }

    // Collects each line up to its visible end, so spaces dropped at a break don't appear, and
    // adds the ellipsis where the layout marks the line as elided.
    static std::vector<std::string> Lines(std::string_view source, const TextFormat& format, Vector2 box)
    {
        const ShapedText text = Shape(source);
        std::vector<std::string> lines;
        for (const TextLine& line : LayOutText(text, Shape("…"), format, box).lines) {
            std::string& shown = lines.emplace_back();
            for (size_t i = line.begin; i < line.visibleEnd; ++i)
                Text::Append(shown, text.characters[i].code);
            shown += line.elided ? "…" : "";
        }
        return lines;
    }
};

TEST_F(LabelTest, BreaksLinesAsEachLanguageDoes)
{
    const Vector2 box{85, 1000};
    // The double space vanishes at the break, while the empty line between the two newlines stays
    // a line of its own.
    EXPECT_THAT(Lines("salt pan  marsh\n\nsea-bed", {}, box), ElementsAre("salt pan", "marsh", "", "sea-bed"));
    EXPECT_THAT(Lines("соль и вода", {}, box), ElementsAre("соль и", "вода"));
    // Four characters fit, yet the first line has three: a comma may not start a line, so the
    // character before it moves down as well.
    EXPECT_THAT(Lines("一夜之间，海干了", {}, box), ElementsAre("一夜之", "间，海干", "了"));
    EXPECT_THAT(Lines("mmmmmm", {}, box), ElementsAre("mmmm", "mm"));
    // Even with no room at all each line takes one character, so the layout always advances.
    EXPECT_THAT(Lines("ab", {}, {0, 0}), ElementsAre("a", "b"));
    // Struck through, each character carries an overlay mark, the spaces too; the words still wrap whole.
    const auto struck = [](std::string_view plain) {
        std::string marked;
        for (const char letter : plain)
            marked += std::string(1, letter) + "\u0336";
        return marked;
    };
    // The space before the break carries a mark, so here it stays visible, unlike in the plain
    // text above.
    EXPECT_THAT(Lines(struck("salt pan marsh"), {}, box), ElementsAre(struck("salt pan "), struck("marsh")));
    const std::string sentence = "[Training camp] Marrow says the recruits are ready for the shore watch.";
    for (const std::string& line : Lines("<color=#808080>\u2022 " + struck(sentence) + "</color>", {}, {500, 1000})) {
        // The mark takes two bytes in UTF-8, so the last three bytes are one ASCII character and
        // its mark.
        const std::string last = line.substr(line.size() - 3);
        EXPECT_TRUE(last == " \u0336" || last == ".\u0336") << "a line ends inside a word: " << line;
    }
}

TEST_F(LabelTest, CutsOrShrinksWhatDoesNotFit)
{
    const std::string_view text = "salt pan reed marsh";
    // At 27.24 a line, a height of 30 has room for just one.
    const Vector2 box{85, 30};
    EXPECT_THAT(Lines(text, {.overflow = TextOverflow::Truncate}, box), ElementsAre("salt pan"));
    // The ellipsis needs room of its own, so the "n" that fitted above gives way to it.
    EXPECT_THAT(Lines(text, {.overflow = TextOverflow::Ellipsis}, box), ElementsAre("salt pa…"));
    EXPECT_THAT(Lines(text, {.wrap = false, .overflow = TextOverflow::Ellipsis}, box), ElementsAre("salt pa…"));
    // The line that doesn't fit is empty, so nothing was lost and no ellipsis appears.
    EXPECT_THAT(Lines("salt\n", {.overflow = TextOverflow::Ellipsis}, box), ElementsAre("salt"));
    // With a minimum size set, the long word shrinks to fit rather than being broken.
    EXPECT_THAT(Lines("lighthouse", {.minSize = 8}, {85, 100}), ElementsAre("lighthouse"));

    const TextLayout shrunk = LayOutText(Shape(text), Shape("…"), {.minSize = 4, .wrap = false}, box);
    // The upper bound says that the text fits, the lower one that it was not shrunk much further
    // than needed.
    EXPECT_THAT(shrunk.lines[0].width, testing::AllOf(testing::Le(85), testing::Gt(82)));
}

TEST_F(LabelTest, KnowsItsPreferredSizeAtOnce)
{
    const Ref<Label> label = MakeLabel({85, 0}, "salt pan marsh");
    // At width 85 the text takes two lines, "salt pan" and "marsh". Given its own preferred width,
    // it needs one.
    EXPECT_NEAR(label->PreferredHeight(), 2 * LineHeight, 0.01f);
    label->GetRectTransform().SetSize(Horizontal, label->PreferredWidth());
    EXPECT_NEAR(label->PreferredHeight(), LineHeight, 0.01f);

    // An inactive label must measure its new text too. The middle line is empty but has the
    // smaller size, which gives it half the height: 1 + 0.5 + 1 = 2.5.
    label->GetSceneObject().SetActive(false);
    label->SetText("a\n<size=10>\n</size>b");
    EXPECT_NEAR(label->PreferredHeight(), 2.5f * LineHeight, 0.01f);
}

TEST_F(LabelTest, PagesCoverTheSourceAndKeepTheirStyle)
{
    // A height of 60 holds two lines per page, as 2 * 27.24 = 54.48.
    const Ref<Label> label = MakeLabel({85, 60}, "<i>соль и <b>вода salt pan</b> marsh pumps</i>");
    label->SetOverflow(TextOverflow::Page);

    const std::vector<SourcePage> pages = label->Pages();
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[0].text, "<i>соль и <b>вода ");
    // The page begins inside both tags, so they are opened again ahead of its text. Begin and end
    // still refer to the source, where the pages adjoin without a gap.
    EXPECT_EQ(pages[1].text, "<i><b>salt pan</b> marsh ");
    EXPECT_EQ(pages[1].begin, pages[0].end);
    EXPECT_EQ(pages[2].end, label->Text().size());

    // Pages count from zero, so this is the last one, with one quad per letter of "pumps".
    label->SetPage(2);
    EXPECT_EQ(label->GetMesh().quads.size(), std::string_view("pumps").size());
    label->SetText("");
    EXPECT_TRUE(label->Pages().empty());
}

TEST_F(LabelTest, AColorTagKeepsTheLabelsOpacity)
{
    const Ref<Label> label = MakeLabel({200, 60}, "a<color=#ff0000>b");
    label->SetColor({0, 0, 1, 0.2f});
    const std::vector<Quad>& quads = label->GetMesh().quads;
    ASSERT_EQ(quads.size(), 2u);
    // An opacity of 0.2 is 0.2 * 255 = 51. The tag replaces the colour but not this value.
    EXPECT_EQ(quads[0][0].color, (Color32{0, 0, 255, 51}));
    EXPECT_EQ(quads[1][0].color, (Color32{255, 0, 0, 51}));
}

TEST_F(LabelTest, TheSameTextCostsNothing)
{
    const std::string text = "The same text as in the frame before";
    const Ref<Label> label = MakeLabel({200, 60}, text);
    // The first calls do the work and allocate; they must come before the counter starts.
    label->GetMesh();
    label->PreferredHeight();

    const test::AllocationCounter allocations;
    label->SetText(text);
    label->GetMesh();
    label->PreferredHeight();
    EXPECT_EQ(allocations.Count(), 0u);
}

TEST_F(LabelTest, AFullAtlasSpoilsNoText)
{
    const Ref<Label> early = MakeLabel({200, 60}, "salt");
    early->GetMesh();
    const Shared<Texture> first = early->MainTexture();

    constexpr size_t Count = 60;
    std::u32string hanzi(Count, 0);
    // Consecutive code points give 60 different glyphs, so none can share a place in the atlas.
    std::iota(hanzi.begin(), hanzi.end(), U'盐');
    const Ref<Label> large = MakeLabel({2000, 2000}, Text::FromUtf32(hanzi));
    large->SetFontSize(190);

    EXPECT_EQ(large->GetMesh().quads.size(), Count);
    // The large glyphs end up in a texture wider than usual, while the early label keeps its four
    // quads and the texture it had.
    EXPECT_GT(large->MainTexture()->Width(), GlyphAtlas::UsualSide);
    EXPECT_EQ(early->GetMesh().quads.size(), 4u);
    EXPECT_EQ(early->MainTexture(), first);
}

TEST_F(LabelTest, AFontNeedsItsRegularFace)
{
    EXPECT_TRUE(
        std::ranges::all_of(std::u32string(U"ałñЯ盐•★→"), [](char32_t c) { return Font::Default()->HasCharacter(c); }));

    WriteContent("Lost.asset.json", R"({"class": "Font", "regular": "../Lost.ttf"})");
    // The asset itself is readable, but the face it names is not there, so loading gives null and
    // one error naming that face.
    EXPECT_FALSE(Assets::Load<Font>("Lost"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Lost.ttf")));
}

} // namespace
} // namespace engine
