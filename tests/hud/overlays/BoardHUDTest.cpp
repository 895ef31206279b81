/*
 * Checks the texts and the end-turn button of BoardHUD and the action point lights of
 * CentralPanelHUD against small scenes built from JSON. The board tests change the player's data
 * or battle state first and then call Invalidate, after which labels and button are read at once.
 * The static helpers CostText and ModeText are also called directly, without a board. The panel
 * test sets points and battle state and runs frames instead, since the panel picks up changes as
 * frames pass. Both fixtures derive from PanelsTest, which supplies the shared player data and the
 * battle switch.
 */
#include "hud/overlays/BoardHUD.h"
#include "combat/battle/Battle.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Label.h"
#include "foundation/prototypes/Prototypes.h"
#include "foundation/text/Localization.h"
#include "hud/overlays/CentralPanelHUD.h"
#include "hud/overlays/PanelsTest.h"
#include "rules/items/Weapon.h"
#include "rules/items/WeaponProto.h"

namespace Zelk::test {

namespace {

class BoardHUDTest : public PanelsTest {
protected:
    /// A weapon of a new prototype, whose single mode is of `single` kind.
    static Shared<Weapon> MakeWeapon(WeaponType kind, WeaponProto::ModeType single, int capacity, bool stack)
    {
        const auto proto = MakeShared<WeaponProto>();
        proto->weaponType = kind;
        proto->Single.ModeType = single;
        proto->Single.AP = 4;
        // Capacity and stacking decide the ammunition text later: capacity 12 with a count of 3
        // loaded reads "3/12", a stack of 5 reads "x5", and a weapon with neither shows the
        // infinity sign.
        proto->AmmoCapacity = capacity;
        proto->Stack = stack;
        return proto->CreateEntity().As<Weapon>();
    }

    /// The board's three texts after a refresh with `item` in the active hand.
    std::array<std::string, 3> Shown(const Shared<Item>& item)
    {
        // Invalidate takes no item and finds it through the player's data, so slot and index must
        // be set before the refresh. A new board is built on each call, so no text can linger from
        // the item shown before.
        Data().MainItem[0] = item;
        Data().MainItemIndex = 0;
        // The strings in the BoardHUD component name the children whose labels it fills, so a
        // renamed child has to be renamed there and in the Find calls below as well.
        const Ref<SceneObject> board = Build(R"({"name": "Board", "components": {"BoardHUD": {"APCost": "Cost",
            "Ammo": "Ammo", "WeaponMode": "Mode"}}, "children": [{"name": "Cost", "components": {"Label": {}}},
            {"name": "Ammo", "components": {"Label": {}}}, {"name": "Mode", "components": {"Label": {}}}]})");
        board->GetComponent<BoardHUD>()->Invalidate();
        auto text = [&](std::string_view name) { return board->Find(name)->GetComponent<engine::Label>()->Text(); };
        return {text("Cost"), text("Ammo"), text("Mode")};
    }
};

TEST_F(BoardHUDTest, TheHandShowsCostAmmunitionAndModeOfWhatItHolds)
{
    using Mode = WeaponProto::ModeType;
    const Shared<Weapon> pistol = MakeWeapon(WeaponType::Pistol, Mode::Burst, 12, false);
    // MakeWeapon sets just the capacity, so the loaded ammunition is attached by hand; its count
    // is the first number of "3/12".
    pistol->Ammo = MakeShared<Ammo>();
    pistol->Ammo->SetCount(3);
    const Shared<Weapon> knives = MakeWeapon(WeaponType::Throw, Mode::Throw, 0, true);
    knives->SetCount(5);
    const Shared<Item> food =
        LoadPrototype<EntityProto>("Entities/Consumable/", "DriedFish")->CreateEntity().As<Item>();
    const Shared<Item> counter =
        LoadPrototype<EntityProto>("Entities/Item/", "GeigerCounter")->CreateEntity().As<Item>();

    // The table takes its costs from the HUD's own formatter, so it could not notice a broken
    // format by itself. The last expectation of this test ties that format to a literal.
    const std::string cost4 = BoardHUD::CostText(4);
    const struct {
        const char* what;
        Shared<Item> item;
        std::array<std::string, 3> shown;
    } cases[] = {
        {"a pistol that fires short bursts", pistol, {cost4, "3/12", Localization::Localize("boardhud.shortburst")}},
        {"a knife that stabs, without a magazine",
         MakeWeapon(WeaponType::MeleeWeapon, Mode::Stab, 0, false),
         {cost4, "\u221E", Localization::Localize("boardhud.stab")}},
        {"throwing knives", knives, {cost4, "x5", Localization::Localize("boardhud.throw")}},
        {"food",
         food,
         {BoardHUD::CostText(BoardHUD::CONSUMABLE_AP_COST), "x1", Localization::Localize("boardhud.use")}},
        {"a counter", counter, {"", "x1", ""}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Shown(c.item), c.shown) << c.what;
    EXPECT_EQ(cost4, Localization::Localize("boardhud.ap") + " <b>4</b>");
}

TEST_F(BoardHUDTest, TheModeTextFollowsTheShotModeAndKeepsItsTextForNone)
{
    using Mode = WeaponProto::ModeType;
    // The two weapons differ in their single mode, Shot against Swing, and that matters in two
    // rows. Single reads "boardhud.single" for the rifle but "boardhud.swing" for the club, and
    // Burst reads "boardhud.burst" against "boardhud.shot". Aimed, Reload and Jam read alike for
    // both.
    const Shared<Weapon> rifle = MakeWeapon(WeaponType::Pistol, Mode::Shot, 12, false);
    const Shared<Weapon> club = MakeWeapon(WeaponType::MeleeWeapon, Mode::Swing, 0, false);
    Data().MainItem[0] = rifle;
    const struct {
        ShotMode mode;
        std::string rifle;
        std::string club;
    } cases[] = {
        {ShotMode::Single, "boardhud.single", "boardhud.swing"},
        {ShotMode::Aimed, "boardhud.aimed", "boardhud.aimed"},
        {ShotMode::Burst, "boardhud.burst", "boardhud.shot"},
        {ShotMode::Reload, "boardhud.reload", "boardhud.reload"},
        {ShotMode::Jam, "boardhud.jam", "boardhud.jam"},
    };
    for (const auto& c : cases) {
        rifle->shotMode = c.mode;
        EXPECT_EQ(BoardHUD::ModeText(Data(), *rifle, "before"), Localization::Localize(c.rifle)) << c.rifle;
        // ModeText receives the player's data next to the weapon, so the club goes into the hand
        // before it is asked about, and the rifle returns for the next row.
        Data().MainItem[0] = club;
        club->shotMode = c.mode;
        EXPECT_EQ(BoardHUD::ModeText(Data(), *club, "before"), Localization::Localize(c.club)) << c.club;
        Data().MainItem[0] = rifle;
    }
    // This value matches no row of the table and has no text of its own, so the third argument
    // comes back unchanged.
    rifle->shotMode = static_cast<ShotMode>(9);
    EXPECT_EQ(BoardHUD::ModeText(Data(), *rifle, "before"), "before");
}

TEST_F(BoardHUDTest, TheEndTurnButtonIsPressableOnlyInThePlayersOwnTurn)
{
    // The button starts inactive, so seeing it active later proves that the refresh switched it
    // on.
    const Ref<SceneObject> board = Build(R"({"name": "Board", "components": {"BoardHUD": {"skipTurnButton": "End"}},
        "children": [{"name": "End", "active": false, "components": {"Button": {}}}]})");
    BoardHUD& hud = *board->GetComponent<BoardHUD>();
    const engine::Button& button = *board->Find("End")->GetComponent<engine::Button>();
    Battle& battle = Game::World()->battle();

    SetInBattle(true);
    hud.Invalidate();
    EXPECT_TRUE(button.GetSceneObject().ActiveSelf()) << "shown in battle";
    EXPECT_FALSE(button.Interactable()) << "the turn is another's";

    // The flag set by hand is taken back first, so that ToBattle brings the player in through the
    // battle itself. The assertion stops the test if that gave no turn, since the last expectation
    // would then say nothing about the button.
    SetInBattle(false);
    battle.ToBattle(*player, false);
    ASSERT_TRUE(battle.IsOwnTurn(*player));
    hud.Invalidate();
    EXPECT_TRUE(button.Interactable()) << "the player's own turn";
}

class CentralPanelTest : public PanelsTest {
protected:
    CentralPanelTest()
    {
        panel = Build(R"({"name": "Panel", "components": {"CentralPanelHUD": {"APLabel": "AP", "_APView": "Lights"}},
            "children": [{"name": "AP", "components": {"Label": {}}}, {"name": "Lights", "children": [
            {"components": {"Image": {}}}, {"components": {"Image": {}}}, {"components": {"Image": {}}},
            {"components": {"Image": {}}}, {"components": {"Image": {}}}, {"components": {"Image": {}}},
            {"components": {"Image": {}}, "active": false}, {"components": {"Image": {}}, "active": false}]}]})");
        // Without IncludeInactive the two lights built inactive would be left out, and the lists
        // of eight alphas in the test would not match.
        lights = panel->Find("Lights")->GetComponentsInChildren<engine::Image>(engine::Search::IncludeInactive);
    }

    std::vector<float> Alphas() const
    {
        std::vector<float> alphas;
        alphas.reserve(lights.size());
        for (const Ref<engine::Image>& light : lights)
            alphas.push_back(light->GetColor().a);
        return alphas;
    }

    std::string APText() const { return panel->Find("AP")->GetComponent<engine::Label>()->Text(); }

    Ref<SceneObject> panel;
    std::vector<Ref<engine::Image>> lights;
};

TEST_F(CentralPanelTest, LightsShowThePointsAndThoseHeldBack)
{
    Data().SetAP(5);
    control->LockAP = 2;
    RunFrames();
    EXPECT_EQ(APText(), "") << "the points show only in battle";

    SetInBattle(true);
    RunFrames();
    EXPECT_EQ(lights.size(), 8u) << "inactive lights are collected too";
    // Of 5 points 2 are held back, so 5 - 2 = 3 lights are full. The other three active lights
    // read 0.75, and the two built inactive read 0. The label still counts all 5 points.
    EXPECT_THAT(Alphas(), testing::ElementsAre(1, 1, 1, 0.75f, 0.75f, 0.75f, 0, 0));
    EXPECT_EQ(APText(), "AP: <b>5</b>");

    // With nothing held back 5 - 0 = 5 lights are full, which leaves one active light at 0.75.
    control->LockAP = 0;
    RunFrames();
    EXPECT_THAT(Alphas(), testing::ElementsAre(1, 1, 1, 1, 1, 0.75f, 0, 0)) << "a screen that gave its points back";
}

} // namespace

} // namespace Zelk::test
