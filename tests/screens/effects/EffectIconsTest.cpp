/*
 * Checks how a character's conditions and effects become icons in the touch panel and in the
 * desktop bar, and how their hints and remaining times read. The panel keeps an ordered list of
 * holders, one for each state it could show; a holder that acts puts its view in the row or, when
 * that is full, in the overflow. The panel follows the character in its storage or else the
 * world's player, so the tests change what is shown by setting one of these. Effects are written
 * as content files and loaded by name, and the clock is fixed so that remaining times can be
 * foretold. Changes of conditions are given frames to arrive, while effects appear and go at once
 * in the panel.
 */
#include "combat/control/PlayerControl.h"
#include "combat/input/InputManager.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/text/Label.h"
#include "foundation/resources/ResourceManager.h"
#include "foundation/text/Localization.h"
#include "game/Game.h"
#include "game/time/WorldTime.h"
#include "hud/inventory/CharacterSelectorHUD.h"
#include "rules/character/CharacterComponetStorage.h"
#include "rules/conditions/Addictions.h"
#include "rules/conditions/BodyConditions.h"
#include "rules/effects/Effect.h"
#include "rules/effects/EffectProto.h"
#include "rules/prototypes/CreatureProto.h"
#include "scene/character/CharacterComponent.h"
#include "screens/effects/CharacterEffectsView.h"
#include "screens/effects/ConditionEffectIconHolder.h"
#include "screens/effects/EffectIconView.h"
#include "screens/effects/EffectInfoView.h"
#include "screens/effects/EffectsIconsHUD.h"
#include "screens/effects/PerkEffectIconHolder.h"
#include "support/Characters.h"
#include "support/GameTest.h"

#include <fmt/format.h>

namespace Zelk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// In milliseconds, the unit of the world time and of the remaining times below.
constexpr std::int64_t Hour = 3'600'000;
constexpr std::int64_t Minute = 60'000;

/// Two characters, a row of icons in the touch layout that shows the one in its storage, and fourteen effects with an
/// icon each, of which "Lady" may only touch women and "Brew" anyone.
class EffectIconsTest : public test::GameTest {
protected:
    EffectIconsTest()
    {
        // The content files have to exist before an effect is loaded from them.
        for (int i = 0; i < 14; ++i)
            WriteEffect(fmt::format("Tonic{}", i), "Unisex");
        WriteEffect("Lady", "ForFemale");
        WriteEffect("Brew", "Unisex");
        // The clock stands at 10 h until a test moves it, so a moment at 11 h is still to come and
        // a fresh effect has its full duration left.
        test::SetWorldTime(10 * Hour);
        ada = MakeMember("Ada", Character::CharacterCaps::Player);
        bo = MakeMember("Bo", Character::CharacterCaps::None);
        // Row takes the icons that fit and Overflow those that do not, and Fold is on while
        // something is folded away.
        panel = Build(R"({"name": "Panel", "components": {"CharacterComponetStorage": {},
            "CharacterEffectsView": {"_storage": ".", "_template": "@Icon", "_container": "@Row", "_scaling": true,
                                     "_invisibleContainer": "@Overflow", "_foldIndication": "@Fold"}},
            "children": [
                {"name": "Templates", "active": false, "children": [
                    {"name": "Icon", "components": {"Image": {}, "EffectIconView": {"_image": ".", "_text": "Caption"}},
                     "children": [{"name": "Caption", "components": {"Label": {}}}]}]},
                {"name": "Row"}, {"name": "Overflow"}, {"name": "Fold", "active": false}]})");
        Show(ada);
    }

    void WriteEffect(const std::string& name, std::string_view restriction)
    {
        // Doubled braces are literal ones for fmt::format. The effects written here share one
        // picture, so their icons are all named "blind" and have to be told apart by key, order or
        // object. An effect adds 1 to Luck for 2 hours.
        WriteContent("Entities/Effect/" + name + ".asset.json",
                     fmt::format(R"({{"class": "EffectProto", "Icon": "UI/EffectIcon/blind", "_genderRestriction": "{}",
                         "_modifiers": [{{"_type": "Luck", "_value": 1, "_duration": 2, "_durationMode": "Hour"}}]}})",
                                 restriction));
    }

    static Ref<CharacterComponent> MakeMember(const std::string& name, Character::CharacterCaps caps)
    {
        Ref<CharacterComponent> member = engine::Scene::Create(name)->AddComponent<CharacterComponent>();
        const Shared<Character> record = test::MakeCharacter(caps);
        // Both members get a man's prototype, which is what rules out "Lady" for them until a test
        // changes it.
        record->SetCreatureProto(ResourceManager::Load<CreatureProto>("Entities/Creature/BaseMale11", ".asset"));
        member->SetEntity(record);
        return member;
    }

    void Show(const Ref<CharacterComponent>& member) const
    {
        // The panel follows this value, so setting it is enough to change whose icons are shown.
        panel->GetComponent<CharacterComponetStorage>()->CharacterComponent.Set(member);
    }

    static Character& Record(const Ref<CharacterComponent>& member) { return *member->GetCharacter(); }

    static void Begin(const Ref<CharacterComponent>& member, const std::string& effect)
    {
        // This goes through the character's own rules, so an effect meant for the other sex does
        // not begin. Adding to the Effects list directly gets round that.
        member->BeginEffect(ResourceManager::Load<EffectProto>("Entities/Effect/" + effect, ".asset"), nullptr);
    }

    /// The names of the shown icons under a container, in order.
    std::vector<std::string> Shown(const std::string& container) const
    {
        std::vector<std::string> names;
        for (const Ref<SceneObject>& child : panel->Find(container)->Children()) {
            // Views of states that are not acting stay in the container switched off, and are left
            // out here.
            if (child->ActiveSelf())
                names.push_back(child->Name());
        }
        return names;
    }

    std::vector<std::string> Keys() const
    {
        // Conditions that are not acting have a holder too, so this list can be longer than the
        // one of shown icons.
        std::vector<std::string> keys;
        for (const auto& [key, holder] : panel->GetComponent<CharacterEffectsView>()->Holders())
            keys.push_back(key);
        return keys;
    }

    Ref<CharacterComponent> ada;
    Ref<CharacterComponent> bo;
    Ref<SceneObject> panel;
};

TEST_F(EffectIconsTest, ElevenIconsFitTheRowAndTheRestFoldAway)
{
    // One condition and fourteen effects make fifteen states: eleven fill the row, and 15 - 11 = 4
    // go to the overflow.
    Record(ada).Rolling()->Bulk(Rolling::ActiveThreshold);
    for (int i = 0; i < 14; ++i)
        Begin(ada, fmt::format("Tonic{}", i));
    RunFrames(2);
    EXPECT_EQ(Shown("Row").size(), 11u);
    EXPECT_EQ(Shown("Overflow").size(), 4u) << "fifteen states";
    const SceneObject& fold = *panel->Find("Fold");
    EXPECT_TRUE(fold.ActiveSelf());
    // Sibling indices start at 0, so this asks for the indication to be the panel's last child.
    EXPECT_EQ(fold.SiblingIndex(), static_cast<int>(panel->Children().size()) - 1);

    // The condition ends: the first of the folded effects comes back to the row, in its place after the others.
    Record(ada).Rolling()->Reset();
    RunFrames(2);
    EXPECT_EQ(Shown("Row").size(), 11u);
    EXPECT_EQ(Shown("Overflow").size(), 3u);
    // The expected row is the first eleven acting holders in their own order. Objects are compared
    // instead of names, since the effects' icons share one name.
    std::vector<const SceneObject*> expected;
    for (const auto& [key, holder] : panel->GetComponent<CharacterEffectsView>()->Holders()) {
        if (holder->Active() && expected.size() < 11)
            expected.push_back(&holder->View()->GetSceneObject());
    }
    std::vector<const SceneObject*> shown;
    for (const Ref<SceneObject>& child : panel->Find("Row")->Children()) {
        if (child->ActiveSelf())
            shown.push_back(&*child);
    }
    EXPECT_EQ(shown, expected);

    // Three fewer leaves 14 - 3 = 11, exactly a full row, so nothing is folded and the indication
    // goes. No frame is run, because removing an effect must show at once.
    for (int i = 0; i < 3; ++i)
        Record(ada).RemoveEffect(
            ResourceManager::Load<EffectProto>(fmt::format("Entities/Effect/Tonic{}", i), ".asset"));
    EXPECT_EQ(Shown("Row").size(), 11u);
    EXPECT_THAT(Shown("Overflow"), IsEmpty());
    EXPECT_FALSE(fold.ActiveSelf());
}

TEST_F(EffectIconsTest, ALoneIconIsEnlargedWithItsNameUntilASecondComes)
{
    Begin(ada, "Brew");
    // The effect's view comes last, after those of the conditions, which are in the row but
    // switched off.
    const Ref<EffectIconView> first = panel->Find("Row")->Children().back()->GetComponent<EffectIconView>();
    ASSERT_TRUE(first->GetSceneObject().ActiveSelf());
    EXPECT_FLOAT_EQ(first->GetSceneObject().GetTransform().LocalScale().x, 1.2f);
    const Ref<engine::Label> caption = first->GetSceneObject().Find("Caption")->GetComponent<engine::Label>();
    EXPECT_EQ(caption->Text(), first->GetHeader());
    EXPECT_FALSE(first->GetHeader().empty());

    // With a second state acting, the scale goes back from 1.2 to 1 and the captions are emptied.
    // The loop below covers the switched-off icons as well.
    Record(ada).HungerAddiction()->SetValue(HungerAddiction::CriticalThreshold);
    RunFrames(2);
    ASSERT_EQ(Shown("Row").size(), 2u);
    for (const Ref<SceneObject>& icon : panel->Find("Row")->Children()) {
        EXPECT_FLOAT_EQ(icon->GetTransform().LocalScale().x, 1.0f) << icon->Name();
        EXPECT_EQ(icon->Find("Caption")->GetComponent<engine::Label>()->Text(), "") << icon->Name();
    }
}

TEST_F(EffectIconsTest, IconsKeepTheirOrderAndSkipWhatTheCharacterCannotHave)
{
    // The fixture's clock stands at 10 h, so 11 h is still ahead and the character counts as
    // blind.
    Record(ada).BlindLeft().Set(11 * Hour);
    Begin(ada, "Brew");
    // Ada is a man, so the effect for women never began; put it on the list as a saved game could.
    Record(ada).Effects.Add(MakeShared<Effect>(ResourceManager::Load<EffectProto>("Entities/Effect/Lady", ".asset")));
    EXPECT_EQ(Keys().size(), 12u) << "blindness, ten conditions and the brew";
    Record(ada).Rolling()->Bulk(Rolling::ActiveThreshold);
    RunFrames(2);
    // The order is blindness, conditions, effects, and not that of their beginning: the brew began
    // before the rolling and still stands after it.
    EXPECT_THAT(Shown("Row"), ElementsAre("blind", "Rolling", "blind")) << "the last is the brew's icon, named by it";
    const std::vector<std::string> keys = Keys();
    EXPECT_EQ(keys.front(), "blind");
    // The suffix keeps the effect's key apart from the plain "blind" of the condition, though both
    // use the same icon name.
    EXPECT_TRUE(keys.back().starts_with("blind_"));

    // A woman keeps an icon for the effect for women, which shows once it acts.
    Record(ada).SetCreatureProto(ResourceManager::Load<CreatureProto>("Entities/Creature/BaseFemale6", ".asset"));
    // The effect is put on the list a second time, yet the count goes up by just one, from 12 to
    // 13.
    Record(ada).Effects.Add(MakeShared<Effect>(ResourceManager::Load<EffectProto>("Entities/Effect/Lady", ".asset")));
    EXPECT_EQ(Keys().size(), 13u);
}

TEST_F(EffectIconsTest, AnotherCharactersChangesDoNotReachThePanel)
{
    Show(bo);
    Begin(ada, "Brew");
    EXPECT_THAT(Shown("Row"), IsEmpty());
    // The brew began while Bo was shown, so on the switch the panel has to read the effects
    // already running and not merely wait for new ones.
    Show(ada);
    EXPECT_THAT(Shown("Row"), ElementsAre("blind"));
    Show(bo);
    Begin(ada, "Tonic3");
    EXPECT_THAT(Shown("Row"), IsEmpty());

    // Switching the panel off drops the holders themselves, not just their icons.
    panel->SetActive(false);
    EXPECT_THAT(Keys(), IsEmpty());
}

TEST_F(EffectIconsTest, AConditionWithoutAnIconNeverShows)
{
    const Ref<EffectIconView> view = Build(R"({"name": "Lone", "active": false, "components": {"EffectIconView": {}}})")
                                         ->GetComponent<EffectIconView>();
    Rolling& rolling = *Record(ada).Rolling();
    // The holder is made by hand, outside a panel, for a condition name that has no icon.
    const auto holder = MakeShared<ConditionEffectIconHolder>(view, rolling, "NoSuchCondition");
    rolling.Bulk(Rolling::ActiveThreshold);
    RunFrames(2);
    // The level is checked first, so that the hidden icon cannot be put down to a condition that
    // did not rise.
    EXPECT_EQ(rolling.LevelObservable.Value(), engine::ToInt(ConditionLevel::Warning));
    EXPECT_FALSE(holder->Active());
    EXPECT_FALSE(view->GetSceneObject().ActiveSelf());
    // No panel owns this holder, so the test frees it, while the condition and the view it was
    // given still exist.
    holder->Free();
}

TEST_F(EffectIconsTest, ATapOnAnEffectsIconOpensItsHintWithWhatItChangesAndTheTimeLeft)
{
    // This row names no storage, so it follows the world's player. Its icon comes from a template
    // resource instead of a child of the row, and brings the toggle and the hint with it.
    const Ref<SceneObject> row = Build(R"({"name": "TouchRow", "components": {"CharacterEffectsView": {
        "_template": "template:UI/Screens/Phone/EffectIcon", "_container": "Row"}}, "children": [{"name": "Row"}]})");
    Begin(bo, "Brew");
    Game::World()->SetPlayer(nullptr);
    ASSERT_THAT(row->Find("Row")->Children(), testing::SizeIs(0)) << "without a player it shows nobody";
    const Ref<PlayerControl> control = bo->GetSceneObject().AddComponent<PlayerControl>();
    // The control gets its character before it becomes the player, because the row fills within
    // SetPlayer: the count below is taken without a frame.
    control->SetCharacterComponent(bo);
    Game::World()->SetPlayer(control);
    ASSERT_EQ(row->Find("Row")->Children().size(), 12u) << "blindness, ten conditions and the brew";
    const Ref<EffectIconView> icon = row->Find("Row")->Children().back()->GetComponent<EffectIconView>();
    ASSERT_TRUE(icon->GetSceneObject().ActiveSelf());
    const Ref<engine::Toggle> toggle = icon->GetComponent<engine::Toggle>();
    // Setting the toggle does what a tap on the icon would do.
    toggle->SetIsOn(true);
    const Ref<SceneObject> hint = icon->GetSceneObject().Find("Hint");
    EXPECT_TRUE(hint->ActiveSelf());
    EXPECT_EQ(hint->Find("Modifications")->GetComponent<engine::Label>()->Text(),
              Localization::Localize("stats.luck") + ": +1\n");
    // The clock has not moved since the brew began, so its full 2 hours are left.
    EXPECT_THAT(hint->Find("Description")->GetComponent<engine::Label>()->Text(), testing::HasSubstr("2 h"));

    // The view is kept for reuse and not destroyed, which is why it can still be looked at here.
    // Were its hint left open, the next state to get this view would start with it.
    Record(bo).RemoveEffect(ResourceManager::Load<EffectProto>("Entities/Effect/Brew", ".asset"));
    EXPECT_FALSE(icon->IsHintShown()) << "a view that goes back to the pool closes its hint";
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_FALSE(hint->ActiveSelf());
}

TEST_F(EffectIconsTest, TheInfoPanelClosesWhenTheShownCharacterChangesAndLetsGoOnce)
{
    // The storage sits on the parent, so the panel's path to it is "..".
    const Ref<SceneObject> holder = Build(R"({"name": "Holder", "components": {"CharacterComponetStorage": {}},
        "children": [{"name": "Info", "components": {"EffectInfoView": {"_storage": ".."}}}]})");
    const Ref<SceneObject> info = holder->Find("Info");
    const Ref<EffectInfoView> view = info->GetComponent<EffectInfoView>();
    int unselected = 0;
    view->_unselectAction = [&unselected] { ++unselected; };
    // Setting a character is itself the change that closes the panel and runs the action.
    holder->GetComponent<CharacterComponetStorage>()->CharacterComponent.Set(bo);
    EXPECT_FALSE(info->ActiveSelf());
    EXPECT_EQ(unselected, 1);
    info->SetActive(true);
    view->Close();
    // The panel was opened and closed once more, but the action was let go after its first run, so
    // the count stays at 1.
    EXPECT_EQ(unselected, 1) << "the action runs once";
}

using EffectTimeLeftTest = test::GameTest;

TEST_F(EffectTimeLeftTest, MinutesCountTheOneBegunAndHoursStartAtFiftyNine)
{
    struct Case {
        std::int64_t remaining;
        const char* shown;
    };
    // The results agree with cutting the remaining time to whole minutes towards zero, adding one,
    // and showing whole hours from 60 on. 58 min 59.999 s gives 58 + 1 = 59 min, and 59 min gives
    // 60, which is 1 h. At 1 h 59 min it is 119 + 1 = 120, so 2 h. An overdue -59'999 still cuts
    // to 0 and gives 1 min, while -60'000 gives -1 + 1 = 0 and an empty text.
    const Case cases[] = {
        {58 * Minute + 59'999, "59 min"},
        {59 * Minute, "1 h"},
        {Hour + 58 * Minute + 59'999, "1 h"},
        {Hour + 59 * Minute, "2 h"},
        {-30'000, "1 min"},
        {-59'999, "1 min"},
        {-60'000, ""},
        {0, "1 min"},
    };
    for (const Case& test : cases) {
        const std::string text = PerkEffectIconHolder::TimeLeftText(test.remaining);
        if (*test.shown == 0)
            EXPECT_EQ(text, "") << test.remaining;
        else
            EXPECT_THAT(text, testing::HasSubstr(std::string(" ") + test.shown)) << test.remaining;
    }
}

/// The desktop bar over the current team-screen character.
class EffectsBarTest : public EffectIconsTest {
protected:
    EffectsBarTest()
    {
        // The bar is given pictures for two conditions, the same two that its tests raise.
        bar = Build(R"({"name": "Bar", "components": {"EffectsIconsHUD": {"_templateImage": "Grid/Template",
            "spriteConditions": ["UI/EffectIcon/Rolling", "UI/EffectIcon/HungerAddiction"]}},
            "children": [{"name": "Grid", "children": [{"name": "Template", "active": false, "components": {"Image": {}}}]}]})")
                  ->GetComponent<EffectsIconsHUD>();
        const Ref<PlayerControl> control = ada->GetSceneObject().AddComponent<PlayerControl>();
        control->SetCharacterComponent(ada);
        Game::World()->SetPlayer(control);
        // Called once Ada is the player, so that the selection the bar reads starts out from her.
        CharacterSelectorHUD::Reset();
    }

    Ref<EffectsIconsHUD> bar;
};

TEST_F(EffectsBarTest, IconsComeInTheOrderTheirStatesBeganAndGoWhenTheyEnd)
{
    Begin(ada, "Brew");
    // A minute later the same effect begins again. It makes a second entry beside the first, so
    // the names need the effect's ID after the "@".
    test::SetWorldTime(10 * Hour + Minute);
    Begin(ada, "Brew");
    Record(ada).HungerAddiction()->SetValue(HungerAddiction::CriticalThreshold);
    RunFrames();
    // This copy of the list keeps both effects alive, so brews[0] can still be used when they are
    // being removed.
    const std::vector<Shared<Effect>> brews = Record(ada).Effects.ToVector();
    ASSERT_EQ(brews.size(), 2u);
    // The bar had no frame between the three beginnings, so it meets them together and puts the
    // condition before the effects, though the first brew is older.
    EXPECT_THAT(bar->Names(), ElementsAre("HungerAddiction", "blind@" + brews[0]->ID, "blind@" + brews[1]->ID));

    Record(ada).Rolling()->Bulk(Rolling::ActiveThreshold);
    RunFrames();
    EXPECT_EQ(bar->Names().back(), "Rolling") << "a state that begins later comes last";
    // An icon's object is named by this prefix and its state's name; the browsing test builds its
    // expected names the same way.
    EXPECT_TRUE(bar->GetSceneObject().Find("Grid/EffectIconHUD_Rolling"));

    Record(ada).HungerAddiction()->SetValue(0);
    // Removal goes by prototype, so the second brew goes along with the first and Rolling is left
    // alone.
    Record(ada).RemoveEffect(brews[0]->Proto());
    RunFrames();
    EXPECT_THAT(bar->Names(), ElementsAre("Rolling"));
}

TEST_F(EffectsBarTest, TheTooltipNamesTheStateAndTellsTheTimeLeft)
{
    Begin(ada, "Brew");
    const Shared<Effect> brew = Record(ada).Effects[0];
    // The text is worked out from the character and the state's name, without asking the bar. What
    // follows the "@" picks the effect by its ID, and an ID that matches none gives an empty text.
    const std::string effect = EffectsIconsHUD::TooltipText(Record(ada), "blind@" + brew->ID);
    EXPECT_THAT(effect, testing::HasSubstr("2 h"));
    EXPECT_THAT(effect, testing::HasSubstr(Localization::Localize("effects.blind")));
    EXPECT_THAT(EffectsIconsHUD::TooltipText(Record(ada), "Rolling"),
                testing::HasSubstr(Localization::Localize("condition.rolling_info")));
    EXPECT_EQ(EffectsIconsHUD::TooltipText(Record(ada), "blind@nothing"), "");
}

TEST_F(EffectsBarTest, TheShoulderButtonsBrowseTheTooltipsUntilTheyRestOrTheStickMoves)
{
    Begin(ada, "Brew");
    Begin(ada, "Tonic1");
    RunFrames();
    ASSERT_EQ(bar->Names().size(), 2u);
    InputManager::Init();
    // Browsing by shoulder button belongs to gamepad input, so the type is switched before a
    // button is pushed.
    InputManager::SetInputType(InputType::Xbox);
    // Down and up get frames of their own, so that the press is seen before the release that
    // browses.
    const auto release = [this](engine::KeyCode key) {
        engine::Input::Push(engine::ButtonChanged{.key = key, .down = true});
        RunFrames();
        engine::Input::Push(engine::ButtonChanged{.key = key, .down = false});
        RunFrames();
    };
    // An empty string stands for no tooltip, which lets the checks below compare names alone.
    const auto shown = [this] {
        const Ref<engine::Image>& icon = bar->TooltipObject();
        return icon ? icon->GetSceneObject().Name() : std::string();
    };
    // With two icons the index goes 0, 1, 0 under RB, and LB then steps back from 0 to 1.
    release(engine::KeyCode::GamepadRB);
    EXPECT_EQ(shown(), "EffectIconHUD_" + bar->Names()[0]) << "the first release shows without stepping";
    release(engine::KeyCode::GamepadRB);
    EXPECT_EQ(shown(), "EffectIconHUD_" + bar->Names()[1]);
    release(engine::KeyCode::GamepadRB);
    EXPECT_EQ(shown(), "EffectIconHUD_" + bar->Names()[0]) << "past the last comes the first";
    release(engine::KeyCode::GamepadLB);
    EXPECT_EQ(shown(), "EffectIconHUD_" + bar->Names()[1]) << "before the first comes the last";

    // 0.5 and -0.5 add up to 0, which does not count as a push of the stick.
    engine::Input::Push(engine::AxisMoved{.axis = engine::InputAxis::LeftStickX, .value = 0.5f});
    engine::Input::Push(engine::AxisMoved{.axis = engine::InputAxis::LeftStickY, .value = -0.5f});
    RunFrames();
    EXPECT_NE(shown(), "") << "a push whose axes cancel out leaves it";
    // A tenth of a second past the limit, with no button in between, is enough for the tooltip to
    // go.
    RunSeconds(EffectsIconsHUD::GamepadTooltipSeconds + 0.1f);
    EXPECT_EQ(shown(), "");

    release(engine::KeyCode::GamepadRB);
    ASSERT_NE(shown(), "");
    // The horizontal axis is still at 0.5 from before. With the vertical one back at 0 the sum
    // becomes 0.5, so it is this return that counts as a push.
    engine::Input::Push(engine::AxisMoved{.axis = engine::InputAxis::LeftStickY, .value = 0});
    RunFrames();
    EXPECT_EQ(shown(), "") << "a push of the stick hides it at once";
    // The input type is static state that outlives the test, so it is set to keyboard and mouse
    // for those that follow.
    InputManager::SetInputType(InputType::KeyMouse);
}

} // namespace
} // namespace Zelk
