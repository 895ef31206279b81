/*
 * Works out which colliders have entered or left a trigger and tells the trigger's listeners.
 * NoteMove collects colliders between steps. Step drops the pairs that no longer hold, then
 * searches around the moved colliders for new ones. The maps are brought up to date before a
 * listener is called, so a listener may cause further moves, which wait for the next Step.
 */
#include "engine/physics/bullet/TriggerPairs.h"

#include "engine/core/Guard.h"
#include "engine/physics/ITriggerListener.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/bullet/ColliderProxy.h"
#include "engine/physics/bullet/DynamicsWorld.h"
#include "engine/physics/bullet/PhysicsWorld.h"

namespace engine {

namespace {

bool IsSwitchedOff(const Ref<Rigidbody>& body)
{
    return body && !body->DetectCollisions();
}

// The overlap test comes last, so that it is spent only on pairs that pass the others. The
// relation has a direction: two triggers may notice each other as two pairs.
bool Notices(ColliderProxy& trigger, ColliderProxy& visitor)
{
    // Comparing the bodies rules out both scenery, which has none, and the parts of one body.
    return trigger.Owner().IsTrigger() && trigger.Body() != visitor.Body() && !IsSwitchedOff(trigger.Body()) &&
           !IsSwitchedOff(visitor.Body()) && trigger.Owner().GetComponent<ITriggerListener>() &&
           PhysicsWorld::Get().Dynamics().Overlap(trigger, visitor);
}

void Tell(const Ref<Collider>& trigger, const Ref<Collider>& visitor, std::string_view name,
          void (ITriggerListener::*notice)(Collider&))
{
    // A listener called earlier may have destroyed any of these objects, so the references are
    // tested again before each use.
    if (!trigger)
        return;
    for (const Ref<ITriggerListener>& listener : trigger->GetSceneObject().GetComponents<ITriggerListener>()) {
        if (listener && visitor)
            Guarded(listener.As<Object>().Get(), name, [&] { ((*listener).*notice)(*visitor); });
    }
}

} // namespace

void TriggerPairs::NoteMove(ColliderProxy& proxy)
{
    _moved.try_emplace(proxy.Serial(), proxy.Owner());
}

void TriggerPairs::Step()
{
    const Pairs exits = TakeExits();
    const Pairs entries = FindEntries();
    // The entries are copied, as they are still needed for telling the listeners.
    _inside.insert(entries.begin(), entries.end());
    _moved.clear();

    for (const auto& [key, pair] : exits)
        Tell(pair.trigger, pair.visitor, "OnTriggerExit", &ITriggerListener::OnTriggerExit);
    for (const auto& [key, pair] : entries)
        Tell(pair.trigger, pair.visitor, "OnTriggerEnter", &ITriggerListener::OnTriggerEnter);
}

TriggerPairs::Pairs TriggerPairs::TakeExits()
{
    Pairs exits;
    for (auto next = _inside.begin(); next != _inside.end();) {
        // The iterator moves on before the entry is extracted, as an extracted entry no longer
        // leads to the next.
        const auto entry = next++;
        if (!StillHolds(entry->first, entry->second))
            exits.insert(_inside.extract(entry));
    }
    return exits;
}

TriggerPairs::Pairs TriggerPairs::FindEntries()
{
    Pairs entries;
    const auto consider = [&](ColliderProxy& trigger, ColliderProxy& visitor) {
        const Key key(trigger.Serial(), visitor.Serial());
        if (!_inside.contains(key) && Notices(trigger, visitor))
            entries.try_emplace(key, Pair{trigger.Owner(), visitor.Owner()});
    };

    for (const auto& [serial, collider] : _moved) {
        // The collider may have been destroyed or disabled since it was noted.
        if (!collider || !collider->IsActiveAndEnabled())
            continue;
        ColliderProxy& moved = ColliderProxy::Of(*collider);
        // The answer lasts until the next question, so nothing in this loop may call Near or
        // Along. If the collider finds itself, the comparison of bodies in Notices rejects it.
        for (ColliderProxy* other : PhysicsWorld::Get().Near(moved.GetBounds())) {
            consider(moved, *other);
            // Either of the two may be the trigger. When both have moved, the pair comes up twice
            // but is entered once.
            consider(*other, moved);
        }
    }
    return entries;
}

bool TriggerPairs::StillHolds(Key key, const Pair& pair) const
{
    if (!pair.trigger || !pair.visitor)
        return false;
    ColliderProxy& trigger = ColliderProxy::Of(*pair.trigger);
    ColliderProxy& visitor = ColliderProxy::Of(*pair.visitor);
    if (key != Key(trigger.Serial(), visitor.Serial()))
        return false;
    // If neither has moved, the pair is kept without a test. Whatever else could end it must
    // therefore be reported through NoteMove.
    const bool moved = _moved.contains(key.first) || _moved.contains(key.second);
    return !moved || Notices(trigger, visitor);
}

} // namespace engine
