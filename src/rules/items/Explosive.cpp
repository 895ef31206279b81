/*
 * Arms explosives against the world clock and sets them off on the ground or at their carrier's
 * place. `SetTimer` and `Deserialize` lead to `CheckTimer`, which registers `OnTimer`; that blasts
 * a lying charge directly and sends a carried one through `SpawnAndBoomItem`. `m_Timer` ties these
 * together: a negative value means not armed, and resetting it after a blast turns the remaining
 * timers into no-ops.
 */
#include "rules/items/Explosive.h"

#include "combat/control/PlayerControl.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/entities/EntityHolder.h"
#include "game/Game.h"
#include "game/services/GameServices.h"
#include "game/time/WorldTime.h"
#include "rules/character/Character.h"
#include "rules/containers/Locker.h"
#include "rules/inventory/Inventory.h"
#include "rules/items/ItemComponents.h"
#include "rules/items/ItemProtos.h"
#include "rules/prototypes/CharacterProto.h"
#include "rules/world/RulesWorld.h"
#include "scene/character/CharacterComponent.h"

namespace Zelk {

namespace {

// Added to the holder's y coordinate, so the charge appears a little above the holder's position.
constexpr float DropHeight = 0.2f;
constexpr std::string_view StolenFaction = "_stolen_";
/// A charge slipped into someone's pockets that killed its carrier.
constexpr std::string_view PlantedChargeAchievement = "CLASSIC";

void PlayBoomSound(const ExplosiveProto& proto)
{
    if (const Ref<CharacterComponent> player = Game::PlayerCharacter(); player && !proto.BoomSounds.empty())
        player->PlayRandomSound(proto.BoomSounds, 1, CharacterComponent::AudioSourceType::Character);
}

// A character without a prototype counts as not suicidal.
bool IsSuicidal(const Character& character)
{
    return character.CharProto() && character.CharProto()->aiBehavior == CharacterProto::AIBehavior::Suicidal;
}

/// Takes the charge out of every place of the holder's entity that holds it: hands, inventory, chest, object.
void TakeFromHolder(Entity& holder, const Shared<Item>& charge)
{
    // The inventory and the hands are separate places, so a character has both cleared, whichever
    // of them held the charge.
    if (auto* character = dynamic_cast<Character*>(&holder)) {
        character->GetInventory().Remove(charge);
        for (Shared<Item>& held : character->MainItem) {
            if (held == charge)
                held = nullptr;
        }
    } else if (auto* chest = dynamic_cast<Chest*>(&holder)) {
        chest->Inventory().Remove(charge);
    } else if (auto* interactive = dynamic_cast<Interactive*>(&holder)) {
        interactive->Inventory().Remove(charge);
    }
}

// Looks in the same places that `TakeFromHolder` empties. A new sort of holder has to be added to
// both, or a charge could be found there and not taken out.
bool Holds(const Entity& holder, const Shared<Item>& charge)
{
    if (const auto* character = dynamic_cast<const Character*>(&holder)) {
        return character->GetInventory().ContainsByRef(charge) || character->MainItem[0] == charge ||
               character->MainItem[1] == charge;
    }
    if (const auto* chest = dynamic_cast<const Chest*>(&holder))
        return chest->Inventory().ContainsByRef(charge);
    if (const auto* interactive = dynamic_cast<const Interactive*>(&holder))
        return interactive->Inventory().ContainsByRef(charge);
    return false;
}

/// A charge that went into a hand or was passed on may have lost its link to whoever carries it; the live objects
/// still know.
Ref<EntityComponent> FindHolder(const Shared<Item>& charge)
{
    if (!Game::World())
        return nullptr;
    // The first match is enough, because an item lies in one place at a time.
    for (const Ref<EntityComponent>& component : Game::World()->Entities().GetEntities<EntityComponent>()) {
        const Shared<Entity>& entity = component ? component->GetEntity() : nullptr;
        if (entity && Holds(*entity, charge))
            return component;
    }
    return nullptr;
}

} // namespace

Shared<ExplosiveProto> Explosive::Prototype() const
{
    return mProto.As<ExplosiveProto>();
}

void Explosive::Serialize(Json& node) const
{
    Item::Serialize(node);
    // An absolute world time, not the seconds left. An unarmed charge writes -1, which reads back
    // as unarmed.
    node.Set("timer", m_Timer);
}

void Explosive::Deserialize(const Json& node)
{
    // The base call also loads the prototype, through the `DeserializeProto` override below.
    Item::Deserialize(node);
    // A record without a timer, as a level may author it, is a charge that nobody armed.
    m_Timer = node.Has("timer") ? node["timer"].AsLong(NotArmed) : NotArmed;
    // `Item::Clone` reads its record back this way too, so a copy of an armed charge gets a timer
    // of its own for the same moment.
    if (Game::World())
        CheckTimer();
}

void Explosive::DeserializeProto(const Json& node)
{
    if (node.Has("proto"))
        LoadProto<ExplosiveProto>(EntityProto::KindPath(ExplosiveProto::KindFolder), node["proto"].AsString());
}

bool Explosive::Collectable() const
{
    return !IsArmed() && Item::Collectable();
}

void Explosive::SetTimer(int seconds)
{
    if (seconds < 0 || !Game::World())
        return;
    // The seconds are widened before the multiplication, so the product is formed in 64 bits. A
    // count of 0 is accepted and falls due at the present world time.
    m_Timer = Game::World()->worldTime().Time() + static_cast<std::int64_t>(seconds) * WorldTime::TimeInMs;
    CheckTimer();
}

void Explosive::CheckTimer()
{
    // Keeps unarmed charges, which also pass here on loading, from registering a timer.
    if (m_Timer < 0 || !Game::World())
        return;
    Game::World()->worldTime().AddTimer(m_Timer, Action<>(SharedFrom(this), &Explosive::OnTimer));
}

void Explosive::OnTimer()
{
    // Every arming adds a timer. Once the charge has gone off the others find nothing to set off, also when they fall
    // due in the frame of the blast, while its object still stands until the frame ends.
    if (!IsArmed())
        return;
    const Ref<EntityComponent>& component = GetEntityComponent();
    // An `ExplosiveComponent` means that the charge lies in the level as its own object. Any other
    // component is taken for the holder.
    if (const Ref<ExplosiveComponent> lying = component.As<ExplosiveComponent>()) {
        const Ref<CharacterComponent> player = Game::PlayerCharacter();
        if (Prototype())
            PlayBoomSound(*Prototype());
        if (player) {
            // The blast needs an attacker, and a lying charge is put down to the player's
            // character as a direct hit.
            lying->Explosion(false, *player);
            m_Timer = NotArmed;
        }
        return;
    }
    // The found holder is stored as the charge's component because `SpawnAndBoomItem` reads it
    // from there. Without a holder nothing is dropped.
    if (!component) {
        if (const Ref<EntityComponent> holder = FindHolder(SharedFrom(this)))
            SetEntityComponent(holder);
    }
    if (GetEntityComponent())
        SpawnAndBoomItem();
}

void Explosive::SpawnAndBoomItem()
{
    // Kept in a local, since the charge is bound to the dropped object further down and the holder
    // is still needed until then.
    const Ref<EntityComponent> holder = GetEntityComponent();
    const Shared<ExplosiveProto> proto = Prototype();
    if (!holder || !proto)
        return;
    // Keeps the charge alive while the holder lets go of its references.
    const Shared<Explosive> self = SharedFrom(this);
    const Shared<engine::Template> look = proto->Template();
    const Vector3 place = holder->GetTransform().Position() + Vector3(0, DropHeight, 0);
    const Ref<SceneObject> dropped = look ? engine::Instantiate(*look, place, Quaternion()) : nullptr;

    // Damage counts as indirect only when a character carried the charge; from a chest or another
    // object it stays direct. The player is the attacker unless the carrier is suicidal, who then
    // answers for the blast.
    bool indirect = false;
    Ref<CharacterComponent> attacker = Game::PlayerCharacter();
    const Ref<CharacterComponent> carrier = holder.As<CharacterComponent>();
    const Shared<Character> carrierCharacter = carrier ? carrier->GetCharacter() : nullptr;
    // Taken out before the charge is bound to the dropped object, so that it never lies in two
    // places at once.
    if (const Shared<Entity>& holderEntity = holder->GetEntity())
        TakeFromHolder(*holderEntity, self);
    if (carrier) {
        carrier->Cell();
        indirect = true;
        if (carrierCharacter && IsSuicidal(*carrierCharacter))
            attacker = carrier;
    }

    const Ref<EntityComponent> bound = dropped ? dropped->GetComponent<EntityComponent>() : nullptr;
    if (bound)
        bound->SetEntity(self);
    else if (dropped)
        Log::Error("{}: eComp is null", dropped->Name());

    // Asks for the component again: the bind above should have replaced the holder with the
    // dropped object. If there is no such object, neither sound nor damage follows.
    if (const Ref<ExplosiveComponent> lying = GetEntityComponent().As<ExplosiveComponent>()) {
        PlayBoomSound(*proto);
        if (attacker)
            lying->Explosion(indirect, *attacker);
    }
    // Must come after the blast, so that `IsDead` can reflect its damage. The player as carrier is
    // excluded, and the charge must still bear the `StolenFaction` mark.
    if (carrierCharacter && !carrierCharacter->IsPlayer() && carrier->IsDead() && fraction == StolenFaction) {
        if (const Ref<GameServices>& services = Game::World() ? Game::World()->Services() : nullptr)
            services->ApplyAchievement(PlantedChargeAchievement, 1);
    }
    // Reset even when no object could be dropped, so that a remaining timer does not try again.
    m_Timer = NotArmed;
}

} // namespace Zelk
