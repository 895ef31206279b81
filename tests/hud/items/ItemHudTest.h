/*
 * Serves as the shared base for tests of dialogs that open over the HUD. Its constructor builds
 * the object tree, runs a frame, hands the hub to the world and makes Game the bottom of the
 * canvas stack, in that order. A test then opens dialogs through the hub, finds their widgets by
 * path and reads the stack and the blur through the small accessors.
 */
#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "foundation/prototypes/EntityProto.h"
#include "foundation/prototypes/Prototypes.h"
#include "game/Game.h"
#include "hud/hub/PlayerHUD.h"
#include "rules/items/Item.h"
#include "support/GameTest.h"

#include <string>

namespace Zelk::test {

/// The hub with the game's own item dialogs and note reader on its UI canvas, a blur, and stand-in inventory and
/// barter screens that a dialog can be asked over.
class ItemHudTest : public GameTest {
protected:
    using Kind = UI::Utils::CanvasesSwitcher::CanvasKind;

    ItemHudTest()
    {
        // The strings in the PlayerHUD part are paths to children declared further down in the
        // same text, and a single dot means the object itself. A child that is renamed must be
        // renamed in both places.
        hud = Build(R"({"name": "HUD", "components": {
            "CanvasesSwitcher": { "_canvases": [
              { "kind": "Game", "canvases": ["Game"] }, { "kind": "UI", "canvases": ["UI"] } ] },
            "PlayerHUD": { "_canvasesSwitcher": ".", "_blurImage": "UI/Blur", "Inventory": "UI/Inventory",
              "Barter": "UI/Barter",
              "moveItem": "UI/MoveItem", "pinMenu": "UI/PinMenu", "m_BombTimer": "UI/BombTimer",
              "m_MsgBox": "UI/MsgBox", "m_Memo": "UI/Memo" } },
          "children": [
            { "name": "Game", "components": { "Canvas": {} } },
            { "name": "UI", "components": { "Canvas": { "enabled": false }, "CanvasScaler": {} }, "children": [
              { "name": "Blur", "components": { "RawImage": { "enabled": false } } },
              { "name": "Inventory", "active": false,
                "components": { "InventoryHUD": { "_avatarHighlightImage": "Avatar:Image" } },
                "children": [ { "name": "Avatar", "components": { "Image": { "enabled": false } } } ] },
              { "name": "Barter", "active": false, "components": { "BarterHUD": {} } },
              { "name": "MoveItem", "template": "UI/HUD/Items/MoveItem" },
              { "name": "PinMenu", "template": "UI/HUD/Items/PinMenu" },
              { "name": "BombTimer", "template": "UI/HUD/Items/BombTimer" },
              { "name": "MsgBox", "template": "UI/HUD/Items/MsgBox" },
              { "name": "Memo", "template": "UI/HUD/Items/Memo" } ] } ]})")
                  ->GetComponent<PlayerHUD>();
        RunFrames(1);
        Game::World()->SetHUD(hud);
        // With Game at the bottom, Top() returns to it once each pushed entry is popped, which is
        // how tests prove that a dialog cleaned up.
        Stack().SetBottom(Kind::Game);
    }

    UI::Utils::CanvasesStackedSwitcher& Stack() const { return hud->GetCanvasesStackedSwitcher(); }
    bool Blurred() const { return hud->_blurImage->Enabled(); }

    // The path starts at the hub's object and must lead to a child that has a T, since the result
    // is dereferenced unchecked.
    template<class T>
    T& Find(std::string_view path) const
    {
        return *hud->GetSceneObject().Find(path)->GetComponent<T>();
    }

    // Here the folder is the whole path with its closing slash, such as "Entities/Item/".
    static Shared<Item> MakeStack(std::string_view folder, std::string_view name, int count)
    {
        Shared<Item> item = LoadPrototype<EntityProto>(folder, name)->CreateEntity().As<Item>();
        item->SetCount(count);
        return item;
    }

    Ref<PlayerHUD> hud;
};

} // namespace Zelk::test
