/*
 * Spawns muzzle flashes, switches a weapon between its loaded and empty look, and registers these
 * components' fields and operations with the engine by name. Single and multiple muzzles share one
 * spawning helper, which takes the muzzle's pose at the moment of the shot. The multiple one also
 * passes shots on to the character found at Start.
 */
#include "scene/body/WeaponLink.h"

#include "engine/core/Type.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "scene/body/GenderLink.h"
#include "scene/character/CharacterComponent.h"

namespace Zelk {

namespace {

void FlashAt(const engine::Template& flash, const SceneObject& muzzle)
{
    const Transform& place = muzzle.GetTransform();
    engine::Instantiate(flash, place.Position(), place.Rotation());
}

} // namespace

void WeaponLink::Describe(engine::Type<WeaponLink>& type)
{
    type.Field("Flash", &WeaponLink::Flash)
        .Field("FlashSlot", &WeaponLink::FlashSlot)
        .Field("ReloadOn", &WeaponLink::ReloadOn)
        .Field("ReloadOff", &WeaponLink::ReloadOff)
        .Operation("Shot", &WeaponLink::Shot)
        .Operation("UpdateVisual", &WeaponLink::UpdateVisual);
}

void WeaponLink::Shot()
{
    if (Flash && FlashSlot)
        FlashAt(*Flash, *FlashSlot);
}

void WeaponLink::UpdateVisual(bool noammo)
{
    if (ReloadOn)
        ReloadOn->SetActive(noammo);
    if (ReloadOff)
        ReloadOff->SetActive(!noammo);
}

void MultiWeaponLink::Describe(engine::Type<MultiWeaponLink>& type)
{
    type.Field("Flash", &MultiWeaponLink::Flash)
        .Field("FlashSlot", &MultiWeaponLink::FlashSlot)
        .Operation("MultiShot", &MultiWeaponLink::MultiShot);
}

void MultiWeaponLink::Start()
{
    _characterComponent = GetSceneObject().GetComponentInParent<CharacterComponent>();
}

void MultiWeaponLink::MultiShot()
{
    if (!Flash)
        return;
    // The character is told before the muzzle list is checked, so a weapon without muzzles still
    // reports its shot; without a Flash nothing happens at all.
    if (_characterComponent)
        _characterComponent->OnAnimShot();
    if (FlashSlot.empty())
        return;
    // The list is public and may have shrunk since the last shot.
    if (idx >= FlashSlot.size())
        idx = 0;
    if (const Ref<SceneObject>& muzzle = FlashSlot[idx])
        FlashAt(*Flash, *muzzle);
    // An empty slot uses up its turn too: with three slots the index runs 0, 1, 2, 0.
    idx = (idx + 1) % FlashSlot.size();
}

void GenderLink::Describe(engine::Type<GenderLink>& type)
{
    type.Field("gender", &GenderLink::gender);
}

} // namespace Zelk
