#include "scenario/nodes/trade/TradeNodes.h"

#include "combat/control/PlayerControl.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "foundation/entities/ClassCreator.h"
#include "foundation/entities/Entity.h"
#include "game/Game.h"
#include "game/vehicle/VehicleData.h"
#include "hud/barter/BarterHUD.h"
#include "hud/hub/PlayerHUD.h"
#include "hud/overlays/ContextMenuHUD.h"
#include "rules/character/Character.h"
#include "rules/containers/DoorComponent.h"
#include "rules/containers/Locker.h"
#include "rules/interactive/InteractiveComponent.h"
#include "rules/inventory/Inventory.h"
#include "rules/results/CharacterResults.h"
#include "scenario/runtime/StateNode.h"
#include "scene/character/CharacterComponent.h"

#include <string>

namespace Zelk {

namespace {

constexpr std::string_view VehicleName = "$VEHICLE$";
constexpr std::string_view DiscountKey = "BARTER.DISCOUNT";
constexpr std::string_view LootedKey = "__LOOTED";
constexpr int PerkDiscount = 10;

using MenuType = ContextMenuHUD::MenuType;

Ref<BarterHUD> TradeScreen()
{
    const Ref<PlayerHUD> hud = Game::WorldHUD();
    return hud ? hud->Barter() : nullptr;
}

bool TradeScreenShown()
{
    const Ref<BarterHUD> barter = TradeScreen();
    return barter && barter->IsShown();
}

/// A node that stays in the runner while the trade screen is open, and goes on with all its children once it is
/// not: also at once, when it never opened.
class WhileTradeScreenNode : public StateNode {
protected:
    void OnUpdate() override
    {
        if (!TradeScreenShown())
            DoneAll(false);
    }
};

class BarterBeginNode final : public WhileTradeScreenNode {
    void Start() override
    {
        if (const Ref<BarterHUD> barter = TradeScreen())
            barter->Show(true);
        Wait();
    }
};

/// Remembers the discount on the owner for later talks, and gives it to the trade being set up.
class BarterDiscountNode final : public StateNode {
public:
    void DescribeKeys(NodeKeys& keys) override
    {
        StateNode::DescribeKeys(keys);
        keys.WhenPresent("discount", discount);
    }

private:
    void Start() override
    {
        RequireEntity(sceneObject)->AddKeyValue(DiscountKey, std::to_string(discount));
        const Ref<CharacterComponent> player = Game::PlayerCharacter();
        const int bonus = player && player->HasPerk(Perk::SP_BarterDiscount) ? PerkDiscount : 0;
        if (const Ref<BarterHUD> barter = TradeScreen())
            barter->SetDiscount(discount + bonus);
    }

    int discount = 0;
};

Inventory& RequireVehicleTrunk()
{
    const Ref<Game>& game = Game::World();
    VehicleData* vehicle = game ? game->Vehicle() : nullptr;
    if (!vehicle)
        throw std::runtime_error("there is no vehicle");
    return vehicle->Inventory();
}

/// A trade between the player and a chest or the vehicle's trunk; a barter-begin node after it opens the screen.
class BarterPrepareCustomNode final : public StateNode {
public:
    void DescribeKeys(NodeKeys& keys) override
    {
        StateNode::DescribeKeys(keys);
        keys.WhenPresent("inventoryObject", inventoryObject);
    }

private:
    void Start() override
    {
        const Shared<Character> player =
            Require(Require(Game::PlayerCharacter(), "player")->GetCharacter(), "player's character record");
        BarterHUD::BarterContext context;
        context.leftInventory = &player->GetInventory();
        context.rightInventory = OtherSide();
        context.teamMate = false;
        context.maxWeight = 0;
        if (const Ref<BarterHUD> barter = TradeScreen())
            barter->Prepare(context);
    }

    /// A named object that is no chest trades with nobody.
    Inventory* OtherSide() const
    {
        if (inventoryObject == VehicleName)
            return &RequireVehicleTrunk();
        const Ref<SceneObject> object = engine::Scene::Find(inventoryObject);
        if (!object) {
            Log::Warning("{}: there is no object \"{}\" to trade with", Whereabouts(), inventoryObject);
            return nullptr;
        }
        const Ref<ChestComponent> chest = object->GetComponent<ChestComponent>();
        const Shared<Chest> state = chest ? chest->chest() : nullptr;
        return state ? &state->Inventory() : nullptr;
    }

    std::string inventoryObject;
};

/// The entry of an interaction graph, which forks into the gates below.
class InteractiveBeginNode final : public StateNode {};

/// What the player chose for the object last; None before any choice, and without a player.
MenuType InteractiveChoice()
{
    const Ref<Game>& game = Game::World();
    const Ref<PlayerControl> player = game ? game->Player() : nullptr;
    return player ? player->m_InteractiveType : MenuType::None;
}

/// Lets its branch go on only for that choice.
template<MenuType Choice>
class InteractiveGateNode : public StateNode {
    void Start() override
    {
        if (InteractiveChoice() == Choice)
            DoneAll(false);
        else
            Cancel();
    }
};

class InteractiveUseNode final : public InteractiveGateNode<MenuType::Use> {};
class InteractiveInfoNode final : public InteractiveGateNode<MenuType::Info> {};
class InteractiveRepairNode final : public InteractiveGateNode<MenuType::Repair> {};
class InteractiveNoneNode final : public InteractiveGateNode<MenuType::None> {};

class InteractiveScienceNode final : public StateNode {
    void Start() override { DoneAll(false); }
};

/// Opens the owner's store, or the vehicle's trunk, as a loot screen, and waits while it is open.
class InteractiveShowPocketNode final : public WhileTradeScreenNode {
public:
    void DescribeKeys(NodeKeys& keys) override
    {
        WhileTradeScreenNode::DescribeKeys(keys);
        keys.WhenPresent("customObject", customObject);
    }

private:
    void Start() override
    {
        const Ref<CharacterComponent> player = Require(Game::PlayerCharacter(), "player");
        Inventory& store = customObject == VehicleName ? Trunk() : OwnStore(*player);
        if (const Ref<PlayerHUD> hud = Game::WorldHUD())
            hud->ShowPocket(*player, store, false, "", nullptr, nullptr);
        Wait();
    }

    static Inventory& Trunk()
    {
        Inventory& trunk = RequireVehicleTrunk();
        trunk.OwnerName.clear();
        return trunk;
    }

    /// The first showing counts what lies in it among the player's finds.
    Inventory& OwnStore(const CharacterComponent& player) const
    {
        const Ref<InteractiveComponent> object = RequireComponent<InteractiveComponent>(sceneObject);
        const Shared<Interactive> state = Require(object->interactive(), "interactive entity");
        Inventory& store = state->Inventory();
        store.OwnerName = sceneObject->Name();
        if (!state->HasKey(LootedKey)) {
            state->AddKey(LootedKey);
            if (const Shared<Character> finder = player.GetCharacter())
                finder->results().CheckMoney(store);
        }
        return store;
    }

    std::string customObject;
};

} // namespace

void RegisterTradeNodes()
{
    ClassCreator::Register<BarterBeginNode, BarterDiscountNode, BarterPrepareCustomNode, InteractiveBeginNode,
                           InteractiveUseNode, InteractiveInfoNode, InteractiveRepairNode, InteractiveNoneNode,
                           InteractiveScienceNode, InteractiveShowPocketNode>();
}

} // namespace Zelk
