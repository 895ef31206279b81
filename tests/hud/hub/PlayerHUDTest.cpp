/*
 * Drives the player's HUD through its public calls in a running test world and checks what it
 * leaves behind: log lines, the canvas stack, the time scale, music, labels and turns. The fixture
 * writes a small JSON layout, runs frames until the game has its HUD, and then collects log text,
 * through which the tests read the HUD's messages. A player is there only in tests that call
 * MakePlayer, so the others also show what the HUD does without one. The blur, device and canvas
 * tests share one stack of canvas kinds, where each opener must take back exactly what it pushed.
 */
#include "hud/hub/PlayerHUD.h"
#include "combat/battle/Battle.h"
#include "combat/control/PlayerControl.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Cursor.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Label.h"
#include "foundation/prototypes/EntityProto.h"
#include "foundation/prototypes/Prototypes.h"
#include "foundation/text/Localization.h"
#include "game/Game.h"
#include "game/time/WorldTime.h"
#include "hud/hub/BlurActivator.h"
#include "hud/hub/GameCanvasEnabler.h"
#include "hud/uikit/PanelOnClickHandler.h"
#include "rules/items/Item.h"
#include "rules/items/ItemProtos.h"
#include "scene/character/CharacterComponent.h"
#include "screens/pda/PdaHUD.h"
#include "support/Characters.h"
#include "support/GameTest.h"

namespace Zelk::test {

namespace {

using Kind = UI::Utils::CanvasesSwitcher::CanvasKind;

/// The hub with the parts that its own rules touch: the game and UI canvases, a menu with its save list, the blur and
/// a music source.
constexpr std::string_view HudJson = R"({
  "name": "HUD",
  "components": {
    "CanvasesSwitcher": { "_canvases": [
      { "kind": "Game", "canvases": ["Game"] }, { "kind": "UI", "canvases": ["UI"] }, { "kind": "UITop", "canvases": ["UITop"] }
    ] },
    "PlayerHUD": {
      "_canvasesSwitcher": ".",
      "m_Menu": "UITop/Menu",
      "m_MenuSaveSlots": "UITop/Menu/Slots",
      "_blurImage": "UI/Blur",
      "_battleMusic": "Music",
      "_bth": "Game/Bth",
      "m_Sounds": { "m_Battle": "Sounds/Music/Battle", "m_BattleMushrooms": "Sounds/Music/Delirium" }
    }
  },
  "children": [
    { "name": "Game", "components": { "Canvas": { "enabled": false } }, "children": [
      { "name": "Bth", "components": { "RectTransform": { "anchor": "BottomLeft" }, "Label": { "enabled": false } } }
    ] },
    { "name": "UI", "components": { "Canvas": { "enabled": false } }, "children": [
      { "name": "Blur", "components": { "RawImage": { "enabled": false }, "PanelOnClickHandler": {} } }
    ] },
    { "name": "UITop", "components": { "Canvas": { "enabled": false } }, "children": [
      { "name": "Menu", "children": [ { "name": "Slots" } ] }
    ] },
    { "name": "Music", "components": { "AudioSource": { "loop": true } } }
  ]
})";

// The log listener appends to lines for the whole test, so a test clears lines just before the
// call whose messages it checks.
class PlayerHUDTest : public GameTest {
protected:
    PlayerHUDTest()
    {
        // Both templates get the same layout, so the tests see the same objects whichever of the
        // two is loaded. They must be written before RunFrames, since the HUD is fetched right
        // after it.
        WriteContent("Mobile/Game_HUD_Mobile_v02.template.json", HudJson);
        WriteContent("Mobile/Phone/Game_HUD_Mobile_Phone.template.json", HudJson);
        RunFrames();
        hud = Game::WorldHUD();
        // Subscribed after the start-up frames, so what was logged while the HUD was being built
        // does not reach lines.
        engine::Log::MessageReceived().Add(this,
                                           [this](const engine::LogMessage& line) { lines.push_back(line.text); });
    }

    // Builds the player from the inside out: the component gets its entity, the control gets the
    // component, and the world gets the control last, when it is complete. Until this runs,
    // character is unset.
    void MakePlayer()
    {
        const Ref<SceneObject> object = engine::Scene::Create("Player");
        character = object->AddComponent<CharacterComponent>();
        character->SetEntity(MakeCharacter(Character::CharacterCaps::Player));
        const Ref<PlayerControl> control = object->AddComponent<PlayerControl>();
        control->SetCharacterComponent(character);
        Game::World()->SetPlayer(control);
    }

    // Reads the Canvas component's own flag, not whether its object is active. The path is
    // relative to the HUD object and must lead to an object with a Canvas, because neither lookup
    // is checked.
    bool Shows(std::string_view canvas) const
    {
        return hud->GetSceneObject().Find(canvas)->GetComponent<engine::Canvas>()->Enabled();
    }

    UI::Utils::CanvasesStackedSwitcher& Stack() const { return hud->GetCanvasesStackedSwitcher(); }
    // Tests raise this handler's click event by hand, which takes the place of a real pointer
    // press on the blur.
    PanelOnClickHandler& BlurClicks() const
    {
        return *hud->GetSceneObject().Find("UI/Blur")->GetComponent<PanelOnClickHandler>();
    }

    Ref<PlayerHUD> hud;
    Ref<CharacterComponent> character;
    std::vector<std::string> lines;
};

// Each row sets up a battle state and a difficulty, opens the menu and asks for a save. A refusal
// shows in two ways, by its message in the log and by a menu that stays open; a save that goes
// ahead closes the menu.
TEST_F(PlayerHUDTest, SavesAreRefusedBySurviveByBattlesOnExpertAndByOthersTurns)
{
    MakePlayer();
    const Ref<Game>& game = Game::World();
    using D = Game::GameDifficult;
    // OwnTurn enters the battle with the player's character, while OthersTurn only raises the
    // battle flag, so a battle is on in which the player was never given a turn.
    enum class Fight { None, OwnTurn, OthersTurn };
    // The message is a localization key, turned into text before it is compared with the log.
    // Allowed in its place marks a row that expects no refusal.
    struct Case {
        D difficulty;
        Fight fight;
        std::string_view message;
    };
    // No level is loaded, so a save that goes ahead fails in the writing; it is the refusals that matter here.
    constexpr std::string_view Allowed;
    // The rows also fix which rule wins. In the player's own turn Normal may save and Expert may
    // not, while Survive refuses with its own message both in and out of battle.
    const Case cases[] = {
        {D::Normal, Fight::None, Allowed},
        {D::Normal, Fight::OwnTurn, Allowed},
        {D::Expert, Fight::OwnTurn, "notification.you.cantsave.inbattle"},
        {D::Survive, Fight::None, "notification.you.cantsave.survive"},
        {D::Survive, Fight::OwnTurn, "notification.you.cantsave.survive"},
        {D::Normal, Fight::OthersTurn, "notification.you.cantsave.notplayerturn"},
    };
    // The prologue's refusal belongs to no row, but it is listed so that an allowed row would fail
    // on it too.
    const std::vector<std::string> refusals = {
        Localization::Localize("notification.you.cantsave.inbattle"),
        Localization::Localize("notification.you.cantsave.survive"),
        Localization::Localize("notification.you.cantsave.notplayerturn"),
        Localization::Localize("notification.you.cantsave.prologue"),
    };
    for (const Case& c : cases) {
        // The battle outlives a pass of the loop, so it is cleared first. Otherwise the Survive
        // row without a fight would still be in the battle of the Expert row before it.
        game->battle().Reset();
        game->battle().mInBattle = false;
        if (c.fight == Fight::OwnTurn)
            game->battle().ToBattle(*character, false);
        else if (c.fight == Fight::OthersTurn)
            game->battle().mInBattle = true;
        game->SetGameDifficult(c.difficulty);
        // An allowed save in the row before has closed the menu, so it is opened again for each
        // row.
        hud->m_Menu->SetActive(true);
        lines.clear();
        hud->SaveGame(0);
        const std::string what = engine::EnumName(c.difficulty) + " " + std::to_string(static_cast<int>(c.fight));
        if (c.message == Allowed) {
            EXPECT_THAT(lines, testing::Not(testing::Contains(testing::AnyOfArray(refusals)))) << what;
            // Exactly one error, and it comes from the writing: the save got past the refusals and
            // stopped at the level's name.
            EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("cannot be the name of a level")));
            EXPECT_FALSE(hud->m_Menu->ActiveSelf()) << what;
        } else {
            EXPECT_THAT(lines, testing::Contains(Localization::Localize(c.message))) << what;
            EXPECT_TRUE(hud->m_Menu->ActiveSelf()) << what << ": a refused save keeps the menu";
        }
    }
}

TEST_F(PlayerHUDTest, ALockedInputSavesNothingAndSaysNothing)
{
    MakePlayer();
    // The lock is a flag on the player's control, so the player has to exist before it can be set.
    Game::World()->Player()->LockInput = true;
    lines.clear();
    hud->SaveGame(0);
    EXPECT_THAT(lines, testing::Not(testing::Contains(Localization::Localize("notification.saved"))));
}

// BackMenu closes one layer per call. With the save list open, the first call hides the list and
// leaves the time scale at 0; the second hides the menu and brings the scale back to 1.
TEST_F(PlayerHUDTest, TheMenuPausesOnceAndTheBackKeyClosesTheSaveListFirst)
{
    hud->ShowMenu();
    ASSERT_TRUE(hud->m_Menu->ActiveSelf());
    EXPECT_EQ(engine::Time::Scale(), 0.0f);
    EXPECT_TRUE(hud->HasWindowModal());
    EXPECT_FALSE(Game::World()->WaitInput(false)) << "so the menu cannot open twice";

    hud->m_MenuSaveSlots->SetActive(true);
    hud->BackMenu();
    EXPECT_FALSE(hud->m_MenuSaveSlots->ActiveSelf());
    EXPECT_TRUE(hud->m_Menu->ActiveSelf());
    EXPECT_EQ(engine::Time::Scale(), 0.0f);

    hud->BackMenu();
    EXPECT_FALSE(hud->m_Menu->ActiveSelf());
    EXPECT_EQ(engine::Time::Scale(), 1.0f);

    hud->ShowMenu();
    hud->CloseMenu();
    // CloseMenu is checked after some frames, unlike BackMenu, whose result is read straight after
    // the call.
    RunFrames(20);
    EXPECT_FALSE(hud->m_Menu->ActiveSelf());
    EXPECT_EQ(engine::Time::Scale(), 1.0f);
}

// The second argument is the forced flag. Two unforced offs need two unforced ons: after the first
// on, one off is still open and the stack stays at None, and the second brings Game back.
TEST_F(PlayerHUDTest, UnforcedPlayerUICallsNestAndForcedOnesIgnoreTheCount)
{
    Stack().Push(Kind::Game);
    hud->SetPlayerUIEnabled(false, false, false);
    hud->SetPlayerUIEnabled(false, false, false);
    EXPECT_EQ(Stack().Top(), Kind::None);
    hud->SetPlayerUIEnabled(true, false, false);
    EXPECT_EQ(Stack().Top(), Kind::None) << "one off is still open";
    hud->SetPlayerUIEnabled(true, false, false);
    EXPECT_EQ(Stack().Top(), Kind::Game);
    EXPECT_TRUE(Shows("Game"));

    // A forced off works at once, though the unforced calls before it were balanced. The two
    // forced ons that follow must still leave a single Game on the stack.
    hud->SetPlayerUIEnabled(false, true, false);
    EXPECT_EQ(Stack().Top(), Kind::None);
    EXPECT_EQ(hud->UIsVisibleCount(), 1);
    hud->SetPlayerUIEnabled(true, true, false);
    hud->SetPlayerUIEnabled(true, true, false);
    EXPECT_EQ(Stack().Count(), 1) << "Game is pushed only when it is not on top";
}

TEST_F(PlayerHUDTest, ABlurThatComesAndGoesOverTheDeviceLeavesItOnTopForItsOnePop)
{
    // The device is open; a hint blurs over it and is closed, and then one press of B closes the device.
    Stack().Push(Kind::Game);
    const Ref<SceneObject> device = engine::Scene::Create("Pda");
    // The object is switched off before PdaHUD is added, so the device stays closed until Show
    // opens it.
    device->SetActive(false);
    const Ref<PdaHUD> pda = device->AddComponent<PdaHUD>();
    pda->Show(true);
    ASSERT_EQ(Stack().Top(), Kind::UI);
    hud->SetBlur(true, nullptr, true);
    hud->SetBlur(false, nullptr, true);
    EXPECT_EQ(Stack().Top(), Kind::UI);
    // The two entries are Game and the device's own UI. If the blur left its push behind, one
    // press of B would not bring Game back; if it popped too much, the device's pop would find
    // nothing of its own.
    EXPECT_EQ(Stack().Count(), 2);
    EXPECT_TRUE(Shows("UI"));
    EXPECT_FALSE(Shows("Game"));

    // Press and release each get a frame, so the input is read as one full press of the button.
    engine::Input::Push(engine::ButtonChanged{engine::KeyCode::GamepadB, true});
    RunFrames(1);
    engine::Input::Push(engine::ButtonChanged{engine::KeyCode::GamepadB, false});
    RunFrames(1);
    EXPECT_FALSE(pda->IsShown());
    EXPECT_EQ(Stack().Top(), Kind::Game);
    EXPECT_EQ(Stack().Count(), 1);
    EXPECT_TRUE(Shows("Game"));
    EXPECT_TRUE(TakeErrors().empty());
}

// The blur has one click event for all screens, so a handler left over from an earlier screen
// would fire on a later screen's click. The two counters tell whose handler ran.
TEST_F(PlayerHUDTest, ABlurClickBelongsToTheScreenThatBlurredOnly)
{
    int menuClicks = 0;
    int inventoryClicks = 0;
    Stack().Push(Kind::Game);

    // The menu blurs and is closed by its own button, not by a click on the blur.
    hud->SetBlur(true, Action<>(this, [&menuClicks] { ++menuClicks; }), true);
    EXPECT_FALSE(Shows("Game"));
    // The menu's handler is not passed here, so switching the blur off has to drop it by itself.
    // The click raised below would otherwise count for the menu too.
    hud->SetBlur(false, nullptr, true);
    EXPECT_TRUE(Shows("Game"));

    hud->SetBlur(true, Action<>(this, [&inventoryClicks] { ++inventoryClicks; }), true);
    BlurClicks().onPoninterClickAction.Raise();
    EXPECT_EQ(menuClicks, 0);
    EXPECT_EQ(inventoryClicks, 1);

    // Switching off with a handler given must not register it either, so the event has to end up
    // empty.
    hud->SetBlur(false, Action<>(this, [&menuClicks] { ++menuClicks; }), true);
    EXPECT_TRUE(BlurClicks().onPoninterClickAction.Empty()) << "nothing waits for a blur that is off";
}

TEST_F(PlayerHUDTest, ABlurActivatorHoldsOnePushFromActivationToItsFirstDeactivation)
{
    Stack().Push(Kind::Game);
    const Ref<SceneObject> panel = engine::Scene::Create("Panel");
    // Inactive before the activator is added, so that the push comes from the SetActive(true)
    // below and not from adding the component.
    panel->SetActive(false);
    panel->AddComponent<UI::BlurActivator>();
    panel->SetActive(true);
    EXPECT_EQ(Stack().Top(), Kind::UI);
    EXPECT_TRUE(Shows("UI"));

    // The click closes the panel, and this first deactivation pops UI. The SetActive(false) after
    // it finds the panel inactive already and must not pop a second time, which would take more
    // than the activator pushed.
    BlurClicks().onPoninterClickAction.Raise();
    EXPECT_FALSE(panel->ActiveSelf());
    panel->SetActive(false);
    EXPECT_EQ(Stack().Top(), Kind::Game);
    EXPECT_EQ(Stack().Count(), 1);
    EXPECT_TRUE(TakeErrors().empty()) << "popped once";

    panel->SetActive(true);
    panel->SetActive(false);
    EXPECT_EQ(Stack().Count(), 1) << "each activation pushes and pops again";
}

// Three starts cover three stacks: UI on top, Game on top, and empty. Each start creates a new
// enabler and gives it two frames to act.
TEST_F(PlayerHUDTest, TheGameCanvasEnablerPushesOnAnEmptyStackAndElseLaysGameBeneath)
{
    const auto startEnabler = [this] {
        engine::Scene::Create("Enabler")->AddComponent<UI::Utils::GameCanvasEnabler>();
        RunFrames(2);
    };
    Stack().Push(Kind::UI);
    startEnabler();
    EXPECT_EQ(Stack().Top(), Kind::UI);
    // Has gives a position here, not a yes or no: 0 is the bottom of the stack. Game is there
    // beneath UI, which is why popping UI uncovers it.
    EXPECT_EQ(Stack().Has(Kind::Game), 0);
    EXPECT_FALSE(Shows("Game"));
    Stack().Pop(Kind::UI);
    EXPECT_TRUE(Shows("Game"));

    startEnabler();
    EXPECT_EQ(Stack().Count(), 1) << "Game on top already";
    // Takes off the one entry left, so the next enabler starts on an empty stack.
    Stack().Pop(Kind::Game);
    startEnabler();
    EXPECT_EQ(Stack().Top(), Kind::Game);
}

TEST_F(PlayerHUDTest, TheCursorChangesOnlyWithItsMode)
{
    using Mode = PlayerHUD::ActionCursorMode;
    // The hot spot (7, 7) is a marker put in behind the HUD's back. If a call sets the cursor the
    // marker turns to 0, and if the call is skipped the marker stays, as it must on the second
    // call with the same mode.
    engine::Cursor::SetShape({nullptr, Vector2(7, 7)});
    hud->SetActionCursor(Mode::Normal);
    EXPECT_EQ(engine::Cursor::Shape().hotSpot, Vector2(0)) << "the first call always sets it";
    engine::Cursor::SetShape({nullptr, Vector2(7, 7)});
    hud->SetActionCursor(Mode::Normal);
    EXPECT_EQ(engine::Cursor::Shape().hotSpot, Vector2(7, 7));
    EXPECT_EQ(hud->GetActionCursorMode(), Mode::Normal);
}

TEST_F(PlayerHUDTest, BattleMusicGoesOnAndTurnsToTheHallucinationsOwn)
{
    engine::AudioSource& music = *hud->GetSceneObject().Find("Music")->GetComponent<engine::AudioSource>();
    hud->PlayBattleMusic();
    ASSERT_TRUE(music.Clip());
    EXPECT_EQ(music.Clip(), hud->m_Sounds.m_Battle.Get());
    // Lets the playing position move past zero. A restart would set it back, so the later position
    // must not be smaller than this one.
    RunFrames(10);
    const float played = music.Time();
    EXPECT_GT(played, 0.0f);
    hud->PlayBattleMusic();
    EXPECT_GE(music.Time(), played) << "not started again";

    // While the mushrooms' music is on, a plain request for battle music must give their clip and
    // not bring back the usual one.
    hud->PlayMusicMushrooms();
    hud->PlayBattleMusic();
    EXPECT_EQ(music.Clip(), hud->m_Sounds.m_BattleMushrooms.Get());
    hud->StopMusicMushrooms();
}

TEST_F(PlayerHUDTest, PendingNotificationsAreToldOnceInTheNextFrameWithAPlayer)
{
    // Both notes are raised while the world has no player. They must be kept over the frames
    // without one and not be dropped.
    hud->NotifyInventoryUpdate();
    hud->NotifyQuestUpdate();
    lines.clear();
    RunFrames(2);
    EXPECT_TRUE(lines.empty()) << "no player, nothing told";

    MakePlayer();
    // Three frames run, though one is enough to tell the notes; Times(1) then shows that a note
    // told once is not repeated in the frames after.
    RunFrames(3);
    EXPECT_THAT(lines, testing::Contains(Localization::Localize("notification.you.inventory.update")).Times(1));
    EXPECT_THAT(lines, testing::Contains(Localization::Localize("notification.quest.update")).Times(1));
}

TEST_F(PlayerHUDTest, AnItemTakenIsToldWithItsCountFromTwoOn)
{
    const Shared<Item> rod = LoadPrototype<EntityProto>("Entities/Item/", "FishingRod")->CreateEntity().As<Item>();
    const std::string caption = rod->Prototype()->Caption();
    // Cleared after the item is made, because ElementsAre below wants exactly the two messages and
    // nothing logged by the loading.
    lines.clear();
    hud->NotifyPlayerItemAdded(*rod);
    // The first message was for a single item and has the caption alone. With a count of 3 the
    // other text is used, which takes the number as well.
    rod->SetCount(3);
    hud->NotifyPlayerItemAdded(*rod);
    EXPECT_THAT(lines, testing::ElementsAre(
                           engine::Text::Format(Localization::Localize("notification.you.item.add"), caption),
                           engine::Text::Format(Localization::Localize("notification.you.item.adds"), caption, 3)));
}

// For a target at (300, 200) the label stands at (340, 260) when tracked, an offset of (40, 60),
// and at (360, 300) when not, an offset of (60, 100). HideBTH hides the label and also forgets the
// tracked target.
TEST_F(PlayerHUDTest, TheChanceToHitStandsNearerToATrackedTarget)
{
    const engine::Label& label = *hud->GetSceneObject().Find("Game/Bth")->GetComponent<engine::Label>();
    hud->ShowBTH(Vector3(300, 200, 0), "64%", true);
    EXPECT_TRUE(label.Enabled());
    EXPECT_EQ(label.Text(), "64%");
    EXPECT_EQ(label.GetTransform().Position(), Vector3(340, 260, 0));
    EXPECT_TRUE(hud->HasTrackTarget());
    hud->ShowBTH(Vector3(300, 200, 0), "64%", false);
    EXPECT_EQ(label.GetTransform().Position(), Vector3(360, 300, 0));
    hud->HideBTH();
    EXPECT_FALSE(label.Enabled());
    EXPECT_FALSE(hud->HasTrackTarget());
}

TEST_F(PlayerHUDTest, SkippingTheTurnEndsItOnlyInThePlayersOwnTurn)
{
    MakePlayer();
    Character& player = *character->GetCharacter();
    Battle& battle = Game::World()->battle();
    const WorldTime& clock = Game::World()->worldTime();
    player.SetAP(5);
    // The flag alone starts a battle in which the player has no turn, so SkipTurn must leave both
    // the action points and the clock as they were.
    battle.mInBattle = true;
    const std::int64_t before = clock.Time();
    hud->SkipTurn();
    EXPECT_EQ(player.AP(), 5) << "another's turn";
    EXPECT_EQ(clock.Time(), before);

    // The flag is taken down first, so that ToBattle enters a new battle and gives the player the
    // turn.
    battle.mInBattle = false;
    battle.ToBattle(*character, false);
    ASSERT_TRUE(battle.IsOwnTurn(*character));
    // Read after the battle has begun, so that the difference below holds only the time that
    // SkipTurn adds.
    const std::int64_t turnStart = clock.Time();
    hud->SkipTurn();
    EXPECT_EQ(clock.Time(), turnStart + Battle::TurnTime) << "the turn ended";
}

// A radius of 0 also throws the position away. After 2 with a position the disc is valid, 0 makes
// it invalid, and 3 alone does not bring it back until SetPosDamageRadius is called again.
TEST_F(PlayerHUDTest, DamageDiscIsValidOnlyWithARadiusAndAPosition)
{
    hud->SetDamageRadius(2);
    hud->SetPosDamageRadius(Vector3(1, 0, 1), Vector3(0));
    EXPECT_TRUE(hud->DamageRadiusValid());
    hud->SetDamageRadius(0);
    EXPECT_FALSE(hud->DamageRadiusValid());
    hud->SetDamageRadius(3);
    EXPECT_FALSE(hud->DamageRadiusValid()) << "until a new position";
    hud->SetPosDamageRadius(Vector3(1, 0, 1), Vector3(0));
    EXPECT_TRUE(hud->DamageRadiusValid());
}

} // namespace

} // namespace Zelk::test
