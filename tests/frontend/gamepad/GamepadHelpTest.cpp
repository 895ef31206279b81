/*
 * Checks the gamepad hints from the layout's lookup up to the row on screen. A layout maps a kind
 * of hint to a button and a text; GamepadHelp turns the kinds listed by a screen into glyphs and
 * labels under its panel, and GamepadHelpController reports what can be done with the item in the
 * selected cell. The row tests depend on the input type set by the fixture and on the game's flag
 * for showing help, and they step a frame after a change so that the row can follow it.
 */
#include "frontend/gamepad/GamepadHelp.h"
#include "combat/input/InputManager.h"
#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Label.h"
#include "foundation/prototypes/EntityProto.h"
#include "foundation/prototypes/Prototypes.h"
#include "frontend/gamepad/GamepadLayout.h"
#include "game/Game.h"
#include "hud/items/InventorySlot.h"
#include "rules/items/ItemProtos.h"
#include "rules/items/Weapon.h"
#include "support/GameTest.h"

namespace Zelk::test {

namespace {

using HelpType = GamepadLayout::HelpType;

TEST(GamepadLayoutBinds, AHintKindFindsItsFirstBindOrElseTheLayoutsFirst)
{
    GamepadLayout layout;
    EXPECT_EQ(layout.GetBind(HelpType::Back).locale, "") << "a layout without binds";
    layout.helpBinds = {{HelpType::Help, ConsoleButton::Back, "help"},
                        {HelpType::Back, ConsoleButton::B, "back"},
                        {HelpType::Back, ConsoleButton::Y, "second back"}};
    // Back has two binds and the earlier one wins. SwitchMap has none, so it falls back to the
    // first bind in the list, whatever its kind, which is "help" here.
    const struct {
        HelpType asked;
        std::string_view locale;
    } cases[] = {{HelpType::Back, "back"}, {HelpType::Help, "help"}, {HelpType::SwitchMap, "help"}};
    for (const auto& each : cases)
        EXPECT_EQ(layout.GetBind(each.asked).locale, each.locale) << engine::EnumName(each.asked);
    EXPECT_EQ(layout.GetSprite(ConsoleButton::DpadV), nullptr) << "a glyph the layout has no picture of";
}

class GamepadHints : public GameTest {
protected:
    // The input type is set before a screen is built, because the row is hidden for keyboard and
    // mouse.
    GamepadHints() { InputManager::SetInputType(InputType::Xbox); }

    Ref<SceneObject> ShowRow(std::string_view help)
    {
        // The help argument is pasted in as raw JSON, so it must be a complete array such as [].
        // The frame that follows lets the component fill its row, and the object returned is the
        // row's parent.
        const Ref<SceneObject> screen = Build(std::string(R"({"components": {"Canvas": {}}, "children": [
            {"name": "Hints", "components": {"GamepadHelp": {"_panel": "Row", "_help": )") +
                                              std::string(help) + R"(}},
             "children": [{"name": "Row"}]}]})");
        RunFrames(1);
        return screen->Find("Hints");
    }

    static std::vector<std::string> Texts(const SceneObject& row)
    {
        std::vector<std::string> texts;
        for (const Ref<SceneObject>& child : row.Children()) {
            // Glyphs carry no label and are skipped, which leaves the hint texts in the order of
            // the row's children.
            if (const Ref<engine::Label> label = child->GetComponent<engine::Label>())
                texts.push_back(label->Text());
        }
        return texts;
    }
};

TEST_F(GamepadHints, ARowWithoutHintsShowsTheHelpAloneCentredAndIsBuiltOnce)
{
    const Ref<SceneObject> hints = ShowRow("[]");
    SceneObject& row = *hints->Find("Row");
    ASSERT_EQ(row.ChildCount(), 2);
    EXPECT_EQ(row.Child(0).GetTransform().LocalPosition().x, GamepadHelp::Start);
    const float glyph = row.Child(0).GetComponent<engine::Image>()->NativeSize().x;
    const float text = row.Child(1).GetComponent<engine::Label>()->PreferredWidth();
    // A glyph of zero width would let the position checks below pass without testing its share.
    EXPECT_GT(glyph, 0);
    EXPECT_EQ(row.Child(1).GetTransform().LocalPosition().x, GamepadHelp::Start + glyph / 2 + GamepadHelp::TextGap);
    // The glyph is placed by its centre, so only half its width counts from Start: one 40 wide
    // would add 20. The row then moves left by half of its whole extent, which centres it.
    const float width = glyph / 2 + GamepadHelp::TextGap + text + GamepadHelp::BlockGap;
    EXPECT_FLOAT_EQ(row.GetTransform().LocalPosition().x, -(GamepadHelp::Start + width) / 2);
    EXPECT_EQ(Texts(row), std::vector<std::string>{"Hints"});

    // Two children are one glyph and one label. A second build on showing would make four, and a
    // rebuild by UpdateText must take the old pair out at once, as no frame passes before the
    // count.
    hints->SetActive(false);
    hints->SetActive(true);
    EXPECT_EQ(row.ChildCount(), 2) << "showing the screen again keeps its row";
    hints->GetComponent<GamepadHelp>()->UpdateText();
    EXPECT_EQ(row.ChildCount(), 2) << "a new language builds the row anew";
}

TEST_F(GamepadHints, HintsComeInTheScreensOrderAndShowOnlyWhileGamepadHelpIsOn)
{
    const Ref<SceneObject> hints = ShowRow(R"(["Select", "Back"])");
    SceneObject& row = *hints->Find("Row");
    // The help entry is not in the screen's list; it is added after the listed hints.
    EXPECT_EQ(Texts(row), (std::vector<std::string>{"Choose", "Back", "Hints"}));
    EXPECT_TRUE(row.ActiveSelf());

    engine::Input::Push(engine::ButtonChanged{engine::KeyCode::GamepadBack, true});
    RunFrames(1);
    engine::Input::Push(engine::ButtonChanged{engine::KeyCode::GamepadBack, false});
    RunFrames(1);
    EXPECT_FALSE(row.ActiveSelf()) << "Back hides the hints";
    EXPECT_FALSE(Game::World()->ConsoleHelpVisible());

    // Help is switched on again first, so that only the change of input device can be what hides
    // the row.
    Game::World()->SetConsoleHelpVisible(true);
    InputManager::SetInputType(InputType::KeyMouse);
    RunFrames(1);
    EXPECT_FALSE(row.ActiveSelf()) << "keyboard and mouse have no gamepad hints";
}

TEST_F(GamepadHints, TheSelectedCellTellsWhetherItsItemIsUsedOrUnloaded)
{
    using ItemMode = GamepadHelpController::ItemMode;
    const auto make = [](std::string_view folder, std::string_view name) {
        return LoadPrototype<EntityProto>(folder, name)->CreateEntity().As<Item>();
    };
    const Ref<SceneObject> cell = Build(R"({"name": "Cell", "template": "UI/HUD/Items/SlotRow"})");
    auto& slot = *cell->GetComponent<InventorySlot>();
    EXPECT_EQ(GamepadHelpController::GetSelectedItemMode(), ItemMode::None) << "no cell chosen yet";

    const Shared<Weapon> rifle = make("Entities/Weapon/", "HuntingRifle").As<Weapon>();
    const Shared<Item> rounds = make("Entities/Ammo/", "Round762");
    // Use comes from a consumable and Unload from a weapon with rounds in it. The same rifle
    // appears twice, so only its load can explain the different results, and the knife shows that
    // being a weapon is not enough.
    const struct {
        Shared<Item> item;
        int loaded;
        ItemMode mode;
    } cases[] = {
        {make("Entities/Consumable/", "DriedFish"), 0, ItemMode::Use},
        {make("Entities/Weapon/", "ReedKnife"), 0, ItemMode::None},
        {rifle, 0, ItemMode::None},
        {rifle, 3, ItemMode::Unload},
    };
    for (const auto& each : cases) {
        // A new rifle comes loaded; the first case empties it.
        rifle->Ammo = each.loaded > 0 ? rounds.As<Ammo>() : nullptr;
        rounds->SetCount(each.loaded);
        slot.SetItem(each.item);
        // The mode is read from the selected cell, so the rifle's load and the cell's item are set
        // before the selection.
        slot.Select();
        EXPECT_EQ(GamepadHelpController::GetSelectedItemMode(), each.mode)
            << each.item->Prototype()->ResourcePath() << " with " << each.loaded;
    }
    // The last case left the cell on Unload, so None can only come from hiding it.
    cell->SetActive(false);
    EXPECT_EQ(GamepadHelpController::GetSelectedItemMode(), ItemMode::None) << "a cell that does not show";
}

} // namespace

} // namespace Zelk::test
