/*
 * Answers what a character holds, wears and carries, and which weapon each hand fights with. Two
 * hand slots, picked by MainItemIndex, and four worn slots sit beside a separate inventory, and
 * the queries differ in which of these they look at. A hand without a weapon falls back to an
 * unarmed one, chosen from the creature's body by weapon requirements and cached per hand.
 * Whole-slot sums go through UpdateItems, which refreshes a shared array before it is read.
 */
#include "engine/core/Log.h"
#include "rules/character/Character.h"
#include "rules/inventory/Inventory.h"
#include "rules/items/Consumable.h"
#include "rules/items/Uniform.h"
#include "rules/items/Weapon.h"
#include "rules/items/WeaponProto.h"
#include "rules/prototypes/CreatureProto.h"

namespace Zelk {

namespace {

// An empty slot never matches, and a larger stack does: a slot of 5 satisfies a wanted count of 2.
bool SameProtoWithEnough(const Shared<Item>& slot, const Item& wanted)
{
    return slot && slot->Prototype() == wanted.Prototype() && slot->Count() >= wanted.Count();
}

// Gives null for an empty slot, so a caller comparing the result with a null prototype has to rule
// that match out itself.
const EntityProto* ProtoOf(const Shared<Item>& item)
{
    return item ? item->Entity::Prototype().Get() : nullptr;
}

} // namespace

Shared<WeaponProto> Character::GetUnarmedWeaponProto(const Character& character, int slot)
{
    const Shared<CreatureProto> body = character.creatureProto();
    if (!body)
        return nullptr;
    // Slot 0 reads the first list and any other value reads the second.
    return character.GetProtoByRequirements(slot == 0 ? body->Unarmed1 : body->Unarmed2);
}

Shared<WeaponProto> Character::GetProtoByRequirements(const std::vector<WeaponProtoRef>& list) const
{
    if (list.empty()) {
        Log::ErrorOnce("Character: the body {} has no unarmed weapons for a hand",
                       creatureProto() ? creatureProto()->Name() : "");
        return nullptr;
    }
    // The list is searched from its end, so later entries take precedence. With entries A, B and
    // C, where the character fails C but meets A and B, the result is B.
    for (const auto& candidate : std::ranges::reverse_view(list)) {
        Shared<WeaponProto> proto = candidate.Get();
        if (proto && HasWeaponRequirements(*proto))
            return proto;
    }
    // When no entry's requirements are met, the first one is used regardless of its own, so a hand
    // still gets what that reference holds.
    return list.front().Get();
}

bool Character::HasWeaponRequirements(const WeaponProto& proto) const
{
    // Final values are compared, so modifications count towards a requirement. A weapon without
    // requirements passes.
    for (const WeaponProto::Requirement& requirement : proto.Requirements) {
        if (_stats->GetFinalValue(requirement._type) < requirement._value)
            return false;
    }
    return true;
}

Shared<Weapon> Character::GetUnarmedWeapon(int index) const
{
    const int hand = index == 0 ? 0 : 1;
    Shared<Weapon>& cached = _unarmedWeaponCache[hand];
    const Shared<WeaponProto> chosen = GetUnarmedWeaponProto(*this, hand);
    // The entity is rebuilt when the chosen prototype changes, for instance after a statistic
    // crosses a requirement. Otherwise the same entity comes back on each call, which keeps its
    // state. With no prototype the cache entry becomes null.
    if (!cached || cached->Prototype() != chosen)
        cached = chosen ? chosen->CreateEntity().As<Weapon>() : nullptr;
    return cached;
}

Shared<Weapon> Character::GetWeapon(int index) const
{
    // The range test guards the array access; any other index goes on to the unarmed weapon, where
    // a nonzero one means the second hand. A held item that is not a weapon also falls through to
    // unarmed.
    if (index >= 0 && index < 2) {
        if (Shared<Weapon> weapon = MainItem[index].As<Weapon>())
            return weapon;
    }
    return GetUnarmedWeapon(index);
}

// Makes the same choice as GetWeapon but stops at the prototype, so no unarmed entity is created
// or cached.
Shared<WeaponProto> Character::GetWeaponProto(int index) const
{
    if (index >= 0 && index < 2) {
        if (const Shared<Weapon> weapon = MainItem[index].As<Weapon>())
            return weapon->Prototype();
    }
    return GetUnarmedWeaponProto(*this, index);
}

bool Character::HasWeapon() const
{
    const Shared<Item>& held = MainItem[MainItemIndex];
    // An empty hand counts as armed, since it fights unarmed. The result is false just when
    // something other than a weapon is held.
    return !held || held.Is<Weapon>();
}

Shared<Consumable> Character::GetConsumable() const
{
    return MainItem[MainItemIndex].As<Consumable>();
}

ShotMode Character::GetShotMode() const
{
    if (const Shared<Weapon> weapon = MainItem[MainItemIndex].As<Weapon>())
        return weapon->shotMode;
    // Both hands share this one mode whenever the active one holds no weapon, while a real weapon
    // carries its own.
    return unarmedShotMode;
}

void Character::SetShotMode(ShotMode mode)
{
    if (const Shared<Weapon> weapon = MainItem[MainItemIndex].As<Weapon>())
        weapon->shotMode = mode;
    else
        unarmedShotMode = mode;
}

void Character::RemoveMainItem()
{
    MainItem[MainItemIndex] = nullptr;
}

// Empties the slots and nothing else: the inventory, the active hand index and the cached unarmed
// weapons stay.
void Character::Reset()
{
    MainItem = {};
    Rucksack = nullptr;
    Cap = nullptr;
    Armor = nullptr;
    Mask = nullptr;
}

bool Character::HasShield() const
{
    // A shield is worn in the rucksack slot, which SlotsWeight relies on when it takes the
    // shield's weight off.
    return Rucksack && Rucksack->Prototype() && Rucksack->Prototype()->HasPerk(UniformPerk::Shield);
}

bool Character::HasUniformPerk(UniformPerk perk) const
{
    for (const Shared<Uniform>* worn : {&Cap, &Armor, &Mask, &Rucksack}) {
        if (*worn && (*worn)->Prototype() && (*worn)->Prototype()->HasPerk(perk))
            return true;
    }
    return false;
}

const std::array<Shared<Item>, 6>& Character::UpdateItems() const
{
    // The array is a copy that does not follow later slot changes, so call this again before each
    // read. The returned reference is to the same member every time, and the next call overwrites
    // it.
    _items = {MainItem[0], MainItem[1], Cap, Armor, Mask, Rucksack};
    return _items;
}

int Character::SlotsWeight() const
{
    int weight = 0;
    for (const Shared<Item>& item : UpdateItems()) {
        if (item)
            weight += item->TotalWeight();
    }
    // The loop has already added the shield, so this cancels it: a shield of 4000 among slots of
    // 10000 leaves 6000.
    if (HasPerk(Perk::SP_MeleeShieldArmor) && HasShield())
        weight -= Rucksack->TotalWeight();
    return weight;
}

int Character::TotalWeight() const
{
    return _inventory->TotalWeight() + SlotsWeight();
}

int Character::GetItemsCost() const
{
    int cost = 0;
    for (const Shared<Item>& item : UpdateItems()) {
        if (item && item->Prototype())
            cost += item->Count() * item->Prototype()->Cost;
    }
    return cost + _inventory->GetCost();
}

bool Character::HasItemInHand(const EntityProto* prototype) const
{
    const Shared<Item>& held = MainItem[MainItemIndex];
    // The test for an empty hand keeps a null prototype from matching it.
    return held && ProtoOf(held) == prototype;
}

bool Character::HasItem(const Item& item) const
{
    // Counts are not added up across places: 3 in one hand and 2 in the other do not satisfy a
    // wanted 5. Of the worn slots, just the mask is looked at.
    if (SameProtoWithEnough(MainItem[0], item) || SameProtoWithEnough(MainItem[1], item))
        return true;
    if (SameProtoWithEnough(Mask, item))
        return true;
    return _inventory->Has(item);
}

bool Character::HasItemByProto(const EntityProto* prototype) const
{
    if (ProtoOf(MainItem[0]) == prototype || ProtoOf(MainItem[1]) == prototype)
        return prototype != nullptr;
    return _inventory->FindSame(prototype) != nullptr;
}

bool Character::HasItemByName(std::string_view name) const
{
    for (const Shared<Item>& held : MainItem) {
        if (held && held->Entity::Prototype() && held->Entity::Prototype()->Name() == name)
            return true;
    }
    return _inventory->FindByName(name) != nullptr;
}

bool Character::HasItemWithWeaponPerkItem(WeaponPerk perk) const
{
    const auto hasPerk = [perk](const Shared<Item>& item) {
        const Shared<Weapon> weapon = item.As<Weapon>();
        return weapon && weapon->Prototype() && weapon->Prototype()->HasPerk(perk);
    };
    if (hasPerk(MainItem[0]) || hasPerk(MainItem[1]))
        return true;
    for (const Shared<Item>& item : _inventory->GetItems()) {
        if (hasPerk(item))
            return true;
    }
    return false;
}

std::vector<Shared<Item>> Character::CarriedItems() const
{
    // Works on a copy of the inventory's list, so appending the slot items leaves the inventory as
    // it was.
    std::vector<Shared<Item>> items = _inventory->GetItems();
    for (const Shared<Item>& item : UpdateItems()) {
        if (item)
            items.push_back(item);
    }
    return items;
}

bool Character::RemoveItem(const Shared<Item>& target)
{
    // The exact object is looked for first, so a similar item in a hand is not used up in its
    // place. After this the target is dereferenced and must not be null.
    if (_inventory->ContainsByRef(target))
        return _inventory->Remove(target);
    for (Shared<Item>& held : MainItem) {
        if (SameProtoWithEnough(held, *target)) {
            // Taking 2 from a held stack of 5 leaves 3. If the target is the held item itself, the
            // count drops to 0 and the hand is emptied.
            held->SetCount(held->Count() - target->Count());
            if (held->Count() <= 0)
                held = nullptr;
            return true;
        }
    }
    if (SameProtoWithEnough(Mask, *target)) {
        Mask = nullptr;
        return true;
    }
    return _inventory->RemoveSame(*target);
}

} // namespace Zelk
