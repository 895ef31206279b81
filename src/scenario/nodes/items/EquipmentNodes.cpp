/*
 * Supplies the scenario nodes that change or test what a character holds and wears, and one that
 * dresses a display figure. A node takes its settings in DescribeKeys and later acts in Start, or
 * answers yes or no in Test. Nodes built on CharacterNode work on the object they are told to
 * find, while those built on PlayerTestNode look straight at the player's character. The nodes
 * that set an item write the slot in the Character record and then invalidate the matching part of
 * its CharacterComponent, so record and scene stay in step. The display figure takes no
 * CharacterComponent: it is built from item templates under named links.
 */
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "foundation/entities/ClassCreator.h"
#include "foundation/entities/EntityComponent.h"
#include "foundation/text/GameUtils.h"
#include "game/Game.h"
#include "rules/character/Character.h"
#include "rules/containers/Locker.h"
#include "rules/interactive/InteractiveComponent.h"
#include "rules/inventory/Inventory.h"
#include "rules/items/ItemProtos.h"
#include "rules/items/Uniform.h"
#include "rules/items/Weapon.h"
#include "rules/items/WeaponProto.h"
#include "scenario/nodes/items/ItemNodes.h"
#include "scenario/runtime/FindObjectNode.h"
#include "scene/body/GenderLink.h"
#include "scene/character/CharacterComponent.h"

namespace Zelk {

namespace {

constexpr std::string_view ClothesKey = "__CLOTHES";

// The node keeps its own item and hands out a clone, so running the node twice, or on two
// characters, never puts one Item object into two slots. An empty key gives null, which the
// setting nodes use to clear a slot.
Shared<Item> FreshCopy(const ItemKey& key)
{
    return key.item ? key.item->Clone().As<Item>() : nullptr;
}

/// A test of what the player's character holds or wears.
class PlayerTestNode : public YesNoNode<> {
protected:
    // Hands back a reference to the live record, not a copy. The player's component is passed
    // through Require before it is followed, so the tests below do no null check of their own.
    static Character& PlayersCharacter()
    {
        return *Require(Game::PlayerCharacter(), "player's character")->GetCharacter();
    }
};

/// The character named by "objectName".
class CharacterNode : public FindObjectNode {
protected:
    Ref<CharacterComponent> RequireCharacter() const { return RequireTarget<CharacterComponent>(); }
};

/// Puts a copy of the node's item into a slot; what the slot held goes nowhere.
class CharacterSetItemNode final : public CharacterNode {
public:
    NESTED_NAMED_ENUM(ModeType, Hand, Cap, Armor, Mask);

    void DescribeKeys(NodeKeys& keys) override
    {
        CharacterNode::DescribeKeys(keys);
        _item.Describe(keys);
        keys.WhenPresent("modeType", modeType);
    }

private:
    void Start() override
    {
        const Ref<CharacterComponent> character = RequireCharacter();
        Character& record = *character->GetCharacter();
        const Shared<Item> item = FreshCopy(_item);
        // In each case the record is written first and the component invalidated second; the other
        // way round the component could redraw from the old item. A new mode needs both steps.
        switch (modeType) {
        case ModeType::Hand:
            // MainItemIndex picks the active hand, so the item lands in whichever of the slots is
            // in use when the node runs.
            record.MainItem[record.MainItemIndex] = item;
            character->InvalidateWeapon(false);
            break;
        case ModeType::Cap:
            record.Cap = item.As<Uniform>();
            character->InvalidateCap();
            break;
        case ModeType::Armor:
            record.Armor = item.As<Uniform>();
            character->InvalidateArmor();
            break;
        case ModeType::Mask:
            record.Mask = item.As<Uniform>();
            character->InvalidateMask();
            break;
        }
    }

    ItemKey _item;
    ModeType modeType = ModeType::Hand;
};

// Does what CharacterSetItemNode does in Hand mode, but has no "modeType" key. A node without an
// item empties the active hand.
class HandSetItemNode final : public CharacterNode {
public:
    void DescribeKeys(NodeKeys& keys) override
    {
        CharacterNode::DescribeKeys(keys);
        _item.Describe(keys);
    }

private:
    void Start() override
    {
        const Ref<CharacterComponent> character = RequireCharacter();
        Character& record = *character->GetCharacter();
        record.MainItem[record.MainItemIndex] = FreshCopy(_item);
        character->InvalidateWeapon(false);
    }

    ItemKey _item;
};

class CharacterRegimentEquipNode final : public CharacterNode {
public:
    void DescribeKeys(NodeKeys& keys) override
    {
        CharacterNode::DescribeKeys(keys);
        keys.WhenPresent("armor", armor)
            .WhenPresent("weapon", weapon)
            .WhenPresent("cap", cap)
            .WhenPresent("backpack", backpack)
            .WhenPresent("head_mask", head_mask)
            .WhenPresent("shield", shield);
    }

private:
    void Start() override
    {
        // GetObject is used here in place of RequireCharacter, so that a missing object, or one
        // without a CharacterComponent, leads to the note below and not to a failed requirement.
        const Ref<SceneObject> object = GetObject();
        const Ref<CharacterComponent> character = object ? object->GetComponent<CharacterComponent>() : nullptr;
        if (!character) {
            // Nobody to equip: a note, and the graph goes on.
            Log::Info("Error");
            return;
        }
        // Six flags of the same type go by position. Swapping two of them would still compile, so
        // keep this order in line with RegimentEquip when adding or moving one.
        character->RegimentEquip(armor, weapon, cap, backpack, head_mask, shield);
    }

    bool armor = true;
    bool weapon = true;
    bool cap = true;
    bool backpack = true;
    bool head_mask = true;
    bool shield = true;
};

// MainItem and SecondItem mean the fixed slots 0 and 1, whichever hand is active. With a rifle in
// slot 1 and slot 0 empty, MainItem answers no and SecondItem yes, even while slot 1 is the one in
// use.
class CharacterHasEquipTypeNode final : public YesNoNode<CharacterNode> {
public:
    NESTED_NAMED_ENUM(EquipType, Backpack, CapItem, ArmorItem, MaskItem, MainItem, SecondItem);

    void DescribeKeys(NodeKeys& keys) override
    {
        CharacterNode::DescribeKeys(keys);
        keys.WhenPresent("equipType", equipType);
    }

private:
    bool Test() override
    {
        const Character& record = *RequireCharacter()->GetCharacter();
        switch (equipType) {
        case EquipType::Backpack:
            return record.Rucksack != nullptr;
        case EquipType::CapItem:
            return record.Cap != nullptr;
        case EquipType::ArmorItem:
            return record.Armor != nullptr;
        case EquipType::MaskItem:
            return record.Mask != nullptr;
        case EquipType::MainItem:
            return record.MainItem[0] != nullptr;
        case EquipType::SecondItem:
            return record.MainItem[1] != nullptr;
        }
        // Reached only when equipType holds a value outside the enumeration; the cases above
        // return for each named one.
        return false;
    }

    EquipType equipType = EquipType::Backpack;
};

// Has two levels of strictness. Without "readyToFire" a weapon prototype that is not the unarmed
// one is enough; with it the weapon must also be shootable and pass the component's own check.
class CharacterHandHasWeaponNode final : public YesNoNode<CharacterNode> {
public:
    void DescribeKeys(NodeKeys& keys) override
    {
        CharacterNode::DescribeKeys(keys);
        keys.WhenPresent("readyToFire", readyToFire);
    }

private:
    bool Test() override
    {
        const Ref<CharacterComponent> character = RequireCharacter();
        const Shared<WeaponProto> weapon = character->GetCharacter()->GetWeaponProto();
        // Bare hands can have a prototype of their own, so a null check alone would not do.
        if (!weapon || weapon->IsUnarmed())
            return false;
        if (!readyToFire)
            return true;
        // Shootable is asked first, so CheckWeapon is not called for a weapon that cannot shoot,
        // and any result other than Done means no.
        return weapon->Shootable() && character->CheckWeapon() == CharacterComponent::AttackResult::Done;
    }

    bool readyToFire = false;
};

class CharacterSwitchShotModeNode final : public CharacterNode {
public:
    void DescribeKeys(NodeKeys& keys) override
    {
        CharacterNode::DescribeKeys(keys);
        keys.Always("shotmode", shotmode);
    }

private:
    void Start() override { RequireCharacter()->GetCharacter()->SetShotMode(shotmode); }

    ShotMode shotmode = ShotMode::Single;
};

class CharacterSwitchWeaponNode final : public CharacterNode {
public:
    void DescribeKeys(NodeKeys& keys) override
    {
        CharacterNode::DescribeKeys(keys);
        keys.WhenPresent("force", force);
    }

private:
    void Start() override
    {
        const Ref<CharacterComponent> character = RequireCharacter();
        if (force)
            character->OnSwitchWeapon();
        else
            character->SwitchWeapon();
    }

    bool force = false;
};

// Takes no keys beyond those that find the character. It changes no slot in the record itself and
// only asks the component to bring its slots up to date.
class CharacterInvalidateAllSlotsNode final : public CharacterNode {
    void Start() override { RequireCharacter()->InvalidateAllSlots(true); }
};

/// Slot 0 when the player's active hand holds the node item's prototype.
class HandItemNode final : public PlayerTestNode {
public:
    void DescribeKeys(NodeKeys& keys) override
    {
        StateNode::DescribeKeys(keys);
        _item.Describe(keys);
    }

private:
    bool Test() override
    {
        const Character& player = PlayersCharacter();
        const Shared<Item>& held = player.MainItem[player.MainItemIndex];
        // Prototypes are compared, not the items, so count and condition play no part: one held
        // grenade matches a node item with a count of five. An empty hand or a node without an
        // item answers no.
        return held && _item.item && held->Prototype() == _item.item->Prototype();
    }

    ItemKey _item;
};

// Looks at the item in the active hand, so an empty hand answers no for whatever type is asked,
// the default Unarmed included.
class HandWeaponTypeNode final : public PlayerTestNode {
public:
    void DescribeKeys(NodeKeys& keys) override
    {
        StateNode::DescribeKeys(keys);
        keys.WhenPresent("weaponType", weaponType);
    }

private:
    bool Test() override
    {
        const Character& player = PlayersCharacter();
        const Shared<Weapon> held = player.MainItem[player.MainItemIndex].As<Weapon>();
        return held && held->Prototype() && held->Prototype()->weaponType == weaponType;
    }

    WeaponType weaponType = WeaponType::Unarmed;
};

// Jam and Reload are values of the shot mode, and either one answers no whatever the weapon holds:
// 12 rounds in Reload mode is a no, the same 12 in Single mode a yes.
class HandWeaponHasAmmoNode final : public PlayerTestNode {
    bool Test() override
    {
        const Character& player = PlayersCharacter();
        const Shared<Weapon> held = player.MainItem[player.MainItemIndex].As<Weapon>();
        const ShotMode mode = player.GetShotMode();
        return held && mode != ShotMode::Jam && mode != ShotMode::Reload && held->Ammo && held->Ammo->Count() != 0;
    }
};

// Goes by the character's weapon prototype and not by the slot, and so has to rule out the unarmed
// one.
class HandHasWeaponNode final : public PlayerTestNode {
    bool Test() override
    {
        const Shared<WeaponProto> weapon = PlayersCharacter().GetWeaponProto();
        return weapon && !weapon->IsUnarmed();
    }
};

class PlayerHasClothesNode final : public PlayerTestNode {
    bool Test() override { return PlayersCharacter().HasKey(ClothesKey); }
};

/// Dresses a display figure with the dearest piece of each kind that lies in its owner's stock.
class MannequinDressNode final : public StateNode {
public:
    void DescribeKeys(NodeKeys& keys) override
    {
        StateNode::DescribeKeys(keys);
        keys.Always("genderType", genderType)
            .Always("armorLink", armorLink)
            .Always("weaponLink", weaponLink)
            .Always("capLink", capLink)
            .Always("maskLink", maskLink)
            .Always("backpackLink", backpackLink)
            .WhenPresent("shieldLink", shieldLink);
    }

private:
    // The kinds index the Best array, and KindCount is both its size and the mark for an item the
    // figure cannot show, so it must stay last. The names Weapon, Cap and Mask hide others inside
    // this class, which is why the item classes are written with Zelk:: below.
    enum Kind { Armour, Cap, Mask, Weapon, Backpack, Shield, KindCount };

    using Best = std::array<Shared<Item>, KindCount>;

    // Weapons are recognised by class, clothes by the UniformType of their prototype. Anything
    // else, and a uniform without a prototype, gives KindCount and is passed over by ChooseBest.
    static int KindOf(const Item& item)
    {
        if (dynamic_cast<const Zelk::Weapon*>(&item))
            return Weapon;
        const auto* const uniform = dynamic_cast<const Zelk::Uniform*>(&item);
        const Shared<UniformProto> prototype = uniform ? uniform->Prototype() : nullptr;
        if (!prototype)
            return KindCount;
        switch (prototype->UniformType) {
        case UniformType::Cap:
            return Cap;
        case UniformType::Armor:
            return Armour;
        case UniformType::Mask:
            return Mask;
        case UniformType::Backpack:
            // A shield is a uniform of the backpack type with the Shield perk, so it competes only
            // with other shields and has a link of its own.
            return prototype->HasPerk(UniformPerk::Shield) ? Shield : Backpack;
        }
        return KindCount;
    }

    // An item without a prototype counts as costing 0, so it is compared like the rest.
    static int CostOf(const Item& item) { return item.Prototype() ? item.Prototype()->Cost : 0; }

    // One pass over the stock, keeping the dearest item so far for each kind. Armor costing 50, 80
    // and 80 leaves the second piece chosen. A kind that is not in stock stays null. The result
    // shares the stock's own items, so they must only be read.
    static Best ChooseBest(const Inventory& stock)
    {
        Best best;
        for (const Shared<Item>& item : stock.GetItems()) {
            const int kind = KindOf(*item);
            if (kind == KindCount)
                continue;
            // On equal cost the earlier stays.
            if (!best[kind] || CostOf(*item) > CostOf(*best[kind]))
                best[kind] = item;
        }
        return best;
    }

    // Rebuilds one link from scratch, which lets the node run again after the stock has changed.
    void Dress(const std::string& path, const Shared<Item>& item) const
    {
        // An empty path names no link: the figure keeps what the other links built.
        const Ref<SceneObject> link = path.empty() ? nullptr : sceneObject->Find(path);
        if (!link)
            return;
        // Clearing comes before the look is known, so a kind that is no longer in stock leaves its
        // link bare and not with the former piece.
        GameUtils::DestroyChildren(link->GetTransform());
        const Shared<engine::Template> look = item && item->Prototype() ? item->Prototype()->Template() : nullptr;
        if (!look)
            return;
        const Ref<SceneObject> shown = engine::Instantiate(*look, link);
        // The piece is placed relative to the link, so where it sits on the figure is decided by
        // the link's own transform.
        shown->GetTransform().SetLocalPosition(Vector3(0));
        shown->GetTransform().SetLocalRotation(Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
        // What hangs on the figure is for show: the entity components and then the colliders are
        // taken off the new object, leaving its looks.
        for (const Ref<EntityComponent>& entity : shown->GetComponents<EntityComponent>())
            engine::DestroyImmediate(entity);
        for (const Ref<engine::Collider>& collider : shown->GetComponents<engine::Collider>())
            engine::DestroyImmediate(collider);
        // Parts made for one gender are sorted out here. Inactive ones are included because the
        // matching part may start switched off and must be found to be switched on; parts for
        // another gender are destroyed.
        for (const Ref<GenderLink>& part :
             shown->GetComponentsInChildren<GenderLink>(engine::Search::IncludeInactive)) {
            if (part->gender == genderType)
                part->GetSceneObject().SetActive(true);
            else
                engine::Destroy(&part->GetSceneObject());
        }
    }

    void Start() override
    {
        // The stock is that of the object the node itself sits on, so that object needs an
        // InteractiveComponent with a record.
        const Ref<InteractiveComponent> owner = RequireComponent<InteractiveComponent>(sceneObject);
        const Best best = ChooseBest(Require(owner->interactive(), "interactive record")->Inventory());
        Dress(armorLink, best[Armour]);
        Dress(capLink, best[Cap]);
        Dress(maskLink, best[Mask]);
        Dress(weaponLink, best[Weapon]);
        Dress(backpackLink, best[Backpack]);
        Dress(shieldLink, best[Shield]);
    }

    // Must equal the gender of the figure, as Dress keeps only the GenderLink parts that match it.
    CreatureProto::GenderType genderType = CreatureProto::GenderType::Male;
    std::string armorLink;
    std::string weaponLink;
    std::string capLink;
    std::string maskLink;
    std::string backpackLink;
    std::string shieldLink;
};

} // namespace

// The node classes have no name outside this file, so this list is the one place that can register
// them. A new node must be added here.
void RegisterEquipmentNodes()
{
    ClassCreator::Register<CharacterSetItemNode, HandSetItemNode, CharacterRegimentEquipNode, CharacterHasEquipTypeNode,
                           CharacterHandHasWeaponNode, CharacterSwitchShotModeNode, CharacterSwitchWeaponNode,
                           CharacterInvalidateAllSlotsNode, HandItemNode, HandWeaponTypeNode, HandWeaponHasAmmoNode,
                           HandHasWeaponNode, PlayerHasClothesNode, MannequinDressNode>();
}

} // namespace Zelk
