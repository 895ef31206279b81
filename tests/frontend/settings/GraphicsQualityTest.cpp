/*
 * Checks how a graphics level is chosen, applied, shown and stored. At start-up a stored level
 * comes first, then the name of the graphics card, then the amount of memory. Applying a level
 * changes settings shared by the whole engine, which the tests read back from Quality, Shader and
 * Preferences. Because that state outlives a single object, the game is reset around every test,
 * and again inside those that imitate several first starts. The tests near the end work the
 * slider, the list and the toggle that offer these settings.
 */
#include "frontend/settings/SettingQualityMobile.h"

#include "engine/app/Device.h"
#include "engine/core/Preferences.h"
#include "engine/render/Quality.h"
#include "engine/render/Shader.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/text/Label.h"
#include "foundation/text/Localization.h"
#include "frontend/Launch.h"
#include "frontend/settings/GraphicsCards.h"
#include "frontend/settings/QualityObjects.h"
#include "frontend/settings/SettingQuality.h"
#include "support/EngineTest.h"

#include <climits>

namespace Zelk {
namespace {

using engine::Device;
using engine::Preferences;
using engine::Quality;
using engine::Shader;
using engine::ShadowQuality;
using testing::Contains;
using testing::HasSubstr;

// The tests read and write the preferences directly, so this must be the key under which the
// settings code stores the level.
constexpr std::string_view QualityKey = "GraphicsQuality3";
// A name that matches no known card, so that the choice falls to memory.
constexpr const char* UnknownCard = "Imaginary Graphics 9000";

// The form starts inactive, so its values can be loaded before it is shown. Full, Low and Middle
// are the scales, of which the control leaves one active.
constexpr const char* SliderForm = R"({"name": "Quality", "active": false, "components": {"SettingQualityMobile": {
        "_graphicsSlider": "Slider", "_valueText": "Text", "_scale": "Full", "_scaleLow": "Low", "_scaleMiddle": "Middle"}},
    "children": [{"name": "Slider", "components": {"Slider": {"wholeNumbers": true}}},
                 {"name": "Text", "components": {"Label": {}}},
                 {"name": "Full"}, {"name": "Low"}, {"name": "Middle"}]})";

// Counts the change notices in changes, which lets the tests tell calls that notify from silent
// ones.
class GraphicsQualityTest : public engine::test::EngineTest {
protected:
    GraphicsQualityTest()
    {
        RegisterGameClasses();
        ResetGame();
        SettingQualityMobile::onSettingsChanged.Add(this, [this] { ++changes; });
    }
    ~GraphicsQualityTest() override { ResetGame(); }

    /// What the start-up does: an instance without a widget chooses, applies and stores the level.
    void StartTheGame() { Build(R"({"components": {"SettingQualityMobile": {"_initKind": "Silent"}}})"); }

    /// As the settings form does: the stored level is loaded at start, and the form is shown later.
    Ref<SettingQualityMobile> OpenSlider()
    {
        // The order matters here: Load runs while the form is still inactive, and showing it
        // afterwards must keep the loaded value.
        form = Build(SliderForm);
        Ref<SettingQualityMobile> control = form->GetComponent<SettingQualityMobile>();
        control->Load();
        form->SetActive(true);
        return control;
    }

    Ref<engine::Slider> Slider() const { return form->Find("Slider")->GetComponent<engine::Slider>(); }
    std::string Shown() const { return form->Find("Text")->GetComponent<engine::Label>()->Text(); }
    // Joins the names of the active scales, so two showing at once would give a text such as
    // "FullLow" and fail the comparison, as would none.
    std::string ScaleShown() const
    {
        std::string shown;
        for (const char* scale : {"Full", "Low", "Middle"})
            shown += form->Find(scale)->ActiveSelf() ? scale : "";
        return shown;
    }

    int changes = 0;
    Ref<engine::SceneObject> form;
};

TEST_F(GraphicsQualityTest, EachLevelSetsWhatItsRowSays)
{
    // The index of a row is its level, and the fields stand in the order in which the table below
    // fills them.
    struct Row {
        int detail;
        int tier;
        ShadowQuality shadows;
        float renderScale;
        int pixelLights;
        float grassReach;
        float particleShare;
        bool antiAliasing;
        bool probes;
    };
    // clang-format off
    constexpr Row rows[] = {
        {149, 0, ShadowQuality::Disable,  0.75f, 0, 0,    0.35f, false, false},
        {175, 0, ShadowQuality::Disable,  1,     0, 0.5f, 0.5f,  false, false},
        {200, 1, ShadowQuality::HardOnly, 1,     1, 0.7f, 0.75f, false, false},
        {249, 1, ShadowQuality::All,      1,     2, 1,    1,     false, false},
        {275, 1, ShadowQuality::All,      1,     3, 1,    1,     true,  true},
        {299, 2, ShadowQuality::All,      1,     4, 1.3f, 1,     true,  true},
    };
    // clang-format on
    for (int level = 5; level >= 0; --level) {
        // Runs downwards and forces each level. The last one applied is 0, whose detail 149 and
        // tier 0 appear in the expected log line.
        const Row& row = rows[level];
        EXPECT_TRUE(SettingQualityMobile::SetSettings(level, false, true, SettingQualityMobile::InitKind::Normal));
        const engine::QualitySettings& drawn = Quality::Settings();
        EXPECT_EQ(Quality::Level(), level);
        EXPECT_EQ(Shader::GlobalMaximumLOD(), row.detail) << level;
        EXPECT_EQ(Quality::Tier(), row.tier) << level;
        EXPECT_EQ(drawn.shadows, row.shadows) << level;
        EXPECT_EQ(drawn.renderScale, row.renderScale) << level;
        EXPECT_EQ(drawn.pixelLightCount, row.pixelLights) << level;
        EXPECT_EQ(drawn.grassReach, row.grassReach) << level;
        EXPECT_EQ(drawn.particleShare, row.particleShare) << level;
        EXPECT_EQ(drawn.antiAliasing, row.antiAliasing) << level;
        EXPECT_EQ(drawn.realtimeReflectionProbes, row.probes) << level;
        EXPECT_EQ(Quality::TextureLimit(), 0) << level;
    }
    // Six forced calls of the Normal kind give six notices.
    EXPECT_EQ(changes, 6);
    EXPECT_THAT(TakeInfos(), Contains("$$$GR LOD: 149 MT: 0 Q: 0"));

    // A low-memory device keeps the lowest tier and coarser textures, whatever the level.
    EXPECT_TRUE(SettingQualityMobile::SetSettings(5, true, false, SettingQualityMobile::InitKind::Silent));
    // The row for level 5 asks for tier 2 and full textures, but the low-memory argument overrides
    // both. The call is Silent, so the count stays at 6.
    EXPECT_EQ(Quality::Tier(), 0);
    EXPECT_EQ(Quality::TextureLimit(), 3);
    EXPECT_EQ(changes, 6);
}

TEST_F(GraphicsQualityTest, TheCurrentLevelIsAppliedOnlyWhenForcedAndOneOutsideTheTableNever)
{
    using Kind = SettingQualityMobile::InitKind;
    // The third argument forces the level. Without it, asking for the level already in force does
    // nothing and returns false.
    EXPECT_FALSE(SettingQualityMobile::SetSettings(Quality::Level(), false, false, Kind::Normal));
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(SettingQualityMobile::SetSettings(Quality::Level(), false, true, Kind::Normal));
    EXPECT_EQ(changes, 1);

    // Sets a known level, the second notice of this test, so that any effect of the refused levels
    // below would show.
    SettingQualityMobile::SetSettings(4, false, true, Kind::Normal);
    // The values -1 and 6 lie just outside the range 0 to 5, and the INT limits cover the
    // extremes. Force does not help: level 4 and its detail 275 must remain.
    for (const int level : {-1, 6, 99, INT_MIN, INT_MAX}) {
        EXPECT_FALSE(SettingQualityMobile::SetSettings(level, false, true, Kind::Normal)) << level;
        EXPECT_EQ(Quality::Level(), 4);
        EXPECT_EQ(Shader::GlobalMaximumLOD(), 275);
    }
    EXPECT_EQ(changes, 2);
    EXPECT_THAT(TakeWarnings(), Contains(HasSubstr("Graphics quality 99 is no level")));
}

TEST_F(GraphicsQualityTest, TheFirstStartChoosesByMemoryWhenTheCardIsUnknown)
{
    struct Case {
        int megabytes;
        int level;
        int tier;
        int sliderMaximum;
        const char* scale;
        int textureLimit;
    };
    // The limits belong to the lower group: 1800 is still Low and 2200 still Middle, while 1801
    // and 2201 open the next one. Low also brings tier 0, texture limit 3 and a slider that ends
    // at 2.
    for (const Case& start :
         {Case{2048, 2, 1, 4, "Middle", 0}, Case{1800, 0, 0, 2, "Low", 3}, Case{1801, 2, 1, 4, "Middle", 0},
          Case{2200, 2, 1, 4, "Middle", 0}, Case{2201, 3, 1, 5, "Full", 0}}) {
        // A level stored in the previous round would win over the memory size, so the preferences
        // are cleared as well as the game and the quality state. The device must be imitated
        // before the start, which reads it.
        ResetGame();
        Preferences::DeleteAll();
        Quality::Reset();
        Device::Imitate(start.megabytes, UnknownCard);
        StartTheGame();
        EXPECT_EQ(Preferences::GetInt(QualityKey, -1), start.level) << start.megabytes;
        EXPECT_EQ(Quality::Level(), start.level) << start.megabytes;
        EXPECT_EQ(Quality::Tier(), start.tier) << start.megabytes;
        EXPECT_EQ(Quality::TextureLimit(), start.textureLimit) << start.megabytes;

        // Opened after the start, so the slider has a stored level to show and its range follows
        // the memory of the device.
        OpenSlider();
        EXPECT_EQ(Slider()->MaxValue(), start.sliderMaximum) << start.megabytes;
        EXPECT_EQ(ScaleShown(), start.scale) << start.megabytes;
        EXPECT_EQ(Slider()->Value(), start.level) << start.megabytes;
    }
    // The card name is in lower case in the message, although the device reports it with capitals.
    EXPECT_THAT(TakeInfos(), Contains("Quality not found for imaginary graphics 9000 device."));
}

TEST_F(GraphicsQualityTest, TheFirstStartChoosesByCardBeforeMemory)
{
    // The names mix upper and lower case on purpose, because the lookup must not depend on it.
    for (const auto& [card, level] : {std::pair{"Adreno (TM) 650", 3},
                                      {"mali-400", 0},
                                      {"", 0},
                                      {"A13 Bionic GPU", 4},
                                      {"PowerVR GE8100", 2},
                                      {"adreno (tm) 618", 1}}) {
        ResetGame();
        Preferences::DeleteAll();
        // With an unknown card, 1024 megabytes would mean Low, level 0 and a slider up to 2. A
        // known card must set its own level and leave the full range of 5.
        Device::Imitate(1024, card);
        StartTheGame();
        EXPECT_EQ(Quality::Level(), level) << card;
        EXPECT_EQ(Preferences::GetInt(QualityKey, -1), level) << card;
        EXPECT_FALSE(SettingQualityMobile::IsLowQuality()) << card;
        OpenSlider();
        EXPECT_EQ(Slider()->MaxValue(), 5) << card;
    }
    EXPECT_THAT(TakeInfos(), Contains("Selected Good quality for adreno (tm) 650 device."));
    // An unknown card gives no value at all, which keeps it apart from a known card of level 0.
    EXPECT_EQ(QualityForGraphicsCard("No device"), std::nullopt);
}

TEST_F(GraphicsQualityTest, AStoredLevelWinsOnEveryStartAndABadOneIsBroughtIntoRange)
{
    Device::Imitate(8192, UnknownCard);
    // By memory this device would get level 3, as the end of the test shows, so level 1 can come
    // only from the stored value.
    Preferences::SetInt(QualityKey, 1);
    StartTheGame();
    EXPECT_EQ(Quality::Level(), 1);

    // Values outside the range go to the nearest end, 9 to 5 and -7 to 0, and the corrected level
    // is written back over the bad one.
    for (const auto& [stored, level] : {std::pair{9, 5}, {-7, 0}}) {
        ResetGame();
        Preferences::SetInt(QualityKey, stored);
        StartTheGame();
        EXPECT_EQ(Quality::Level(), level) << stored;
        EXPECT_EQ(Preferences::GetInt(QualityKey), level) << stored;
    }
    EXPECT_THAT(TakeWarnings(), Contains(HasSubstr("\"GraphicsQuality3\" holds 9")));

    ResetGame();
    // With the key removed, the start chooses by memory again and stores its choice.
    Preferences::DeleteKey(QualityKey);
    StartTheGame();
    EXPECT_EQ(Preferences::GetInt(QualityKey), 3);
}

TEST_F(GraphicsQualityTest, TheSliderOnlyMarksAChangeAndSavingAppliesAndStoresIt)
{
    // The level names are compared as English text, so the language is fixed first.
    Localization::Setup("en", true);
    Device::Imitate(8192, UnknownCard);
    StartTheGame();
    const Ref<SettingQualityMobile> control = OpenSlider();
    EXPECT_EQ(Shown(), "Good");
    // Taken after the start and the opening of the form, so the checks below count only what the
    // slider and saving cause.
    const int before = changes;

    Slider()->SetValue(1);
    // The form connects no event to the slider, so Apply is called by hand. It updates the text
    // and marks the change, but level 3 stays in force.
    control->Apply();
    EXPECT_EQ(Shown(), "Fast");
    EXPECT_EQ(Quality::Level(), 3);
    EXPECT_TRUE(control->NeedSave());
    EXPECT_EQ(changes, before);

    // Applies, stores and notifies once, then clears the mark, so nothing is left to save.
    control->DoSave();
    EXPECT_EQ(Quality::Level(), 1);
    EXPECT_EQ(Preferences::GetInt(QualityKey), 1);
    EXPECT_EQ(changes, before + 1);
    EXPECT_FALSE(control->NeedSave());

    // Loading as the form does at start reads the stored level back into the slider.
    Preferences::SetInt(QualityKey, 4);
    // Load does more than move the slider: the stored level is also put into force.
    control->Load();
    EXPECT_EQ(Slider()->Value(), 4);
    EXPECT_EQ(Quality::Level(), 4);
}

TEST_F(GraphicsQualityTest, TheListAppliesALevelAtOnceAndStoresItForTheNextStart)
{
    Localization::Setup("en", true);
    // The change event of the list is connected to Apply on the same object, so choosing an entry
    // takes effect without a further call.
    const Ref<engine::SceneObject> row = Build(
        R"({"components": {"Dropdown": {"onValueChanged": {"target": ".", "call": "Apply"}}, "SettingQuality": {}}})");
    const Ref<engine::Dropdown> list = row->GetComponent<engine::Dropdown>();
    EXPECT_EQ(list->Options().size(), 6);
    EXPECT_EQ(list->Options()[5], "Fantastic");
    EXPECT_EQ(list->Value(), 3);

    list->SetValue(1);
    EXPECT_EQ(Quality::Level(), 1);
    EXPECT_EQ(Shader::GlobalMaximumLOD(), 175);
    EXPECT_EQ(changes, 1);
    // Choosing has already applied the level. Saving is what writes it to the preferences for the
    // next start.
    row->GetComponent<SettingQuality>()->DoSave();
    EXPECT_EQ(Preferences::GetInt(QualityKey), 1);
}

TEST_F(GraphicsQualityTest, TheOcclusionSwitchIsKeptAsOneOrZero)
{
    const Ref<engine::SceneObject> row = Build(
        R"({"components": {"Toggle": {"onValueChanged": {"target": ".", "call": "Apply"}}, "SettingHBAOPlus": {}}})");
    const Ref<engine::Toggle> toggle = row->GetComponent<engine::Toggle>();
    EXPECT_TRUE(toggle->IsOn());
    toggle->SetIsOn(false);
    // The switch works at once through its event, before anything is stored.
    EXPECT_FALSE(HBAOPlus::useHBOAPlus);
    row->GetComponent<SettingHBAOPlus>()->DoSave();
    // The fallback of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(Preferences::GetInt("HBAOPlus", -1), 0);
}

} // namespace
} // namespace Zelk
