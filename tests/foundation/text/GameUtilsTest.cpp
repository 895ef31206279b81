/*
 * Checks how texts with tokens between dollar signs are filled from a storage entity, the player
 * and the running game, and how markup and numbers become coloured text. The fixture puts a
 * storage named Ferryman into the scene; tests add key values to it and expand texts against it.
 * Tokens about the player or the vehicle read the shared game world, so a test has to set those up
 * before it parses. The last tests cover scene searches and the removal of children.
 */
#include "foundation/text/GameUtils.h"

#include "combat/control/PlayerControl.h"
#include "engine/core/Color.h"
#include "engine/scene/Scene.h"
#include "foundation/entities/Behavior.h"
#include "foundation/entities/EntityComponent.h"
#include "foundation/prototypes/Prototypes.h"
#include "foundation/text/Localization.h"
#include "foundation/utils/ProxyComponent.h"
#include "game/Game.h"
#include "game/time/WorldTime.h"
#include "game/vehicle/VehicleData.h"
#include "rules/character/Character.h"
#include "rules/items/Weapon.h"
#include "rules/items/WeaponProto.h"
#include "scene/character/CharacterComponent.h"
#include "support/Characters.h"
#include "support/GameTest.h"

namespace Zelk::test {
namespace {

using test::MakeCharacter;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class GameUtilsTest : public GameTest {
protected:
    GameUtilsTest()
    {
        storage = engine::Scene::Create("Ferryman")->AddComponent<EntityComponent>();
        // The storage holds a plain Behavior and no Character, which is why character tokens
        // expand to nothing when they are read through it.
        storage->SetEntity(MakeShared<Behavior>());
    }

    std::string Parse(std::string_view text) { return GameUtils::ParseValue(storage, text); }
    void Keep(const char* key, const char* value) { storage->GetEntity()->AddKeyValue(key, value); }

    // Places the character in the scene under the given name and returns its component, which can
    // then serve as the storage of a parse.
    static Ref<CharacterComponent> Show(const Shared<Character>& character, const char* name)
    {
        Ref<CharacterComponent> component = engine::Scene::Create(name)->AddComponent<CharacterComponent>();
        component->SetEntity(character);
        return component;
    }

    Ref<EntityComponent> storage;
};

TEST_F(GameUtilsTest, TokensAreReplacedEverywhereAndRescanned)
{
    Keep("fare", "3");
    Keep("greeting", "Hello from $SELF$");
    Keep("", "");
    // "$greeting$!" needs two passes: its value is "Hello from $SELF$", and the rescan turns
    // $SELF$ into the name of the storage's scene object. A single dollar sign without a partner
    // stays as it is, while an unknown name between two signs vanishes.
    const std::pair<const char*, const char*> cases[] = {
        {"Pay $fare$ coins, $fare$ each way.", "Pay 3 coins, 3 each way."},
        {"$greeting$!", "Hello from Ferryman!"},
        {"A lone $ stays", "A lone $ stays"},
        {"Cost: $$5", "Cost: 5"},
        {"[$unknown$]", "[]"},
        {"$TEAM$", "__PLAYER_AND_TEAM"},
        {"$fare$ and $ more", "3 and $ more"},
    };
    for (const auto& [text, expanded] : cases)
        EXPECT_EQ(Parse(text), expanded) << text;
}

// Names that the storage does not hold are the player's keywords; the game's own values come from the running game.
TEST_F(GameUtilsTest, PlayerAndWorldTokensReadTheRunningGame)
{
    const Shared<Character> player = MakeCharacter(Character::CharacterCaps::Player);
    // The same key is kept here as 9 and in the storage as 3, to show that the storage wins and
    // that the player's value appears when there is no storage.
    player->AddKeyValue("fare", "9");
    player->AddKeyValue("oath", "kept");
    Game::World()->SetPlayer(Show(player, "Hero")->GetSceneObject().AddComponent<PlayerControl>());
    // The control sits on the same object as the character's component, but it is still given that
    // component explicitly before the player tokens are read.
    Game::World()->Player()->SetCharacterComponent(player->GetCharacterComponent());
    Game::World()->SetPlayerName("Ada");
    // Eight days of 86400000 ms plus 5 make 691200005, the value expected for $TIME$. Eight full
    // days lie past the first seven, so $WEEK$, which counts from one, gives 2.
    Game::World()->worldTime().SetStartWorldTime(8 * WorldTime::DayInMs + 5);
    Keep("fare", "3");

    EXPECT_EQ(Parse("$PLAYER.NAME$ $fare$ $oath$ $TIME$ $WEEK$"), "Ada 3 kept 691200005 2");
    EXPECT_EQ(GameUtils::ParseValue(nullptr, "$fare$"), "9");
    EXPECT_EQ(Parse("$PLAYER.HP$/$PLAYER.MAXHP$ $PLAYER.RAD$/$PLAYER.MAXRAD$ $PLAYER.HUNGER$/$PLAYER.MAXHUNGER$"),
              "31/31 0/1500 0/1500");

    // The hand shows the weapon that it holds; another thing in it is no weapon.
    const Shared<Weapon> spear = MakeShared<Weapon>();
    spear->SetPrototype(LoadPrototype<WeaponProto>("Entities/Weapon/", "Fallback"));
    player->MainItem[0] = spear;
    EXPECT_EQ(Parse("$HAND.WEAPON.NAME$"), Localization::Localize("proto.fallback.short"));
    player->MainItem[0] = MakeShared<Item>();
    EXPECT_EQ(Parse("[$HAND.WEAPON.NAME$]"), "[]");

    // A character knows whom it talks to; anything else has no one.
    const Ref<CharacterComponent> hero = player->GetCharacterComponent();
    // The character's own component is the storage here, since the partner is looked up on the
    // storage and not on the player.
    EXPECT_EQ(GameUtils::ParseValue(hero, "[$COMMUNICATION.NAME$]"), "[]");
    player->AddKeyValue("__COMMUNICATIONOBJ", "Ferryman");
    EXPECT_EQ(GameUtils::ParseValue(hero, "$COMMUNICATION.NAME$"), "Ferryman");
    // The key alone is not enough: the Behavior now holds it as well, and the token still expands
    // to nothing.
    storage->GetEntity()->AddKeyValue("__COMMUNICATIONOBJ", "Nobody");
    EXPECT_EQ(Parse("[$COMMUNICATION.NAME$]"), "[]");
}

// The tank shows one decimal, halves away from zero; without a vehicle there is nothing to show.
TEST_F(GameUtilsTest, VehicleFuelShowsOneDecimal)
{
    EXPECT_EQ(Parse("[$VEHICLE.FUEL$]"), "[]");
    Game::World()->SetVehicle(std::make_unique<VehicleData>());
    // The first element fixes the pair type, so the others can be bare braces. 12.25 has an exact
    // binary form and is a true tie, where rounding to even would give 12.2; 54.96 shows the carry
    // into the whole part.
    for (const auto& [fuel, shown] : {std::pair{0.0f, "0.0"}, {12.25f, "12.3"}, {54.96f, "55.0"}, {7.0f, "7.0"}}) {
        Game::World()->Vehicle()->fuel = fuel;
        EXPECT_EQ(Parse("$VEHICLE.FUEL$"), shown) << fuel;
    }
}

TEST_F(GameUtilsTest, CharacterTokensShowTheStatisticsOfTheStorage)
{
    const Shared<Character> guard = MakeCharacter();
    guard->ProtoStats().SetPrimaryValue(Primary::Endurance, 6);
    guard->SetHP(20);
    // The expected experience for the next level is taken from Game, so the test follows a change
    // of that formula, while the hit point figures are fixed numbers for an endurance of 6.
    EXPECT_EQ(GameUtils::ParseValue(Show(guard, "Guard"),
                                    "$CHARACTER.HP$/$CHARACTER.MAXHP$ $CHARACTER.HIGHHP$ $CHARACTER.LOWHP$ "
                                    "$CHARACTER.LEVEL$ $CHARACTER.EXP$ $CHARACTER.EXPLEVEL$"),
              fmt::format("20/33 26 6 1 0 {}", Game::CalcUpLevelXP(1, false)));
    EXPECT_EQ(Parse("[$CHARACTER.HP$$CHARACTER.LEVEL$$PLAYER.HP$]"), "[]");
}

// A player may name the character after a token, and a keyword may hold the token it is read under.
TEST_F(GameUtilsTest, ValueThatHoldsItsOwnTokenStopsExpanding)
{
    Keep("echo", "$echo$");
    // Each pass would double the number of tokens, 1, 2, 4, 8 and so on, so this value grows where
    // "$echo$" merely repeats.
    Keep("twice", "$twice$$twice$");
    // Neither of these two holds its own token; the loop only closes through the other one.
    Keep("ping", "[$pong$]");
    Keep("pong", "($ping$)");
    Game::World()->SetPlayerName("$PLAYER.NAME$ the Second");
    for (const char* text : {"Say $echo$", "Say $twice$", "Say $ping$", "Say $PLAYER.NAME$"}) {
        SCOPED_TRACE(text);
        // Where the expansion breaks off is left open. The test asks for a return with the leading
        // text intact, and for a warning.
        EXPECT_THAT(Parse(text), testing::StartsWith("Say "));
        EXPECT_THAT(TakeWarnings(), Contains(HasSubstr("does not stop expanding")));
    }
}

TEST_F(GameUtilsTest, MarkupBecomesColouredSpansWithTheirBrackets)
{
    // The tag f keeps its square brackets inside the coloured span, while b turns into plain bold
    // without them.
    EXPECT_EQ(GameUtils::ToStyleText("[f]Eel[/f] and [b]salt[/b]"),
              "<b><color=#bd250cff>[Eel]</color></b> and <b>salt</b>");
    EXPECT_EQ(GameUtils::ToStyleText("[d]a[/d][s]b[/s]"),
              "<b><color=#33840cff>[a]</color></b><b><color=#ffffffff>[b]</color></b>");

    // Setup reports a table that it cannot find as an error, so three empty ones are written
    // before the language changes. In Chinese the span comes without the bold tag.
    WriteContent("Localization/strings_zh.json", "{}");
    WriteContent("Localization/text_zh.json", "{}");
    WriteContent("Localization/text_override_zh.json", "{}");
    Localization::Setup("zh", true);
    EXPECT_EQ(GameUtils::ToStyleText("[h]Lighthouse[/h]"), "<color=#ffff00ff>[Lighthouse]</color>");
}

TEST_F(GameUtilsTest, NumbersInColour)
{
    // Zero stays plain. A gain carries a plus sign and the first colour, a loss the second colour.
    EXPECT_EQ(GameUtils::GetColorModifier(0, "00ff00ff", "ff0000ff"), "0");
    EXPECT_EQ(GameUtils::GetColorModifier(3, "00ff00ff", "ff0000ff"), "<color=#00ff00ff>+3</color>");
    EXPECT_EQ(GameUtils::GetColorModifier(-3, "00ff00ff", "ff0000ff"), "<color=#ff0000ff>-3</color>");
    EXPECT_EQ(GameUtils::GetColorValue(5, 5, "00ff00ff", "ff0000ff"), "5");
    // The value is compared with the second argument: 4 lies below 5 and takes the second colour,
    // while an equal value stays plain.
    EXPECT_EQ(GameUtils::GetColorValue(4, 5, "00ff00ff", "ff0000ff"), "<color=#ff0000ff>4</color>");
    EXPECT_EQ(GameUtils::GetColorInt(-12, "bd250cff"), "<color=#bd250cff>-12</color>");
    // 50 percent of -7 is -3.5, which is cut towards zero to -3.
    EXPECT_EQ(GameUtils::IntPercent(-7, 50), -3);
    // The alpha cc is dropped and the colour comes out opaque; hex 80 is 128 of 255. Text that is
    // no colour gives black.
    EXPECT_EQ(GameUtils::HexToColor("ff8000cc").ToHexRGBA(), engine::Color({1, 128 / 255.0f, 0, 1}).ToHexRGBA());
    EXPECT_EQ(GameUtils::HexToColor("zz").ToHexRGBA(), engine::Color::Black.ToHexRGBA());
}

TEST_F(GameUtilsTest, SceneQueriesFindTheUppermostComponents)
{
    const Ref<SceneObject> level = engine::Scene::Create("Level");
    engine::Scene::Create("Wreck", level)->AddComponent<EntityComponent>();
    const Ref<SceneObject> shed = engine::Scene::Create("Shed");
    const Ref<EntityComponent> door = engine::Scene::Create("Door", shed)->AddComponent<EntityComponent>();
    engine::Scene::Create("Latch", &door->GetSceneObject())->AddComponent<EntityComponent>();
    const Ref<ProxyComponent> hinge = engine::Scene::Create("Hinge", shed)->AddComponent<ProxyComponent>();
    hinge->SetLink(door);

    std::vector<std::string> names;
    // The list names objects whose whole subtree is skipped, so Wreck is missing. Latch is missing
    // because the search stops at Door above it, and Ferryman comes from the fixture.
    for (const Ref<EntityComponent>& found : GameUtils::FindAllComponentsInObjects<EntityComponent>({"Level"}))
        names.push_back(found->Name());
    EXPECT_THAT(names, ElementsAre("Ferryman", "Door"));
    // The proxy leads to the entity that it is linked to. The shed has neither an entity nor a
    // proxy of its own, and its children are not searched.
    EXPECT_EQ(GameUtils::GetEntityFromObject(&hinge->GetSceneObject()), door);
    EXPECT_EQ(GameUtils::GetEntityFromObject(shed.Get()), nullptr);
    EXPECT_EQ(GameUtils::FindHierarchicalSceneObject("Shed/Door"), &door->GetSceneObject());
}

TEST_F(GameUtilsTest, ChildrenAreDetachedAtOnceAndDestroyedWithTheFrame)
{
    const Ref<SceneObject> net = engine::Scene::Create("Net");
    const Ref<SceneObject> knot = engine::Scene::Create("Knot", net);
    engine::Scene::Create("Float", net);
    GameUtils::DestroyChildren(net->GetTransform());
    EXPECT_EQ(net->ChildCount(), 0);
    // The child has lost its parent but still exists, so references to it hold until the frame is
    // over.
    EXPECT_TRUE(knot);
    RunFrames();
    EXPECT_FALSE(knot);
}

} // namespace
} // namespace Zelk::test
