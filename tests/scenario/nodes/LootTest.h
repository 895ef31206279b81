/*
 * Sets up a small world for tests that move items: a player registered with the game, other
 * people, and stores and chests with inventories. Each object gets its entity on creation, because
 * Pockets and Contents reach the inventory through it. Tests fill inventories with Make and
 * compare them as text with List or as a total with Units.
 */
#pragma once

#include "combat/control/PlayerControl.h"
#include "engine/scene/Scene.h"
#include "foundation/prototypes/EntityProto.h"
#include "foundation/prototypes/Prototypes.h"
#include "game/Game.h"
#include "hud/barter/BarterHUD.h"
#include "hud/hub/PlayerHUD.h"
#include "rules/containers/DoorComponent.h"
#include "rules/containers/Locker.h"
#include "rules/interactive/InteractiveComponent.h"
#include "rules/inventory/Inventory.h"
#include "rules/items/Item.h"
#include "rules/items/ItemProtos.h"
#include "scenario/nodes/NodeTest.h"
#include "scene/character/CharacterComponent.h"
#include "support/Characters.h"

#include <fmt/format.h>

namespace Zelk::test {

/// A player, people with pockets, and stores to put things into, in a game that pays in "Money".
class LootTest : public NodeTest {
protected:
    LootTest()
    {
        // Frames run before and after the player is made, so the controller is fetched only once
        // the new character has been through a frame.
        RunFrames(1);
        player = Person("Hero", Character::CharacterCaps::Player);
        RunFrames(1);
        Game::World()->SetPlayer(player->GetController().As<PlayerControl>());
        Game::World()->m_MoneyProto = ItemProtoRef("Entities/Item/Money");
    }

    Ref<CharacterComponent> Person(std::string_view name,
                                   Character::CharacterCaps caps = Character::CharacterCaps::None)
    {
        const Ref<SceneObject> object = Build(fmt::format(
            R"({{"name": "{}", "components": {{"CharacterComponent": {{}}, "CapsuleCollider": {{}}}}}})", name));
        Ref<CharacterComponent> person = object->GetComponent<CharacterComponent>();
        // The JSON gives the object only its components; the character, and with it the inventory,
        // comes from this entity.
        person->SetEntity(MakeCharacter(caps));
        return person;
    }

    /// A scripted object of the level with a store of its own.
    Ref<InteractiveComponent> Store(const std::string& name)
    {
        // The prototype is written just before it is loaded, so a test needs no such file of its
        // own. Chest, in contrast, relies on a "Crate" that is already there.
        WriteContent("Entities/Interactive/Store.asset.json", R"({"class": "InteractiveProto"})");
        Ref<InteractiveComponent> store = engine::Scene::Create(name)->AddComponent<InteractiveComponent>();
        store->SetEntity(LoadPrototype<EntityProto>("Entities/Interactive/", "Store")->CreateEntity());
        return store;
    }

    Ref<ChestComponent> Chest(const std::string& name)
    {
        Ref<ChestComponent> chest = engine::Scene::Create(name)->AddComponent<ChestComponent>();
        chest->SetEntity(LoadPrototype<EntityProto>("Entities/Chest/", "Crate")->CreateEntity());
        return chest;
    }

    static Inventory& Pockets(const Ref<CharacterComponent>& person) { return person->GetCharacter()->GetInventory(); }
    static Inventory& Contents(const Ref<InteractiveComponent>& store) { return store->interactive()->Inventory(); }
    static Inventory& Contents(const Ref<ChestComponent>& chest) { return chest->chest()->Inventory(); }

    /// A stack of the prototype, by its name and class, as "Item Twine 2".
    static Shared<Item> Make(std::string_view kind, std::string_view proto, int count = 1)
    {
        Shared<Item> item =
            Entity::LoadFromString(fmt::format(R"({{"class": "{}", "proto": "{}"}})", kind, proto)).As<Item>();
        // The JSON carries only class and prototype, so the count has to be set on the finished
        // item.
        item->SetCount(count);
        return item;
    }

    static Shared<Item> Make(std::string_view proto, int count = 1) { return Make("Item", proto, count); }

    /// The entries as "Twine 2, Money 50".
    static std::string List(const Inventory& inventory)
    {
        // Stacks are listed one by one in inventory order and not merged: two separate stacks of
        // Twine give two entries.
        std::string text;
        for (const Shared<Item>& item : inventory.GetItems())
            text += fmt::format("{}{} {}", text.empty() ? "" : ", ", item->Prototype()->Name(), item->Count());
        return text;
    }

    /// Closes the trade screen when a node opened it, and lets the scripts that waited for it go on.
    void CloseTradeScreen()
    {
        // Without a HUD, or with the screen not shown, this returns quietly, so a test may call it
        // whether or not a node opened a trade.
        const Ref<PlayerHUD> hud = Game::WorldHUD();
        const Ref<BarterHUD> barter = hud ? hud->Barter() : nullptr;
        if (!barter || !barter->IsShown())
            return;
        // An empty trail proves that nothing after the trade has run yet. Being an EXPECT, a
        // failure here still lets the screen close.
        EXPECT_EQ(trail, "") << "the script waits while the screen is open";
        barter->Close();
        Pass();
    }

    static int Units(const Inventory& inventory)
    {
        // Counts are summed over all stacks whatever the item: "Twine 2, Money 50" makes 52.
        int units = 0;
        for (const Shared<Item>& item : inventory.GetItems())
            units += item->Count();
        return units;
    }

    Ref<CharacterComponent> player;
};

} // namespace Zelk::test
