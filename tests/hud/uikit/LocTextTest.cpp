/*
 * Checks how a localised label turns its key into the text on screen. Values are formatted into
 * the key, the key is looked up in a string table, and the text found goes through replacements
 * and a change of case before it reaches the Label on the same object. Each test loads small
 * tables for a language first and builds the object afterwards, then reads the Label back. The
 * language matters beyond the choice of table, since it also decides whether bold markup survives.
 */
#include "hud/uikit/LocText.h"
#include "engine/core/Json.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/text/Label.h"
#include "foundation/text/Localization.h"
#include "support/GameTest.h"
#include "support/TemporaryFolder.h"

#include <fmt/format.h>

namespace Zelk::test {

namespace {

class LocTextTest : public GameTest {
protected:
    void UseTables(std::string_view language, std::string_view tableJson)
    {
        // Lives only until this function returns, so Setup has to run while the files are still in
        // scope.
        const engine::test::TemporaryFolder tables;
        tables.Write(fmt::format("strings_{}.json", language), std::string(tableJson));
        tables.Write(fmt::format("text_{}.json", language), "{}");
        tables.Write(fmt::format("text_override_{}.json", language), "{}");
        Localization::SetCustomDirectory(tables.Path().string());
        Localization::Setup(language, true);
        Localization::SetCustomDirectory("");
    }

    /// A label with a `LocText` whose fields are the JSON members given.
    LocText& Text(std::string_view fields, std::string_view label = "{}")
    {
        // Doubled braces come out of fmt as single ones, so the fields arrive wrapped in an object
        // of their own, while the label argument is inserted as it is and must bring its braces
        // along.
        const Ref<SceneObject> object = Build(
            fmt::format(R"({{"name": "Line", "components": {{"Label": {}, "LocText": {{{}}}}}}})", label, fields));
        // The local Ref ends here, so the returned reference relies on something else keeping the
        // object alive.
        return *object->GetComponent<LocText>();
    }

    static std::string Shown(const LocText& text)
    {
        return text.GetSceneObject().GetComponent<engine::Label>()->Text();
    }
};

constexpr std::string_view Tables = R"({"quest": {"7": {"name": "The Well"}},
    "hud": {"left": "{0} left", "braced": "{{word}}", "pair": "a-b", "shout": "hELLO", "empty": ""}})";

TEST_F(LocTextTest, TheKeyAndThenItsTextAreFormattedReplacedAndCased)
{
    UseTables("en", Tables);
    struct Case {
        std::string_view fields;
        engine::FormatArgument keyValue;
        std::string_view expected;
    };
    // Key values go into the key alone, which is why "{0} left" keeps its placeholder. A key
    // without an entry is shown itself, in lower case: "QUEST.{0}.NAME" with 3 gives
    // "quest.3.name". Replacements run one after the other on the result so far: "a-b" becomes
    // "b-b" and then "c-c".
    const Case cases[] = {
        {R"("_key": "quest.{0}.name")", 7, "The Well"},
        {R"("_key": "QUEST.{0}.NAME")", 3, "quest.3.name"},
        {R"("_key": "quest.{1}.name")", 7, "quest.{1}.name"},
        {R"("_key": "hud.left")", 0, "{0} left"},
        {R"("_key": "hud.braced")", 0, "{word}"},
        {R"("_key": "hud.shout", "_modification": "Capitalize")", 0, "Hello"},
        {R"("_key": "hud.shout", "_modification": "ToUpper")", 0, "HELLO"},
        {R"("_key": "hud.shout", "_modification": "ToLower")", 0, "hello"},
        {R"("_key": "hud.empty", "_modification": "Capitalize")", 0, ""},
        {R"("_key": "hud.pair", "_replaces": [{"Key": "a", "Value": "b"}, {"Key": "b", "Value": "c"}])", 0, "c-c"},
    };
    for (const Case& test : cases) {
        LocText& text = Text(test.fields);
        text.SetKeyValues({test.keyValue});
        EXPECT_EQ(Shown(text), test.expected) << test.fields;
        EXPECT_EQ(text.Shown(), test.expected) << test.fields;
    }

    // Text values fill the placeholders of the text that was found, where key values did not.
    LocText& left = Text(R"("_key": "hud.left")");
    left.SetTextValues({5});
    EXPECT_EQ(Shown(left), "5 left");
}

TEST_F(LocTextTest, AddReplaceUpdatesAPairWithTheKeyOrAppendsOne)
{
    UseTables("en", Tables);
    LocText& text = Text(R"("_key": "hud.pair", "_replaces": [{"Key": "a", "Value": "x"}])");
    EXPECT_EQ(Shown(text), "x-b");
    text.AddReplace("b", "y");
    EXPECT_EQ(Shown(text), "x-y");
    // Had this pair been appended instead, the older one would already have turned "a" into "x",
    // and the text would stay "x-y".
    text.AddReplace("a", "z");
    EXPECT_EQ(Shown(text), "z-y") << "the first pair changed in place, before the second";
}

TEST_F(LocTextTest, ChineseTextLosesItsBoldTagsAndStyle)
{
    UseTables("zh", R"({"hud": {"title": "<b>井</b>水"}})");
    LocText& plain = Text(R"("_key": "hud.title")", R"({"fontStyle": "Bold"})");
    EXPECT_EQ(Shown(plain), "井水");
    EXPECT_EQ(plain.GetSceneObject().GetComponent<engine::Label>()->GetFontStyle(), engine::FontStyle::Normal);

    // The same markup and the same bold label under another language show that the stripping
    // belongs to Chinese.
    UseTables("en", R"({"hud": {"title": "<b>Well</b>"}})");
    LocText& english = Text(R"("_key": "hud.title")", R"({"fontStyle": "Bold"})");
    EXPECT_EQ(Shown(english), "<b>Well</b>");
    EXPECT_EQ(english.GetSceneObject().GetComponent<engine::Label>()->GetFontStyle(), engine::FontStyle::Bold);
}

} // namespace

} // namespace Zelk::test
