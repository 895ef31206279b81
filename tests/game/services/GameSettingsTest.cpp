/*
 * Checks how stored preferences become game settings, and how the game services treat items taken
 * and kills made. The settings tests store values first and then call Init or Create, because the
 * stored values take effect in those calls. The other tests act through the game world and repeat
 * an action, to show that the second time leaves no further mark.
 */
#include "game/services/GameSettings.h"

#include "engine/app/Application.h"
#include "engine/core/Preferences.h"
#include "frontend/settings/QualityObjects.h"
#include "game/Game.h"
#include "game/quests/Notebook.h"
#include "game/services/GameServices.h"
#include "rules/items/Item.h"
#include "rules/items/ItemProtos.h"
#include "support/Characters.h"
#include "support/GameTest.h"

using namespace Zelk;
using engine::Preferences;

namespace {

class GameSettingsTest : public test::GameTest {};

TEST_F(GameSettingsTest, AFirstRunWritesOnlyTheJoystick)
{
    // Clears all stored keys, so whatever exists afterwards was written by Init.
    Preferences::DeleteAll();
    GameSettings::Init();
    EXPECT_EQ(Preferences::GetInt(GameSettings::ID_Joystick), 1);
    EXPECT_FALSE(Preferences::HasKey(GameSettings::ID_Blood));
    EXPECT_FALSE(Preferences::HasKey(GameSettings::ID_RunInBackground));
    EXPECT_FALSE(engine::Application::RunInBackground()) << "by default the game pauses in the background";
}

TEST_F(GameSettingsTest, StoredOptionsAreReadAsOneForTrue)
{
    // This key works in reverse: a stored 0 lets the game run in the background, whereas with no
    // key stored it pauses.
    Preferences::SetInt(GameSettings::ID_RunInBackground, 0);
    // Only 1 counts as true, so 2 reads as false and not as "anything but zero".
    Preferences::SetInt(GameSettings::ID_Blood, 2);
    Preferences::SetInt(GameSettings::ID_Joystick, 0);
    Preferences::SetFloat(GameSettings::ID_BattleSpeed, 1.5f);
    GameSettings::Init();
    EXPECT_TRUE(engine::Application::RunInBackground());
    EXPECT_FALSE(GameSettings::Blood);
    EXPECT_FALSE(GameSettings::Joystick);
    EXPECT_FLOAT_EQ(GameSettings::BattleSpeed, 1.5f);

    GameSettings::SnapCameraInBattle = false;
    GameSettings::SavePrefsSnapCameraInBattle();
    // The fallback of 9 tells a stored 0 from a key that was not written.
    EXPECT_EQ(Preferences::GetInt(GameSettings::ID_SnapCameraInBattle, 9), 0);
}

TEST_F(GameSettingsTest, TheServicesSwitchAmbientOcclusionOffAtEveryStart)
{
    // The stored 1 must be overwritten with 0, while the video clip choice below is left as it
    // was.
    Preferences::SetInt("HBAOPlus", 1);
    Preferences::SetInt("Setting_VideoClip", 0);
    GameServices::Create();
    EXPECT_EQ(Preferences::GetInt("HBAOPlus"), 0);
    EXPECT_FALSE(HBAOPlus::useHBOAPlus);
    EXPECT_EQ(Preferences::GetInt("Setting_VideoClip"), 0) << "a stored choice stays";
    EXPECT_EQ(GameServices::FindOrCreate(), GameServices::FindOrCreate());
}

TEST_F(GameSettingsTest, AnItemThatCountsForCollectingIsMarkedOnce)
{
    const auto proto = [](std::string name) {
        Shared<ItemProto> item = MakeShared<ItemProto>();
        item->SetName(std::move(name));
        return item;
    };
    // Two items share this prototype, which shows that the mark is kept on each item and not on
    // its kind. "Stone" is the kind that does not count.
    const Shared<ItemProto> amanita = proto("AmanitaEat");
    std::vector<Shared<Item>> items;
    for (const Shared<ItemProto>& kind : {amanita, amanita, proto("Stone")}) {
        items.push_back(kind->CreateEntity().As<Item>());
        Game::World()->OnPlayerTakeItem(items.back());
    }
    EXPECT_TRUE(items[0]->HasKey("AchievmenCollect"));
    EXPECT_TRUE(items[1]->HasKey("AchievmenCollect")) << "each item counts";
    EXPECT_FALSE(items[2]->HasKey("AchievmenCollect"));

    // A different value is put under the key first, so a second marking would overwrite it and be
    // seen.
    items[0]->AddKeyValue("AchievmenCollect", "counted");
    Game::World()->OnPlayerTakeItem(items[0]);
    EXPECT_EQ(items[0]->GetValue("AchievmenCollect"), "counted") << "taking it again changes nothing";
}

TEST_F(GameSettingsTest, AKillByThePlayerIsNotedOnce)
{
    GameServices& services = *Game::World()->Services();
    const Shared<Character> victim = test::MakeCharacter();
    // The flag says whether the player did the killing. Without it no note is written, and two
    // calls with it leave a single note.
    services.CheckKillAchievement(*victim, false);
    EXPECT_THAT(Game::World()->GetNotebook().notes, testing::IsEmpty());
    services.CheckKillAchievement(*victim, true);
    services.CheckKillAchievement(*victim, true);
    EXPECT_THAT(Game::World()->GetNotebook().notes, testing::ElementsAre("__PLAYER_IS_KILLER"));
}

} // namespace
