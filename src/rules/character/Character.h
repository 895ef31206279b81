#pragma once

#include "foundation/entities/Behavior.h"
#include "foundation/observables/ObservableList.h"
#include "foundation/observables/ObservableProperty.h"
#include "foundation/observables/ObservableSet.h"
#include "foundation/prototypes/RefResource.h"
#include "rules/character/CharacterFinalStats.h"
#include "rules/conditions/Condition.h"
#include "rules/items/ShotMode.h"

#include <array>
#include <cstdint>
#include <memory>

namespace Zelk {

class AlcoholAddiction;
class CharacterComponent;
class CharacterProto;
class CharacterResults;
class CreatureProto;
class DrugAddiction;
class Effect;
class EffectProto;
class Hallucinating;
class HungerAddiction;
class Inventory;
class Item;
class PerkEffect;
class Radiation;
class Rolling;
class Toxic;
class Uniform;
class Weapon;
class WeaponProto;
class Consumable;
enum class UniformPerk : std::int32_t;
enum class WeaponPerk : std::int32_t;
class WeightPenalty;
class ZooMan;

/// The saved state of every creature, non-player character and the player. The rules that act on it are spread over
/// the Character*.cpp files by topic.
class Character : public Behavior, public ICharacterProtoStatsProvider {
public:
    NESTED_NAMED_ENUM(CharacterCaps, None, Player, TeamMate);
    NESTED_NAMED_ENUM(Hair, Random, Hairless, Businessman, Facon, Tail, Girl_Wavy, Girl_Braids, Girl_Bouffant, Girl_Bob,
                      Girl_PonyTail, Girl_HighBangs, Girl_MediumBangs, Girl_PartedBangs, UniqueShort);
    NESTED_NAMED_ENUM(HairColor, Random, Dark, Brown, Gray, Blond, Blond_2, Foxy, DarkGray);
    NESTED_NAMED_ENUM(Beard, Random, Shaved, Whiskers, Mustache, Beard, ShortBeard, BeardAndMustache,
                      ShortBeardAndMustache, LongBeardAndMustache);
    NESTED_NAMED_ENUM(Skin, Unique4 = -4, Unique3, Unique2, Unique1, Random, NoSkin, Skin_1, Skin_2, Skin_3, Skin_4,
                      Skin_5);

    struct Hair_Man { // NOLINT(readability-identifier-naming): a name of long standing
        static constexpr Hair Start = Hair::Hairless;
        static constexpr Hair End = Hair::Tail;
    };
    struct Hair_Girl { // NOLINT(readability-identifier-naming): a name of long standing
        static constexpr Hair Start = Hair::Girl_Wavy;
        static constexpr Hair End = Hair::Girl_PartedBangs;
    };

    using EffectsList = ObservableList<Shared<Effect>>;
    using Conditions = std::array<std::unique_ptr<Condition>, engine::ToInt(ConditionType::Count)>;

    Character();
    ~Character() override;

    // The record.
    void Invalidate() override;
    void Serialize(Json& node) const override;
    void Deserialize(const Json& node) override;
    CharacterProtoStats* GetProtoStats() override;

    /// Who controls it.
    ObservableProperty<CharacterCaps> Caps{CharacterCaps::None};
    /// The running timed effects, in the order they began.
    EffectsList Effects;
    /// The hit points lost; the hit points are the final `HitPoints` less this.
    ObservableIntProperty ReceivedDamage;
    std::string DeadAnim = "Die";
    std::string boneState;
    /// Attackers of a character without a faction, by scene-object name.
    ObservableSet<std::string> battleTargets;
    /// Index of the faction in the relation table; 0 is the player's, -1 none.
    int FractionIdx = 0;
    ShotMode unarmedShotMode = ShotMode::Single;
    std::array<Shared<Item>, 2> MainItem;
    Shared<Uniform> Rucksack;
    Shared<Uniform> Cap;
    Shared<Uniform> Armor;
    Shared<Uniform> Mask;
    /// The active hand slot, 0 or 1.
    int MainItemIndex = 0;

    // Who it is.
    const Shared<CharacterProto>& CharProto() const { return _charProto; }
    /// Does not copy the role.
    void SetCharProto(Shared<CharacterProto> role) { _charProto = std::move(role); }
    Shared<CreatureProto> creatureProto() const;
    void SetCreatureProto(Shared<CreatureProto> body);
    /// A role is set, so that the final statistics can be read.
    bool IsValid() const { return _charProto != nullptr; }
    /// The role's points layer; the role must be set.
    CharacterProtoStats& ProtoStats() const;
    bool HasPerk(Perk perk) const;
    /// Null while it is only data, or when its component is not a character's.
    Ref<CharacterComponent> GetCharacterComponent() const;

    CharacterFinalStats& Stats() const { return *_stats; }
    Inventory& GetInventory() const { return *_inventory; }
    CharacterResults& results() const;
    const Conditions& GetConditions() const { return _conditions; }
    Zelk::Toxic* Toxic() const;
    Zelk::Radiation* Radiation() const;
    Zelk::AlcoholAddiction* AlcoholAddiction() const;
    Zelk::DrugAddiction* DrugAddiction() const;
    Zelk::WeightPenalty* WeightPenalty() const;
    Zelk::HungerAddiction* HungerAddiction() const;
    Zelk::PerkEffect* PerkEffect() const;
    Zelk::Hallucinating* Hallucinating() const;
    Zelk::ZooMan* ZooMan() const;
    Zelk::Rolling* Rolling() const;

    // Battle counters.
    bool BonusTurn() const { return _bonusTurn; }
    void SetBonusTurn(bool value) { _bonusTurn = value; }
    int DamageFromPlayer() const { return _damageFromPlayer; }
    void SetDamageFromPlayer(int value) { _damageFromPlayer = value; }
    int AttacksFromPlayer() const { return _attacksFromPlayer; }
    void SetAttacksFromPlayer(int value) { _attacksFromPlayer = value; }
    int SaveAP() const { return _saveAP; }
    void SetSaveAP(int value) { _saveAP = value; }
    int PanicLeft() const { return _panicLeft; }
    void SetPanicLeft(int value) { _panicLeft = value; }
    int StunLeft() const { return _stunLeft; }
    void SetStunLeft(int value) { _stunLeft = value; }
    int HotPursuit() const { return _hotPursuit; }
    void SetHotPursuit(int value) { _hotPursuit = value; }
    bool InDead() const { return _inDead; }
    void SetInDead(bool value) { _inDead = value; }
    bool SecialDeadMode() const { return _specialDeadMode; }
    void SetSecialDeadMode(bool value) { _specialDeadMode = value; }
    bool InBattle() const { return _inBattle; }
    void SetInBattle(bool value) { _inBattle = value; }
    /// The world time at which blindness ends.
    ObservableProperty<std::int64_t>& BlindLeft() { return _blindLeft; }
    int AP() const { return _ap; }
    /// Never below 0.
    void SetAP(int value) { _ap = std::max(0, value); }
    void DebugCheckAP();
    Hair GetHair() const { return _hair; }
    void SetHair(Hair hair) { _hair = hair; }
    HairColor GetHairColor() const { return _hairColor; }
    void SetHairColor(HairColor color) { _hairColor = color; }
    Beard GetBeard() const { return _beard; }
    void SetBeard(Beard beard) { _beard = beard; }
    Skin GetSkin() const { return _skin; }
    void SetSkin(Skin skin) { _skin = skin; }

    // Time: CharacterTick.cpp.
    /// Advances the conditions, the active items in the hands and the per-tick modifications by `delta` seconds.
    void Tick(float delta);
    /// Collects every per-tick modification and hands the sums to the final statistics.
    void UpdateModifiers();

    // Health and effects: CharacterHealth.cpp.
    int HP();
    void SetHP(int value);
    void RestoreHealth();
    bool HasDamage() const;
    bool RadiationDamage(int damage);
    void ToxicDamage(int damage);
    void HungerDamage(int damage);
    void ToxicHeal(int heal);
    void ApplyRadiation(float value, float threshold);
    void ApplyToxic(float value, float threshold);
    bool HasEffect(const Shared<EffectProto>& proto) const;
    void RemoveEffect(const Shared<EffectProto>& proto);
    void RemoveFinishedEffects();
    /// Starts the effect; when two of its prototype already run, the older goes.
    void RemoveFirstEffectIfNotAloneSame(Shared<Effect> effect);
    void ClearAnyEffects();
    /// Takes back every invested point and specialization perk.
    void Amnesia();

    // Sides: CharacterFaction.cpp.
    const std::string& fraction() const { return _fraction; }
    const std::string& GetFraction() const { return _fraction; }
    void SetFractionName(std::string name);
    void SetFraction(std::string name);
    bool IsPlayer() const { return Caps.Value() == CharacterCaps::Player; }
    bool IsTeammate() const { return Caps.Value() == CharacterCaps::TeamMate; }
    bool IsTeammateOrPlayer() const { return IsPlayer() || IsTeammate(); }
    /// Team mates count as controlled by the AI.
    bool IsAI() const { return !IsPlayer(); }
    bool IsEnemy(int otherFractionIdx) const;
    void SetRelationship(int value) { _relationship = value; }
    void AddRelationship(int value) { _relationship += value; }
    int GetRelationshipToPlayer() const { return _relationship; }

    // Hands, clothing and carried things: CharacterEquipment.cpp.
    static Shared<WeaponProto> GetUnarmedWeaponProto(const Character& character, int slot);
    Shared<WeaponProto> GetUnarmedWeaponProto(int index) const { return GetUnarmedWeaponProto(*this, index); }
    /// The last candidate whose requirements are met, else the first.
    Shared<WeaponProto> GetProtoByRequirements(const std::vector<WeaponProtoRef>& list) const;
    bool HasWeaponRequirements(const WeaponProto& proto) const;
    /// Kept per hand for as long as the same prototype is chosen.
    Shared<Weapon> GetUnarmedWeapon(int index) const;
    /// The weapon in the hand slot, or that hand's unarmed weapon.
    Shared<Weapon> GetWeapon(int index) const;
    Shared<Weapon> GetWeapon() const { return GetWeapon(MainItemIndex); }
    Shared<WeaponProto> GetWeaponProto(int index) const;
    Shared<WeaponProto> GetWeaponProto() const { return GetWeaponProto(MainItemIndex); }
    /// The active hand is empty or holds a weapon.
    bool HasWeapon() const;
    Shared<Consumable> GetConsumable() const;
    bool HasConsumable() const { return GetConsumable() != nullptr; }
    ShotMode GetShotMode() const;
    void SetShotMode(ShotMode mode);
    /// Empties the active hand; the item goes nowhere.
    void RemoveMainItem();
    /// Empties both hands and every wearable slot.
    void Reset();
    bool HasShield() const;
    bool HasUniformPerk(UniformPerk perk) const;
    /// Both hands, then cap, armour, mask and rucksack, empty slots as null. Every call refills the same array.
    const std::array<Shared<Item>, 6>& UpdateItems() const;
    /// Grams.
    int SlotsWeight() const;
    /// Grams.
    int TotalWeight() const;
    int GetItemsCost() const;
    bool HasItemInHand(const EntityProto* prototype) const;
    /// Searches the hands, the mask and the inventory for enough of the item's prototype.
    bool HasItem(const Item& item) const;
    bool HasItemByProto(const EntityProto* prototype) const;
    bool HasItemByName(std::string_view name) const;
    bool HasItemWithWeaponPerkItem(WeaponPerk perk) const;
    /// The inventory's items of that class, then those of `UpdateItems`.
    template<class T>
    std::vector<Shared<T>> FindItemByType() const
    {
        std::vector<Shared<T>> found;
        for (const Shared<Item>& item : CarriedItems()) {
            if (Shared<T> typed = item.template As<T>())
                found.push_back(std::move(typed));
        }
        return found;
    }
    /// That very object from the inventory, or its count from the hands, the mask or one inventory stack.
    bool RemoveItem(const Shared<Item>& target);

private:
    /// The inventory's items, then those of `UpdateItems`.
    std::vector<Shared<Item>> CarriedItems() const;
    void SerializeSlots(Json& node) const;
    void DeserializeSlots(const Json& node);
    void SerializeAppearance(Json& node) const;
    void DeserializeAppearance(const Json& node);
    void DeserializeRole(const std::string& name);
    void DeserializeActionPoints(const Json& node);
    void DeserializeEffects(const Json& node);
    void CollectStunAndGuard();
    void CollectDiseases();
    void CollectBlindness();
    void CollectWornAndHeld();
    void CollectArmourOfTheWounded();
    template<class T>
    T* ConditionAs(ConditionType type) const;

    std::string _fraction;
    bool _inBattle = false;
    std::unique_ptr<Inventory> _inventory;
    Conditions _conditions;
    mutable std::unique_ptr<CharacterResults> _results;
    bool _bonusTurn = false;
    int _ap = 0;
    int _damageFromPlayer = 0;
    int _attacksFromPlayer = 0;
    int _panicLeft = 0;
    int _stunLeft = 0;
    ObservableProperty<std::int64_t> _blindLeft{0};
    int _hotPursuit = 0;
    int _saveAP = 0;
    bool _inDead = false;
    bool _specialDeadMode = false;
    /// Scratch set of `Amnesia`.
    CharacterProtoStats::PerksContainer _perskToRemove;
    int _relationship = 100;
    std::unique_ptr<CharacterFinalStats> _stats;
    Hair _hair = Hair::Random;
    HairColor _hairColor = HairColor::Random;
    Beard _beard = Beard::Random;
    Skin _skin = Skin::Random;
    mutable std::array<Shared<Weapon>, 2> _unarmedWeaponCache;
    mutable std::array<Shared<Item>, 6> _items;
    Shared<CharacterProto> _charProto;
    Modifiers _modifiers;
};

} // namespace Zelk
