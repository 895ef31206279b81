/*
 * Checks the loading of language tables, the lookup of keys in them and the formatting built on
 * the results. The fixture writes a Polish and a Chinese set of three tables: strings for the
 * interface, texts for scenarios and overrides for those texts. A test picks a language with Setup
 * and then reads through Localize or Translate. The loaded language is static state, so the
 * destructor resets it for the next test.
 */
#include "foundation/text/Localization.h"

#include "engine/core/Culture.h"
#include "engine/core/Files.h"
#include "engine/core/Format.h"
#include "engine/scene/Scene.h"
#include "engine/ui/text/Label.h"
#include "foundation/text/LocalizationBindings.h"
#include "foundation/text/LocalizedText.h"
#include "foundation/text/TextFormat.h"
#include "support/EngineTest.h"

namespace Zelk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class LocalizationTest : public engine::test::EngineTest {
protected:
    LocalizationTest()
    {
        WriteContent("Localization/strings_pl.json", R"({
            "Menu": {"Start": "Zacznij", "Items": ["Sieć", "Wiosło"]},
            "playerinfo": {"weight": "{0} kg", "percent": "{0}%", "value": "{0}", "broken": "{0} {"},
            "Hint": {"short": "Krótko"}
        })");
        WriteContent("Localization/text_pl.json", R"({"Intro": {"Line": "Brzeg"}})");
        // The key is already flat here, while the text table nests it; both forms end up as
        // intro.line.
        WriteContent("Localization/text_override_pl.json", R"({"intro.line": "Wydma"})");
        WriteContent("Localization/strings_zh.json", R"({"title": "<b>盐</b>"})");
        WriteContent("Localization/text_zh.json", "{}");
        WriteContent("Localization/text_override_zh.json", "{}");
    }

    ~LocalizationTest() override { Localization::Reset(); }
};

TEST_F(LocalizationTest, TablesAreFlattenedIntoLowerCaseDottedKeys)
{
    Localization::Setup("pl", true);
    EXPECT_EQ(Localization::Localize("menu.start"), "Zacznij");
    EXPECT_EQ(Localization::Localize("MENU.Start"), "Zacznij");
    // An array contributes its index as a part of the key, counted from zero, so 1 is the second
    // item.
    EXPECT_EQ(Localization::Localize("menu.items.1"), "Wiosło");
    // A missing entry returns its key in lower case, so a gap shows on screen and not as an empty
    // text.
    EXPECT_EQ(Localization::Localize("Menu.Missing"), "menu.missing");
    // The first key does not exist, so the text of the second is used.
    EXPECT_EQ(Localization::LocalizeOrDefault("hint.label", "hint.short"), "Krótko");
    EXPECT_EQ(Localization::CultureInfo().Name(), "pl-PL");
}

TEST_F(LocalizationTest, ScenarioTextsAreKeysAfterAHash)
{
    Localization::Setup("pl", true);
    EXPECT_EQ(Localization::Translate("#Intro.Line"), "Brzeg");
    // The hash marks a key only at the very beginning; elsewhere the text passes through
    // unchanged.
    EXPECT_EQ(Localization::Translate("Intro #Line"), "Intro #Line");
    EXPECT_EQ(Localization::Translate("#Intro.None"), "intro.none");
    // The override takes effect without another Setup, and until this call the plain text wins.
    Localization::EnableOverride(true);
    EXPECT_EQ(Localization::Translate("#intro.line"), "Wydma");
}

TEST_F(LocalizationTest, SetupWithoutReplaceKeepsWhatIsLoaded)
{
    Localization::Setup("pl", true);
    // False leaves a loaded language in place, while true throws the old tables away. That is why
    // the Polish menu.start later comes back as a bare key.
    Localization::Setup("zh", false);
    EXPECT_EQ(Localization::Language(), "pl");
    Localization::Setup("zh", true);
    EXPECT_EQ(Localization::Language(), "zh");
    EXPECT_EQ(Localization::Localize("menu.start"), "menu.start");
}

TEST_F(LocalizationTest, FrenchTextsCarryTheFrenchCulture)
{
    WriteContent("Localization/strings_fr.json", R"({"menu": {"start": "En route"}})");
    WriteContent("Localization/text_fr.json", "{}");
    WriteContent("Localization/text_override_fr.json", "{}");
    Localization::Setup("fr", true);
    EXPECT_EQ(Localization::Localize("menu.start"), "En route");
    EXPECT_EQ(Localization::CultureInfo().Name(), "fr-FR");
}

TEST_F(LocalizationTest, FolderOfTheCommandLineGoesFirstAndMissingTablesAreNamed)
{
    engine::Files::Write(DataFolder() / "strings_pl.json", R"({"menu": {"start": "Start!"}})");
    // The folder has to be set before Setup reads the tables. It holds only the strings, so the
    // scenario text still comes from the normal content.
    Localization::SetCustomDirectory(DataFolder().string());
    Localization::Setup("pl", true);
    EXPECT_EQ(Localization::Localize("menu.start"), "Start!");
    EXPECT_EQ(Localization::Translate("#intro.line"), "Brzeg");

    // An unknown language falls back on the en-US culture and reports its three tables in the
    // order of loading.
    Localization::Setup("xx", true);
    EXPECT_EQ(Localization::CultureInfo().Name(), "en-US");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot be found:Localization/strings_xx"),
                                          HasSubstr("cannot be found:Localization/text_xx"),
                                          HasSubstr("cannot be found:Localization/text_override_xx")));
}

TEST_F(LocalizationTest, ChineseTextHasNoBold)
{
    Localization::Setup("zh", true);
    const Ref<engine::Label> label = engine::Scene::Create("Title")->AddComponent<engine::Label>();
    // The label starts out bold, so the later check proves that the style was taken away. The bold
    // tags inside the table's text disappear too.
    label->SetFontStyle(engine::FontStyle::Bold);
    const Ref<LocalizedText> text = label->GetSceneObject().AddComponent<LocalizedText>();
    text->SetText("Title");
    EXPECT_EQ(label->Text(), "盐");
    EXPECT_EQ(label->GetFontStyle(), engine::FontStyle::Normal);
    EXPECT_EQ(Localization::GetAnswerPointSeparator(), "。");
}

TEST_F(LocalizationTest, ModifierKindsHaveKeysAndUnits)
{
    Localization::Setup("pl", true);
    // Skills, parameters and statistics have a prefix of their own; the kinds that stand for no
    // real modifier give just their name in lower case.
    const std::pair<ModifyType, const char*> keys[] = {
        {ModifyType::SmallGuns, "skills.smallguns"},
        {ModifyType::ArmorClass, "params.armorclass"},
        {ModifyType::Luck, "stats.luck"},
        {ModifyType::None, "none"},
        {ModifyType::NoName, "noname"},
        {ModifyType::Unused, "unused"},
        {ModifyType::MAX, "max"},
        {ModifyType::FireResistance, "params.fireresistance"},
    };
    for (const auto& [type, key] : keys)
        EXPECT_EQ(LocalizationBindings::GetModifierKey(type), key);

    // Weight is passed in thousandths of the unit shown: 2500 becomes 2.5 and is put into "{0}
    // kg".
    EXPECT_EQ(LocalizationBindings::GetModifierValue(ModifyType::CarryWeight, 2500), "2.5 kg");
    EXPECT_EQ(LocalizationBindings::GetModifierValue(ModifyType::ToxicResistance, 15), "15%");
    EXPECT_EQ(LocalizationBindings::GetModifierValue(ModifyType::HitPoints, -4), "-4");
}

TEST_F(LocalizationTest, StrayBracesAreNamedOnceAndTheTextStillShows)
{
    Localization::Setup("pl", true);
    const engine::FormatArgument value(7);
    // The second pass must give the same text without reporting the template again, hence two
    // rounds and a single expected error.
    for (int twice = 0; twice < 2; ++twice)
        EXPECT_EQ(FormatText(Localization::Localize("playerinfo.broken"), std::span(&value, 1)), "7 {");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("{0} {")));
}

} // namespace
} // namespace Zelk
