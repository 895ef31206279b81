/*
 * Turns a Character into a Json record and back. Serialize leaves out many values that are empty,
 * zero or at their default, and Deserialize mostly leaves a field as it stands when its key is
 * absent, so the two depend on the same defaults. Loading starts with the prototypes, since stats
 * and action points build on them, goes on to inventory, slots, conditions and effects, and ends
 * with Behavior. An unknown enumeration name, a broken slot item or a bad hand index is logged,
 * and the rest of the record is still read.
 */
#include "engine/core/DataError.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "foundation/prototypes/Prototypes.h"
#include "foundation/resources/ResourceManager.h"
#include "game/Game.h"
#include "rules/character/Character.h"
#include "rules/effects/Effect.h"
#include "rules/inventory/Inventory.h"
#include "rules/items/Uniform.h"
#include "rules/prototypes/CharacterProto.h"
#include "rules/prototypes/CreatureProto.h"
#include "rules/results/CharacterResults.h"

namespace Zelk {

namespace {

constexpr std::string_view RoleFolder = "Entities/Character/";

/// An enumeration from a record; a name that is no member keeps what there was.
template<class E>
void ReadMember(const Json& node, std::string_view key, E& field)
{
    if (!node.Has(key))
        return;
    const std::string& name = node[key].AsString();
    // Parsing alone is not enough: the value must also be a defined member before it may reach the
    // field.
    if (const std::optional<E> member = engine::ParseEnum<E>(name); member && engine::IsDefined(*member))
        field = *member;
    else
        Log::Error(R"(Character: "{}" cannot be "{}"; it stays {})", key, name, engine::EnumName(field));
}

/// A drawn skin may lie beyond the named ones, and is then written as its number.
void ReadSkin(const Json& node, Character::Skin& field)
{
    if (!node.Has("skin"))
        return;
    const std::string& name = node["skin"].AsString();
    if (const std::optional<Character::Skin> skin = ParseSkin<Character::Skin>(name)) {
        field = *skin;
        return;
    }
    Log::Error(R"(Character: "skin" cannot be "{}"; it stays {})", name, engine::EnumName(field));
}

void ReadInt(const Json& node, std::string_view key, int& field)
{
    if (node.Has(key))
        field = node[key].AsInt();
}

void ReadBool(const Json& node, std::string_view key, bool& field)
{
    if (node.Has(key))
        field = node[key].AsBool();
}

// Zero and negative values leave no key. The matching read then keeps the field's current value,
// so an absent key does not reset a counter that is already running.
void WriteIfPositive(Json& node, std::string_view key, std::int64_t value)
{
    if (value > 0)
        node.Set(key, value);
}

// Gives null both for an absent key and for an item that cannot be loaded. Catching DataError here
// keeps one broken item from ending the load of the whole character.
Shared<Entity> LoadSlot(const Json& node, std::string_view key, const Ref<EntityComponent>& component)
{
    if (!node.Has(key))
        return nullptr;
    try {
        return Entity::Load(node[key], component);
    } catch (const engine::DataError& error) {
        Log::Error("Character: \"{}\" holds no item: {}", key, error.what());
        return nullptr;
    }
}

} // namespace

void Character::Serialize(Json& node) const
{
    if (mProto)
        node.Set("proto", mProto->Name());
    else
        Log::Info("Character:Serialize No proto!");
    if (_charProto)
        node.Set("character", _charProto->Name());
    if (_inBattle)
        node.Set("inBattle", true);
    if (DeadAnim != "Die")
        node.Set("deadAnim", DeadAnim);
    if (Caps.Value() != CharacterCaps::None)
        node.Set("caps", Caps.Value());
    // Written even when 0, because Deserialize reads this key without asking whether it is there.
    node.Set("damage", ReceivedDamage.Value());
    node.Set("ap", _ap);
    node.Set("bonusTurn", _bonusTurn);
    node.Set("relationship", _relationship);
    if (!_fraction.empty())
        node.Set("fraction", _fraction);
    if (!boneState.empty())
        node.Set("boneState", boneState);
    if (battleTargets.Count() > 0) {
        // Set hands back the stored array, so the names added below land in the record itself.
        Json& targets = node.Set("battleTargets", Json::Array());
        for (const std::string& name : battleTargets)
            targets.Add(name);
    }
    WriteIfPositive(node, "damageFromPlayer", _damageFromPlayer);
    WriteIfPositive(node, "attacksFromPlayer", _attacksFromPlayer);
    WriteIfPositive(node, "saveAP", _saveAP);
    WriteIfPositive(node, "panicLeft", _panicLeft);
    WriteIfPositive(node, "stunLeft", _stunLeft);
    WriteIfPositive(node, "blindLeft", _blindLeft.Value());
    // The special mode is nested under death on both sides: Deserialize looks for it only when
    // "inDead" is present.
    if (_inDead) {
        node.Set("inDead", true);
        if (_specialDeadMode)
            node.Set("specialDeadMode", true);
    }
    WriteIfPositive(node, "hotPursuit", _hotPursuit);
    node.Set("shotMode", engine::ToInt(unarmedShotMode));
    // Stats go into the record only for a role that stores them. Deserialize tests the same flag,
    // so both sides must keep the same condition.
    if (_charProto && _charProto->StoreStats)
        _charProto->Stats.Serialize(node.Set("stats", Json::Object()));
    _inventory->Serialize(node.Set("inventory", Json::Array()));
    node.Set("mainItemIndex", MainItemIndex);
    SerializeSlots(node);

    Json& conditions = node.Set("conditions", Json::Object());
    for (const std::unique_ptr<Condition>& condition : _conditions)
        condition->Serialize(conditions);
    Json& effects = node.Set("effects", Json::Array());
    for (const Shared<Effect>& effect : Effects)
        effect->Serialize(effects.Add(Json::Object()));

    SerializeAppearance(node);
    // The results write into the character's own node, not into a child object. On loading,
    // "results_data" is the key that tells whether there are any to restore.
    if (_results)
        _results->Serialize(node);
    Behavior::Serialize(node);
}

void Character::SerializeSlots(Json& node) const
{
    // The keys here must match those in DeserializeSlots. An empty slot writes no key at all.
    const std::pair<std::string_view, Shared<Entity>> slots[] = {
        {"item1", MainItem[0]}, {"item2", MainItem[1]}, {"rucksack", Rucksack},
        {"cap", Cap},           {"armor", Armor},       {"head_mask", Mask},
    };
    for (const auto& [key, item] : slots) {
        if (item)
            node.Set(key, Entity::Save(item));
    }
}

// Random is the value that is left out, so a record without one of these keys leaves the field as
// it was before loading.
void Character::SerializeAppearance(Json& node) const
{
    if (_skin != Skin::Random)
        node.Set("skin", _skin);
    if (_beard != Beard::Random)
        node.Set("beard", _beard);
    if (_hair != Hair::Random)
        node.Set("hair", _hair);
    if (_hairColor != HairColor::Random)
        node.Set("hairColor", _hairColor);
}

void Character::Deserialize(const Json& node)
{
    if (node.Has("proto"))
        LoadProto<CreatureProto>("Entities/Creature/", node["proto"].AsString());
    if (node.Has("character"))
        DeserializeRole(node["character"].AsString());
    ReadBool(node, "inBattle", _inBattle);
    if (node.Has("deadAnim"))
        DeadAnim = node["deadAnim"].AsString();
    // An "ai" of false marks the character as the player's, but this is only a starting value: a
    // valid "caps" key read next replaces it.
    if (node.Has("ai") && !node["ai"].AsBool())
        Caps.Set(CharacterCaps::Player);
    // Caps is a property and cannot be bound to a plain reference, so the value passes through a
    // local. With no "caps" key the same value is set again.
    CharacterCaps caps = Caps.Value();
    ReadMember(node, "caps", caps);
    Caps.Set(caps);
    // DeserializeRole has by now replaced a role that stores stats with a private copy, so this
    // write does not change the loaded prototype. It must stay after that call.
    if (_charProto && _charProto->StoreStats)
        _charProto->Stats.Deserialize(node["stats"]);
    _inventory->Deserialize(node["inventory"]);
    DeserializeActionPoints(node);
    ReadBool(node, "bonusTurn", _bonusTurn);
    ReadInt(node, "damageFromPlayer", _damageFromPlayer);
    ReadInt(node, "attacksFromPlayer", _attacksFromPlayer);
    ReadInt(node, "saveAP", _saveAP);
    ReadInt(node, "panicLeft", _panicLeft);
    ReadInt(node, "stunLeft", _stunLeft);
    // Despite its name this holds the world time at which blindness ends, as CollectBlindness
    // compares it with the clock, hence the 64-bit read.
    if (node.Has("blindLeft"))
        _blindLeft.Set(node["blindLeft"].AsLong());
    if (node.Has("inDead")) {
        _inDead = node["inDead"].AsBool();
        ReadBool(node, "specialDeadMode", _specialDeadMode);
    }
    ReadInt(node, "hotPursuit", _hotPursuit);
    ReceivedDamage.Set(node["damage"].AsInt());
    SetFraction(node["fraction"].AsString());
    if (node.Has("boneState"))
        boneState = node["boneState"].AsString();
    ReadMember(node, "shotMode", unarmedShotMode);
    ReadInt(node, "relationship", _relationship);
    DeserializeSlots(node);

    if (node.Has("conditions")) {
        // The conditions already exist and are filled in place from one shared object; each picks
        // out its own keys.
        for (const std::unique_ptr<Condition>& condition : _conditions)
            condition->Deserialize(node["conditions"]);
    }
    DeserializeEffects(node["effects"]);
    if (node.Has("battleTargets")) {
        // Cleared first so that the targets of the record replace the present ones instead of
        // joining them.
        battleTargets.Clear();
        for (const Json& name : node["battleTargets"].Items())
            battleTargets.Add(name.AsString());
    }
    DeserializeAppearance(node);
    if (node.Has("results_data")) {
        _results = std::make_unique<CharacterResults>();
        _results->Deserialize(node);
    }
    Behavior::Deserialize(node);
}

// Finds the role by name. When none is found under a non-empty name, a renamed copy of the
// fallback role stands in, and since Serialize writes the role's name, the requested name survives
// the next save. An empty name gets no fallback.
void Character::DeserializeRole(const std::string& name)
{
    _charProto = ResourceManager::Load<CharacterProto>(std::string(RoleFolder) + name, ResourceManager::EXT_ASSET);
    // A role that was loaded but does not go by the requested name counts as not found.
    if (_charProto && !GoesBy(*_charProto, name))
        _charProto = nullptr;
    if (!_charProto && !name.empty()) {
        Log::ErrorOnce("Fallback {}{}", RoleFolder, name);
        const Shared<CharacterProto> fallback = ResourceManager::Load<CharacterProto>(
            std::string(RoleFolder) + std::string(FallbackName), ResourceManager::EXT_ASSET);
        if (fallback) {
            // The copy is renamed, not the loaded fallback, which other characters may need under
            // its own name.
            _charProto = fallback->Duplicate().As<CharacterProto>();
            _charProto->SetName(name);
        }
    }
    // This character's own copy, which it saves.
    if (_charProto && _charProto->StoreStats)
        _charProto = _charProto->Duplicate().As<CharacterProto>();
}

void Character::DeserializeSlots(const Json& node)
{
    // Only 0 and 1 are hands; another number would point past them.
    if (node.Has("mainItemIndex")) {
        const int index = node["mainItemIndex"].AsInt();
        if (index == 0 || index == 1)
            MainItemIndex = index;
        else
            Log::Error("Character: \"mainItemIndex\" cannot be {}; it stays {}", node["mainItemIndex"].AsString(),
                       MainItemIndex);
    }

    const Ref<EntityComponent> component = GetEntityComponent();
    const std::pair<std::string_view, Shared<Item>*> hands[] = {{"item1", &MainItem[0]}, {"item2", &MainItem[1]}};
    for (const auto& [key, slot] : hands) {
        // A present key overwrites the slot even when loading fails, so a broken item leaves the
        // hand empty, while an absent key leaves it untouched. The same holds for the wearables
        // below.
        if (node.Has(key))
            *slot = LoadSlot(node, key, component).As<Item>();
    }
    const std::pair<std::string_view, Shared<Uniform>*> wearables[] = {
        {"rucksack", &Rucksack}, {"cap", &Cap}, {"armor", &Armor}, {"head_mask", &Mask}};
    for (const auto& [key, slot] : wearables) {
        if (node.Has(key))
            *slot = LoadSlot(node, key, component).As<Uniform>();
    }
}

void Character::DeserializeActionPoints(const Json& node)
{
    if (!node.Has("ap")) {
        // No saved points means a full turn's worth from the stats, or 0 for a character that is
        // not valid.
        _ap = IsValid() ? _stats->ActionPoints() : 0;
        return;
    }
    // A turn ends when the points reach 0, so a damaged record must not start below it.
    const int points = node["ap"].AsInt();
    if (points < 0)
        Log::Error("Character: \"ap\" cannot be {}; it becomes 0", points);
    SetAP(points);
}

void Character::DeserializeEffects(const Json& node)
{
    // The caller passes node["effects"] without checking for the key, so anything but an array is
    // taken as no effects.
    if (!node.IsArray())
        return;
    for (const Json& record : node.Items()) {
        const Shared<Effect> effect = MakeShared<Effect>();
        effect->Deserialize(record);
        // An effect whose prototype could not be found is dropped here instead of being kept
        // without its rules.
        if (effect->Proto())
            Effects.Add(effect);
    }
}

void Character::DeserializeAppearance(const Json& node)
{
    ReadSkin(node, _skin);
    ReadMember(node, "beard", _beard);
    ReadMember(node, "hair", _hair);
    ReadMember(node, "hairColor", _hairColor);
}

} // namespace Zelk
