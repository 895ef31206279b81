// The AI's settings, kept as keywords of the character so that they travel with its record, and the choice of what
// the AI arms and dresses a character with from its own things.

#include "scene/character/CharacterComponent.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/text/Localization.h"
#include "game/Game.h"
#include "game/services/GameConstants.h"
#include "hud/hub/PlayerHUD.h"
#include "rules/character/Character.h"
#include "rules/inventory/Inventory.h"
#include "rules/items/ItemProtos.h"
#include "rules/items/Uniform.h"
#include "rules/items/Weapon.h"
#include "rules/items/WeaponProto.h"
#include "scene/body/CharacterSkeleton.h"
#include "scene/control/CharacterControl.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <optional>

namespace Zelk {

namespace {

/// A weapon is worth holding when it hits this often, in percent, at point-blank range against armour class 5.
constexpr int UsableWeaponChance = 36;
constexpr int ProbeDistance = 0;
constexpr int ProbeArmorClass = 5;
/// Taken off the value of every close-combat weapon, so that all ranged weapons come first.
constexpr int CloseCombatValuePenalty = 10000;
/// A shield stays on only while the hand weapon hits more often than this with it.
constexpr int ShieldKeepChance = 50;
/// Each remark stem has this many texts, numbered from 0.
constexpr int TacticWhoopVariants = 3;

constexpr std::string_view WhoopTacticHuman = "whoop.ai_tactic.human.";
constexpr std::string_view WhoopTacticHumanTarget = "whoop.ai_tactic.human_target.";
constexpr std::string_view WhoopTacticHumanMove = "whoop.ai_tactic.human_move.";
constexpr std::string_view WhoopTacticDog = "whoop.ai_tactic.dog.";

/// One of the stem's remarks, floating over the character and following it.
void WhoopTactic(const CharacterComponent& speaker, std::string_view stem)
{
    const Ref<Game>& game = Game::World();
    const Ref<PlayerHUD> hud = game ? game->HUD() : nullptr;
    if (!hud)
        return;
    const std::string key = fmt::format("{}{}", stem, Random::Range(0, TacticWhoopVariants));
    hud->Whoop(Localization::Localize(key), speaker.GetWhoopPosition(), Ref<Transform>(speaker.GetTransform()),
               PlayerHUD::DefaultWhoopColor, nullptr);
}

int ProbeChance(const Weapon& weapon, const Character& holder)
{
    return weapon.GetChance(holder, ShotMode::Single, ProbeDistance, ProbeArmorClass);
}

bool IsCloseCombatWeapon(const Weapon& weapon)
{
    const Shared<WeaponProto> prototype = weapon.Prototype();
    return prototype && prototype->IsCloseCombat();
}

int RangedFirstValue(const Weapon& weapon)
{
    return weapon.RawCostPerOne() - (IsCloseCombatWeapon(weapon) ? CloseCombatValuePenalty : 0);
}

/// The weapon to take from those sorted best first: the first usable one, or among close-combat weapons alone the
/// usable one with the hardest blow.
Shared<Weapon> PickWeapon(const std::vector<Shared<Weapon>>& candidates, bool allClose, const Character& holder)
{
    if (!allClose) {
        const auto usable = std::find_if(candidates.begin(), candidates.end(), [&](const Shared<Weapon>& candidate) {
            return ProbeChance(*candidate, holder) >= UsableWeaponChance;
        });
        return usable != candidates.end() ? *usable : Shared<Weapon>();
    }
    // Among close-combat weapons the harder blow counts, not the price.
    Shared<Weapon> pick;
    int bestDamage = 0;
    for (const Shared<Weapon>& candidate : candidates) {
        if (ProbeChance(*candidate, holder) < UsableWeaponChance)
            continue;
        const int damage = candidate->Prototype()->CalcMidDamage(holder, ShotMode::Single);
        if (damage > bestDamage) {
            bestDamage = damage;
            pick = candidate;
        }
    }
    return pick;
}

int PieceCost(const Uniform& uniform)
{
    const Shared<UniformProto> prototype = uniform.Prototype();
    return prototype ? prototype->Cost : 0;
}

bool PieceHasPerk(const Uniform& uniform, UniformPerk perk)
{
    const Shared<UniformProto> prototype = uniform.Prototype();
    return prototype && prototype->HasPerk(perk);
}

/// What may go into a slot: `item` itself when it is a single piece or its prototype stacks in a slot, else one piece
/// split off its stack. `item` must lie in `inventory`, which loses what is taken.
template<class T>
Shared<T> TakeFromInventory(Inventory& inventory, const Shared<T>& item, bool wholeStack)
{
    if (item->Count() >= 2 && !wholeStack) {
        if (Shared<T> piece = item->Clone().template As<T>()) {
            item->SetCount(item->Count() - 1);
            inventory.InvalidateWeight();
            piece->SetCount(1);
            return piece;
        }
    }
    inventory.Remove(item);
    return item;
}

/// A wearable slot of a character in the order in which the clothing choice changes them.
struct WearSlot {
    Shared<Uniform> Character::*worn;
    UniformType type;
};

constexpr std::array<WearSlot, 4> WearSlots{{
    {&Character::Armor, UniformType::Armor},
    {&Character::Rucksack, UniformType::Backpack},
    {&Character::Cap, UniformType::Cap},
    {&Character::Mask, UniformType::Mask},
}};

void RefreshSlotLook(CharacterComponent& wearer, UniformType type)
{
    switch (type) {
    case UniformType::Armor:
        wearer.InvalidateArmor();
        break;
    case UniformType::Backpack:
        wearer.InvalidateRucksack();
        wearer.InvalidateShield(CharacterComponent::InvalidateShieldMode::Auto);
        break;
    case UniformType::Cap:
        wearer.InvalidateCap();
        break;
    case UniformType::Mask:
        wearer.InvalidateMask();
        break;
    }
}

/// The worn pieces first, then what the inventory offers: shields only when asked for, pieces made for pets only to a
/// creature and all others only to a human.
std::vector<Shared<Uniform>> ClothingCandidates(const Character& character, bool withShields, bool human)
{
    std::vector<Shared<Uniform>> candidates;
    for (const Shared<Uniform>& worn : {character.Armor, character.Cap, character.Rucksack, character.Mask}) {
        if (worn && worn->Prototype())
            candidates.push_back(worn);
    }
    for (const Shared<Item>& item : character.GetInventory().GetItems()) {
        const Shared<Uniform> uniform = item.As<Uniform>();
        if (!uniform || !uniform->Prototype())
            continue;
        if (!withShields && PieceHasPerk(*uniform, UniformPerk::Shield))
            continue;
        if (PieceHasPerk(*uniform, UniformPerk::Pet) == human)
            continue;
        candidates.push_back(uniform);
    }
    std::stable_sort(candidates.begin(), candidates.end(), [](const Shared<Uniform>& a, const Shared<Uniform>& b) {
        return CharacterComponent::UniformSorter(a, b) < 0;
    });
    return candidates;
}

/// Puts `chosen` on in `slot`: a piece already taken out of another slot as it is, any other out of the inventory.
/// The piece worn there before goes to the inventory.
void WearChosenPiece(Character& character, const WearSlot& slot, const Shared<Uniform>& chosen, bool loose)
{
    Inventory& inventory = character.GetInventory();
    const Shared<Uniform> piece = loose ? chosen : TakeFromInventory(inventory, chosen, false);
    if (const Shared<Uniform> previous = character.*slot.worn)
        inventory.Add(previous);
    character.*slot.worn = piece;
}

} // namespace

int CharacterComponent::UniformSorter(const Shared<Uniform>& a, const Shared<Uniform>& b)
{
    const int costA = PieceCost(*a);
    const int costB = PieceCost(*b);
    if (costA > costB)
        return -1;
    if (costA < costB)
        return 1;
    return 0;
}

int CharacterComponent::GetAIKeywordInt(std::string_view key, int defaultValue) const
{
    const Shared<Character> character = GetCharacter();
    if (!character || !character->HasKey(key))
        return defaultValue;
    const std::string text = character->GetValue(key);
    if (const std::optional<int> value = engine::Text::ParseInt(text))
        return *value;
    Log::WarningOnce("{}: the keyword {} is \"{}\", which is no integer; it reads as {}", GetSceneObject().Path(), key,
                     text, defaultValue);
    return defaultValue;
}

CharacterProto::AIBehavior CharacterComponent::AiBehavior() const
{
    const Shared<Character> character = GetCharacter();
    const Shared<CharacterProto> role = character ? character->CharProto() : nullptr;
    const CharacterProto::AIBehavior fallback = role ? role->aiBehavior : CharacterProto::AIBehavior::Aggressive;
    const auto behavior = static_cast<CharacterProto::AIBehavior>(
        GetAIKeywordInt(GameConstants::KEY_AI_BEHAVIOR, engine::ToInt(fallback)));
    if (engine::IsDefined(behavior))
        return behavior;
    Log::WarningOnce("{}: the keyword {} names no behaviour ({}); it reads as {}", GetSceneObject().Path(),
                     GameConstants::KEY_AI_BEHAVIOR, engine::ToInt(behavior), engine::EnumName(fallback));
    return fallback;
}

void CharacterComponent::SetAIBehavior(CharacterProto::AIBehavior aiBehavior, bool showWhoop)
{
    if (const Shared<Character> character = GetCharacter())
        character->AddKeyValue(GameConstants::KEY_AI_BEHAVIOR, std::to_string(engine::ToInt(aiBehavior)));
    if (showWhoop)
        WhoopTactic(*this, IsHuman() ? WhoopTacticHuman : WhoopTacticDog);
}

bool CharacterComponent::AiCloseCombatMode() const
{
    const Shared<Character> character = GetCharacter();
    return character && character->HasKey(GameConstants::KEY_AI_CLOSECOMBAT);
}

void CharacterComponent::SetAiCloseCombatMode(bool mode)
{
    if (IsHuman())
        WhoopTactic(*this, WhoopTacticHuman);
    if (const Shared<Character> character = GetCharacter()) {
        if (mode)
            character->AddKey(GameConstants::KEY_AI_CLOSECOMBAT);
        else
            character->RemoveKey(GameConstants::KEY_AI_CLOSECOMBAT);
    }
    CheckBestWeapon();
}

std::string CharacterComponent::AiBestTarget() const
{
    const Shared<Character> character = GetCharacter();
    return character ? character->GetValue(GameConstants::KEY_AI_BESTTARGET) : "";
}

void CharacterComponent::SetAIBestTarget(const std::string& targetName)
{
    if (IsTeamMate())
        WhoopTactic(*this, IsHuman() ? WhoopTacticHumanTarget : WhoopTacticDog);
    if (const Shared<Character> character = GetCharacter())
        character->AddKeyValue(GameConstants::KEY_AI_BESTTARGET, targetName);
}

int CharacterComponent::AiCapturePointID() const
{
    constexpr int NoCapturePoint = -1;
    return GetAIKeywordInt(GameConstants::KEY_AI_CAPTUREPOINT_ID, NoCapturePoint);
}

void CharacterComponent::SetAICapturePoint(int id)
{
    if (IsTeamMate())
        WhoopTactic(*this, IsHuman() ? WhoopTacticHumanMove : WhoopTacticDog);
    if (const Shared<Character> character = GetCharacter())
        character->AddKeyValue(GameConstants::KEY_AI_CAPTUREPOINT_ID, std::to_string(id));
}

void CharacterComponent::RemoveAICapturePoint()
{
    if (const Shared<Character> character = GetCharacter())
        character->RemoveKey(GameConstants::KEY_AI_CAPTUREPOINT_ID);
}

bool CharacterComponent::AICheckDropWeapon() const
{
    const Shared<Character> character = GetCharacter();
    return character && character->HasKey(GameConstants::KEY_AI_CHECKDROPWEAPON);
}

void CharacterComponent::SetAICheckDropWeapon(bool value)
{
    const Shared<Character> character = GetCharacter();
    if (!character)
        return;
    if (value)
        character->AddKey(GameConstants::KEY_AI_CHECKDROPWEAPON);
    else
        character->RemoveKey(GameConstants::KEY_AI_CHECKDROPWEAPON);
}

void CharacterComponent::ResetAIBattleData()
{
    if (const Shared<Character> character = GetCharacter()) {
        character->RemoveKey(GameConstants::KEY_AI_BESTTARGET);
        character->RemoveKey(GameConstants::KEY_AI_CAPTUREPOINT_ID);
    }
}

bool CharacterComponent::CheckRqWeapon(const Weapon& weapon, bool closeCombat) const
{
    const Shared<WeaponProto> prototype = weapon.Prototype();
    const Shared<Character> character = GetCharacter();
    if (!prototype || !character)
        return false;
    // A wooden weapon never strikes home.
    if (prototype->HasPerk(WeaponPerk::WoodWeapon))
        return false;
    if (!prototype->IsRangedCombat())
        return true;
    if (closeCombat)
        return false;
    // A weapon that takes no rounds, such as a thrown one, is never empty.
    if (!weapon.Ammo->Prototype() || weapon.Ammo->Count() > 0)
        return true;
    return FindAmmo(weapon) && character->Stats().ActionPoints() >= prototype->GetAPCost(*character, ShotMode::Single);
}

bool CharacterComponent::CheckBestWeapon()
{
    const Shared<Character> character = GetCharacter();
    if (!character)
        return false;
    const bool closeCombat = AiCloseCombatMode();

    std::vector<Shared<Weapon>> candidates;
    const auto consider = [&](const Shared<Item>& item) {
        const Shared<Weapon> weapon = item.As<Weapon>();
        if (weapon && CheckRqWeapon(*weapon, closeCombat))
            candidates.push_back(weapon);
    };
    for (const Shared<Item>& held : character->MainItem)
        consider(held);
    for (const Shared<Item>& carried : character->GetInventory().GetItems())
        consider(carried);
    const bool allClose = std::all_of(candidates.begin(), candidates.end(),
                                      [](const Shared<Weapon>& weapon) { return IsCloseCombatWeapon(*weapon); });

    std::stable_sort(candidates.begin(), candidates.end(), [](const Shared<Weapon>& a, const Shared<Weapon>& b) {
        return a->RawCostPerOne() > b->RawCostPerOne();
    });
    if (!closeCombat) {
        std::stable_sort(candidates.begin(), candidates.end(), [](const Shared<Weapon>& a, const Shared<Weapon>& b) {
            return RangedFirstValue(*a) > RangedFirstValue(*b);
        });
    }

    const Shared<Weapon> pick = PickWeapon(candidates, allClose, *character);
    if (pick && (pick.Get() == character->MainItem[0].Get() || pick.Get() == character->MainItem[1].Get()))
        return true;

    Shared<Item>& hand = character->MainItem[character->MainItemIndex];
    Inventory& inventory = character->GetInventory();
    const Shared<Item> previous = hand;
    hand = nullptr;
    if (pick) {
        const Shared<WeaponProto> prototype = pick->Prototype();
        hand = TakeFromInventory(inventory, pick, prototype->Collectable);
    }
    if (previous)
        inventory.Add(previous);
    InvalidateWeapon(false);
    character->UpdateModifiers();
    return pick != nullptr;
}

void CharacterComponent::CheckBestUniform(bool checkArmor, bool checkCap, bool checkBackpack, bool checkMask,
                                          bool checkShield)
{
    const Shared<Character> character = GetCharacter();
    if (!character)
        return;
    const std::vector<Shared<Uniform>> candidates = ClothingCandidates(*character, checkShield, IsHuman());
    const auto checked = [&](UniformType type) {
        switch (type) {
        case UniformType::Armor:
            return checkArmor;
        case UniformType::Backpack:
            return checkBackpack;
        case UniformType::Cap:
            return checkCap;
        case UniformType::Mask:
            return checkMask;
        }
        return false;
    };

    // Every slot chooses before any changes, from the same list; a piece has one type, so no two slots choose it.
    std::array<Shared<Uniform>, WearSlots.size()> chosen;
    for (std::size_t index = 0; index < WearSlots.size(); ++index) {
        if (!checked(WearSlots[index].type))
            continue;
        const auto fits = std::find_if(candidates.begin(), candidates.end(), [&](const Shared<Uniform>& candidate) {
            return candidate->Prototype()->UniformType == WearSlots[index].type;
        });
        if (fits != candidates.end())
            chosen[index] = *fits;
    }

    // A chosen piece worn in another slot leaves it before anything goes to the inventory, where it could join a
    // stack and then be worn and carried at once.
    std::array<bool, WearSlots.size()> loose{};
    std::array<bool, WearSlots.size()> emptied{};
    for (std::size_t index = 0; index < WearSlots.size(); ++index) {
        if (!chosen[index] || chosen[index] == (*character).*WearSlots[index].worn)
            continue;
        for (std::size_t other = 0; other < WearSlots.size(); ++other) {
            if (other != index && (*character).*WearSlots[other].worn == chosen[index]) {
                (*character).*WearSlots[other].worn = nullptr;
                loose[index] = true;
                emptied[other] = true;
            }
        }
    }

    // Without a piece of its type a slot keeps what it wears, even a piece that does not fit it.
    for (std::size_t index = 0; index < WearSlots.size(); ++index) {
        const WearSlot& slot = WearSlots[index];
        const bool changes = chosen[index] && chosen[index] != (*character).*slot.worn;
        if (changes)
            WearChosenPiece(*character, slot, chosen[index], loose[index]);
        if (changes || emptied[index])
            RefreshSlotLook(*this, slot.type);
    }
    character->UpdateModifiers();
}

void CharacterComponent::CheckBestRucksackOrShield()
{
    const Shared<Character> character = GetCharacter();
    if (!character)
        return;
    Inventory& inventory = character->GetInventory();
    Shared<Uniform> shield;
    for (const Shared<Item>& item : inventory.GetItems()) {
        const Shared<Uniform> uniform = item.As<Uniform>();
        if (uniform && PieceHasPerk(*uniform, UniformPerk::Shield) &&
            (!shield || PieceCost(*uniform) > PieceCost(*shield)))
            shield = uniform;
    }
    if (!shield)
        return;

    const Shared<Uniform> previous = character->Rucksack;
    character->Rucksack = shield;
    const Shared<Weapon> weapon = character->GetWeapon(character->MainItemIndex);
    const int chance = weapon ? ProbeChance(*weapon, *character) : 0;
    if (chance <= ShieldKeepChance) {
        character->Rucksack = previous;
        return;
    }
    character->Rucksack = TakeFromInventory(inventory, shield, false);
    if (previous)
        inventory.Add(previous);
}

void CharacterComponent::RegimentEquip(bool armor, bool weapon, bool cap, bool backpack, bool mask, bool shield)
{
    CheckBestUniform(armor, cap, backpack, mask, false);
    if (weapon)
        CheckBestWeapon();
    if (shield)
        CheckBestRucksackOrShield();
}

void CharacterComponent::Summon()
{
    if (Controller)
        Controller->OnSummon();
}

Vector3 CharacterComponent::GetEyePosition() const
{
    const Ref<CharacterSkeleton> skeleton = GetSkeleton();
    if (skeleton && skeleton->HeadLink)
        return skeleton->HeadLink->Position();
    return GetTransform().Position();
}

} // namespace Zelk
