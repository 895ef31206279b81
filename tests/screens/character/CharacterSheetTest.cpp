/*
 * Drives the character sheet through its rows, its opening and closing, and the tooltips and
 * level-up notice around it. Most tests use one sheet built inactive from JSON, set the points
 * straight on the character, press a row's buttons and read the points back. A row keeps a floor
 * below which nothing can be taken back, and both Reset and opening the sheet make it take that
 * floor anew. Show and Close reach beyond the sheet as well: to pending levels, the pause, the
 * shown member and, with a HUD in place, its canvas stack and blur.
 */
#include "combat/battle/Battle.h"
#include "engine/core/Text.h"
#include "engine/core/Type.h"
#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Label.h"
#include "foundation/text/Localization.h"
#include "game/Game.h"
#include "hud/hub/PlayerHUD.h"
#include "hud/inventory/CharacterSelectorHUD.h"
#include "hud/overlays/PanelsTest.h"
#include "rules/stats/CharacterProtoStats.h"
#include "screens/character/CharStatsHUD.h"
#include "screens/character/LevelUpHUD.h"
#include "screens/character/StatInfoHUD.h"
#include "screens/character/StatRows.h"
#include "screens/panels/CharacterPanel.h"

namespace Zelk::test {

namespace {

/// Stands for a panel of the sheet that acts on the shown member as it goes, as the specialization tree does.
class ShownOnClose final : public engine::Component {
public:
    // No field is described, so its JSON entry is an empty object and seen is filled by code
    // alone.
    static void Describe(engine::Type<ShownOnClose>&) {}
    // The member that was selected when this component was disabled; empty until then.
    Ref<CharacterComponent> seen;

private:
    // Runs while the sheet goes inactive, so it catches whether the selection had already gone
    // back to the player by then.
    void OnDisable() override { seen = CharacterSelectorHUD::GetCurrent(); }
};

class CharacterSheetTest : public PanelsTest {
protected:
    CharacterSheetTest()
    {
        // The type has to be registered before Build, because the JSON below names it as a
        // component.
        engine::Types::Register<ShownOnClose>();
        // The paths in a row start from that row: "Value" is its child and "../Tip" the tooltip
        // that Strength and Barter share. Luck has neither label nor tooltip, so its row must also
        // work without them. The sheet is built inactive, which leaves the opening to each test.
        sheetObject = Build(R"({
            "name": "Sheet", "active": false,
            "components": { "CharStatsHUD": {} },
            "children": [
              { "name": "Strength", "components": { "RectTransform": { "size": [300, 50] },
                "StatValueHUD": { "statType": "Strength", "textValue": "Value", "_info": "../Tip" } },
                "children": [{ "name": "Value", "components": { "Label": { "text": "" } } },
                             { "name": "Plus", "components": { "Selectable": {}, "StatClick": {} } }] },
              { "name": "Luck", "components": { "RectTransform": { "size": [300, 50] },
                "StatValueHUD": { "statType": "Luck", "canNegative": true } } },
              { "name": "Barter", "components": { "RectTransform": { "size": [300, 50] },
                "SkillValueHUD": { "skillType": "Barter", "textValue": "Value", "_info": "../Tip" } },
                "children": [{ "name": "Value", "components": { "Label": { "text": "" } } }] },
              { "name": "Tip", "active": false,
                "components": { "StatInfoHUD": { "_text": "." }, "Label": { "text": "", "richText": true } } },
              { "name": "Probe", "components": { "ShownOnClose": {} } },
              { "name": "Person", "components": { "CharacterPanel": { "_charName": "Name" } },
                "children": [{ "name": "Name", "components": { "Label": { "text": "" } } }] }
            ]
          })");
        sheet = sheetObject->GetComponent<CharStatsHUD>();
    }

    CharacterProtoStats& Points() const { return Data().ProtoStats(); }
    // The result is dereferenced without a check, so the name must belong to an object with a
    // StatValueHUD: Strength or Luck. Barter holds a different component and has its own accessor.
    StatValueHUD& Row(std::string_view name) const
    {
        return *sheetObject->FindDescendant(name)->GetComponent<StatValueHUD>();
    }
    SkillValueHUD& Barter() const { return *sheetObject->FindDescendant("Barter")->GetComponent<SkillValueHUD>(); }

    void HoldShift(bool down)
    {
        // The frame after the push lets the key take effect before the next press of a row. Shift
        // then stays as it is until the opposite change is pushed.
        engine::Input::Push(engine::ButtonChanged{engine::KeyCode::LeftShift, down});
        RunFrames();
    }

    Ref<CharacterComponent> AddTeamMate()
    {
        const Ref<CharacterComponent> mate = engine::Scene::Create("Mate")->AddComponent<CharacterComponent>();
        // The entity is given once the component exists, and a frame passes before the mate is
        // handed out, so tests work with a member that already lives in the scene.
        mate->SetEntity(MakeCharacter(Character::CharacterCaps::TeamMate));
        RunFrames();
        return mate;
    }

    Ref<SceneObject> sheetObject;
    Ref<CharStatsHUD> sheet;
};

TEST_F(CharacterSheetTest, APrimaryRowSpendsWithinItsLimitsAndTakesBackOnlyWhatItSpent)
{
    // One run on a row: base and free are set beforehand, then each '+' in presses raises and each
    // '-' lowers, in order.
    struct Case {
        const char* what;
        std::string_view row;
        int base;
        int free;
        bool shift;
        std::string_view presses;
        int expectedBase;
        int expectedFree;
    };
    // A press with shift asks for 5 points and takes what it can get. From 9 with 3 free it stops
    // at 11, so 2 are spent and 1 is left, and a second press buys nothing. From 5 with 2 free the
    // points run out first, at 7. Luck may go below its starting value: from 3 two presses reach 1
    // and give 2 points back, and the third is refused.
    const Case cases[] = {
        {"shift from 9 with 3 free stops at the limit", "Strength", 9, 3, true, "+", 11, 1},
        {"above 10 nothing more is bought", "Strength", 9, 3, true, "++", 11, 1},
        {"shift with 2 free buys 2, not 5", "Strength", 5, 2, true, "+", 7, 0},
        {"no free point, no rise", "Strength", 5, 0, false, "+", 5, 0},
        {"not below the value at the reset", "Strength", 5, 0, false, "-", 5, 0},
        {"what was bought comes back, and no more", "Strength", 5, 2, false, "+--", 5, 2},
        {"a row that may go lower goes down to 1", "Luck", 3, 0, false, "---", 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Points().SetPrimaryValue(c.row == "Luck" ? Primary::Luck : Primary::Strength, c.base);
        Points().FreeStatPointsObservable.Set(c.free);
        // The cases share the rows, so Reset has to come after the new base is set. Otherwise the
        // floor of an earlier case would decide what can be taken back.
        Row(c.row).Reset();
        HoldShift(c.shift);
        // Pressed before the row's first frame: the floor is taken from the character first.
        for (const char press : c.presses)
            press == '+' ? Row(c.row).Inc() : Row(c.row).Dec();
        // Shift is let go here so that the next case does not start with it held.
        HoldShift(false);
        EXPECT_EQ(Points().GetPrimaryValue(c.row == "Luck" ? Primary::Luck : Primary::Strength), c.expectedBase);
        EXPECT_EQ(Points().FreeStatPointsObservable.Value(), c.expectedFree);
    }
}

TEST_F(CharacterSheetTest, ASkillRowBuysInvestedPointsUpTo199)
{
    Points().FreeSkillPointsObservable.Set(5);
    // With the bonus at 0, GetSkill gives only what the formula yields.
    Points().SetSkillBonus(Skill::Barter, 0);
    const int fromFormula = Points().GetSkill(Skill::Barter);
    // Puts the skill one below the limit whatever the formula gives. With 20 from the formula, the
    // bonus becomes 199 - 1 - 20 = 178 and the skill 198, so a single raise reaches 199.
    Points().SetSkillBonus(Skill::Barter, SheetSkillMax - 1 - fromFormula);
    Barter().Reset();

    Barter().Inc();
    EXPECT_EQ(Points().GetSkill(Skill::Barter), 199);
    Barter().Inc();
    EXPECT_EQ(Points().GetSkill(Skill::Barter), 199) << "at 199 raising is refused";
    // Of the two raises only the first cost a point; a refused one must not charge.
    EXPECT_EQ(Points().FreeSkillPointsObservable.Value(), 4);

    // One point was bought and two are asked back. The second press meets the floor, so bonus and
    // free points end where they began.
    Barter().Dec();
    Barter().Dec();
    EXPECT_EQ(Points().GetSkillBonus(Skill::Barter), SheetSkillMax - 1 - fromFormula) << "only the bought point";
    EXPECT_EQ(Points().FreeSkillPointsObservable.Value(), 5);
}

TEST_F(CharacterSheetTest, OpeningTakesEveryPendingLevelPausesAndSetsTheFloors)
{
    Points().FreeSkillPointsObservable.Set(0);
    // Enough experience to leave level 2 while the character is still on level 1, so two levels
    // wait at once.
    Points().ExperiencePointsObservable.Set(Game::CalcUpLevelXP(2, false));
    Points().FreeStatPointsObservable.Set(2);
    // Spent while the sheet is still closed, which takes Strength from 5 to 6. Opening must move
    // the floor up to 6; with the old floor the later Dec would go back to 5.
    Row("Strength").Inc();
    ASSERT_EQ(Points().GetPrimaryValue(Primary::Strength), 6);

    sheet->Show();
    EXPECT_TRUE(sheet->IsShown());
    EXPECT_EQ(Data().Stats().Level(), 3) << "both levels the experience reaches";
    EXPECT_GT(Points().FreeSkillPointsObservable.Value(), 0);
    EXPECT_FALSE(Game::World()->HasLevelUp());
    EXPECT_TRUE(sheet->_pause);

    Row("Strength").Dec();
    EXPECT_EQ(Points().GetPrimaryValue(Primary::Strength), 6) << "what was spent before opening is kept";

    sheet->Close();
    EXPECT_FALSE(sheet->IsShown());
    EXPECT_FALSE(sheet->_pause);
    // Closing a closed sheet has nothing left to undo and must pass without trouble.
    sheet->Close();
}

TEST_F(CharacterSheetTest, OpeningIsRefusedWhileThePlayerMayNotAct)
{
    control->LockInput = true;
    sheet->Show();
    EXPECT_FALSE(sheet->IsShown());
    // The lock is lifted before the battle begins, so that each refusal has a single cause.
    control->LockInput = false;

    SetInBattle(true);
    sheet->Show();
    EXPECT_FALSE(sheet->IsShown()) << "a battle in which nobody has given the player a turn";
    SetInBattle(false);
    // The same sheet opens once both causes are gone, which shows that the refused calls left
    // nothing behind to block it.
    sheet->Show();
    EXPECT_TRUE(sheet->IsShown());
    sheet->Close();
}

TEST_F(CharacterSheetTest, ClosingLetsThePanelsActForTheShownTeamMateBeforeThePlayerIsShownAgain)
{
    const Ref<CharacterComponent> mate = AddTeamMate();
    sheet->Show();
    // Moves the selection from the player to the mate, and the name panel has to follow it.
    sheet->SwapCharacter();
    ASSERT_EQ(CharacterSelectorHUD::GetCurrent(), mate);
    EXPECT_EQ(sheetObject->Find("Person/Name")->GetComponent<engine::Label>()->Text(), mate->GetShortName());

    sheet->Close();
    // The probe noted the selection while it was being disabled. Finding the mate there proves the
    // order: first the panels go inactive, then the selection returns to index 0, the player. The
    // other way round, a panel that acts as it closes would change the player instead of the mate.
    EXPECT_EQ(sheetObject->FindDescendant("Probe")->GetComponent<ShownOnClose>()->seen, mate);
    EXPECT_EQ(CharacterSelectorHUD::GetCharacterIndex(), 0);
}

TEST_F(CharacterSheetTest, EveryWayOfClosingGivesBackTheCanvasTheBlurAndThePauseOnce)
{
    using Kind = UI::Utils::CanvasesSwitcher::CanvasKind;
    // A separate HUD whose UI canvas and blur start disabled, with a sheet of its own beneath that
    // canvas. The fixture's sheet takes no part here.
    const Ref<PlayerHUD> hud = Build(R"({"name": "HUD", "components": {
        "CanvasesSwitcher": { "_canvases": [
          { "kind": "Game", "canvases": ["Game"] }, { "kind": "UI", "canvases": ["UI"] } ] },
        "PlayerHUD": { "_canvasesSwitcher": ".", "_blurImage": "UI/Blur", "m_CharStats": "UI/Sheet" } },
      "children": [
        { "name": "Game", "components": { "Canvas": {} } },
        { "name": "UI", "components": { "Canvas": { "enabled": false } }, "children": [
          { "name": "Blur", "components": { "RawImage": { "enabled": false } } },
          { "name": "Sheet", "active": false, "components": { "CharStatsHUD": {} } } ] } ]})")
                                   ->GetComponent<PlayerHUD>();
    RunFrames();
    // The HUD is handed to the game before the first Show, since the test expects opening to act
    // on this HUD's stack and blur.
    Game::World()->SetHUD(hud);
    UI::Utils::CanvasesStackedSwitcher& stack = hud->GetCanvasesStackedSwitcher();
    stack.SetBottom(Kind::Game);
    // Taken after the bottom is set, so the checks compare with this depth and not with a fixed
    // number.
    const int depth = stack.Count();
    CharStatsHUD& screen = *hud->m_CharStats;

    // The second pass starts from what the first left behind, so an entry left on the stack would
    // show there too.
    for (const bool swapFirst : {false, true}) {
        SCOPED_TRACE(swapFirst ? "closed after a swap" : "closed at once");
        screen.Show();
        const int open = stack.Count();
        // A second push here would outlive the single pop of closing. In the same way the second
        // Close below must not take away the entry that lies underneath.
        screen.Show();
        EXPECT_EQ(stack.Top(), Kind::UI);
        EXPECT_EQ(stack.Count(), open) << "asked twice, it pushes once";
        EXPECT_TRUE(hud->_blurImage->Enabled());
        if (swapFirst)
            screen.SwapCharacter();
        screen.Close();
        screen.Close();
        EXPECT_EQ(stack.Top(), Kind::Game);
        EXPECT_EQ(stack.Count(), depth);
        EXPECT_FALSE(hud->_blurImage->Enabled());
        EXPECT_FALSE(screen._pause);
    }
}

TEST_F(CharacterSheetTest, SkillsThatATeamMateCannotUseAreDimmedButCanBeRaised)
{
    struct Case {
        Skill skill;
        bool human;
        bool teammate;
        bool available;
    };
    // The answer hangs on skill, kind and membership together. Barter is open to someone who is no
    // mate but closed to a human mate. Small guns are open to a human mate and closed to one who
    // is not human, while Outdoorsman stays open to the latter.
    const Case cases[] = {
        {Skill::Barter, false, false, true},     {Skill::Barter, true, true, false},
        {Skill::SmallGuns, true, true, true},    {Skill::Gambling, true, true, false},
        {Skill::Outdoorsman, false, true, true}, {Skill::SmallGuns, false, true, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SkillValueHUD::IsAvailableStat(c.skill, c.human, c.teammate), c.available)
            << engine::EnumName(c.skill) << " human " << c.human << " mate " << c.teammate;

    const Ref<CharacterComponent> mate = AddTeamMate();
    mate->GetCharacter()->ProtoStats().FreeSkillPointsObservable.Set(1);
    // The mate is selected before the sheet is activated, so the rows fill in from the mate and
    // not from the player.
    CharacterSelectorHUD::SetCharacter(mate);
    sheetObject->SetActive(true);
    RunFrames();
    const std::string info = SkillValueHUD::InfoOf(*mate, Skill::Barter);
    EXPECT_NE(info.find("<i>" + Localization::Localize("skills.unavailable_info") + "</i>"), std::string::npos) << info;
    EXPECT_FLOAT_EQ(sheetObject->Find("Barter/Value")->GetComponent<engine::Label>()->GetColor().a, 0.5f);

    const int before = mate->GetCharacter()->ProtoStats().GetSkillBonus(Skill::Barter);
    // The dimming is for the eye only: with one free point the mate's bonus still rises by exactly
    // 1.
    Barter().Inc();
    EXPECT_EQ(mate->GetCharacter()->ProtoStats().GetSkillBonus(Skill::Barter), before + 1);
}

TEST_F(CharacterSheetTest, APrimaryTooltipShowsTheModifierAndTheValueBand)
{
    Points().SetPrimaryValue(Primary::Strength, 7);
    const auto [plain, band] = StatValueHUD::InfoOf(*player, Primary::Strength);
    // Bands count from 0 and values from 1, so a value of 7 has band 6.
    EXPECT_EQ(band, Localization::Localize("stats.strength_value.6"));
    // Only the first 8 characters of the text are looked for, so the check does not depend on what
    // follows them.
    EXPECT_EQ(plain.find(Localization::Localize("playerinfo.modvalue").substr(0, 8)), std::string::npos)
        << "no modifier, no modifier lines";
    EXPECT_NE(plain.find(Localization::Localize("stats.strength_info")), std::string::npos);

    sheetObject->SetActive(true);
    RunFrames();
    Row("Strength").ShowInfo();
    const Ref<SceneObject> tip = sheetObject->FindDescendant("Tip");
    ASSERT_TRUE(tip->ActiveSelf());
    EXPECT_EQ(tip->GetComponent<engine::Label>()->Text(), StatInfoHUD::Compose(plain, band));
    // The tooltip is hidden first, or the last check would pass on the one that ShowInfo left
    // open. Plus is a child of the Strength row, so selecting it has to count for the row.
    Row("Strength")._info->Hide();
    engine::EventSystem::SetSelected(sheetObject->Find("Strength/Plus"));
    RunFrames();
    EXPECT_TRUE(tip->ActiveSelf()) << "the gamepad's selection shows the row's tooltip too";
    EXPECT_EQ(StatInfoHUD::Compose("a", "b"), "a\n\n<b>b</b>");
    // An empty band must leave neither blank lines nor empty bold tags behind.
    EXPECT_EQ(StatInfoHUD::Compose("a", ""), "a");
}

TEST_F(CharacterSheetTest, EnglishExplainsEveryPrimaryAndEverySkillOfTheSheet)
{
    // Relies on the primaries being numbered from 0 without gaps and on Luck being the last. A
    // primary added after Luck would go unchecked.
    for (int primary = 0; primary <= engine::ToInt(Primary::Luck); ++primary) {
        const std::string name = engine::Text::ToLower(engine::EnumName(static_cast<Primary>(primary)));
        EXPECT_TRUE(Localization::HasKey("stats." + name + "_info")) << name;
        // Ten bands, 0 to 9, one for each value from 1 to 10.
        for (int band = 0; band < 10; ++band)
            EXPECT_TRUE(Localization::HasKey("stats." + name + "_value." + std::to_string(band))) << name << band;
    }
    for (const Skill skill : CharacterStats::Skills()) {
        const std::string name = engine::Text::ToLower(engine::EnumName(skill));
        EXPECT_TRUE(Localization::HasKey("skills." + name)) << name;
        EXPECT_TRUE(Localization::HasKey("skills." + name + "_info")) << name;
    }
}

TEST_F(CharacterSheetTest, TheLevelUpNoticeShowsWhileALevelWaitsAndGoesWhenItIsTaken)
{
    // The watcher sits on the parent, which stays active while the badge is off, so something is
    // there to bring the badge up.
    const Ref<SceneObject> corner = Build(R"({
        "name": "Corner", "components": { "LevelUpWatcher": { "_notice": "Badge" } },
        "children": [{ "name": "Badge", "active": false, "components": { "LevelUpHUD": {} } }]
      })");
    const Ref<LevelUpHUD> notice = corner->Find("Badge")->GetComponent<LevelUpHUD>();
    RunFrames();
    EXPECT_FALSE(notice->IsShow());

    Points().ExperiencePointsObservable.Set(Game::CalcUpLevelXP(1, false));
    RunFrames(2);
    EXPECT_TRUE(notice->IsShow());
    // Takes the waiting level without the sheet, which shows that the notice follows the level
    // itself and not the opening of a screen.
    Game::World()->NextXPLevel();
    RunFrames();
    EXPECT_FALSE(notice->IsShow());
}

} // namespace

} // namespace Zelk::test
