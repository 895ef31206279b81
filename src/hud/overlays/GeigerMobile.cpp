/*
 * Shows or hides the radiation gauge from the player's hands, the camera and the battle state, and
 * on a phone shifts the loot toggle to match. `Start` records the toggle's resting height, which
 * `MoveToggle` later works from. `_defaultPosition` remembers where the toggle stands, so the
 * repeated `Invalidate` calls move it only on a change.
 */
#include "hud/overlays/GeigerMobile.h"

#include "combat/battle/Battle.h"
#include "combat/camera/CameraControl.h"
#include "engine/core/Type.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "frontend/device/DeviceMetrics.h"
#include "game/Game.h"
#include "rules/character/Character.h"
#include "rules/items/Item.h"
#include "rules/items/ItemProtos.h"
#include "scene/character/CharacterComponent.h"

namespace Zelk {

namespace {

bool GeigerInEitherHand(const Character& character, const Shared<ItemProto>& geiger)
{
    // An unset prototype must match nothing.
    if (!geiger)
        return false;
    for (const Shared<Item>& item : character.MainItem) {
        if (item && item->Count() >= 0 && item->Prototype() == geiger)
            return true;
    }
    return false;
}

} // namespace

void GeigerMobile::Describe(engine::Type<GeigerMobile>& type)
{
    type.Field("_radLevel", &GeigerMobile::_radLevel)
        .Field("_highlightToggle", &GeigerMobile::_highlightToggle)
        .Field("_toggleOffset", &GeigerMobile::_toggleOffset)
        .Field("_geiger", &GeigerMobile::_geiger);
}

void GeigerMobile::Start()
{
    if (_highlightToggle)
        _posY = _highlightToggle->AnchoredPosition().y;
}

void GeigerMobile::Invalidate()
{
    const Ref<Game>& game = Game::World();
    const Ref<CharacterComponent> player = Game::PlayerCharacter();
    const Shared<Character> character = player ? player->GetCharacter() : nullptr;
    const bool held = character && GeigerInEitherHand(*character, _geiger.Get());
    const Ref<CameraControl> camera = game ? game->cameraControl() : nullptr;
    // A camera is found only through the game, so the game needs no check of its own here.
    const bool driving = camera && camera->WorldViewMode() && game->IsDriveVehicle();
    const bool phone = DeviceMetrics::IsDevicePhone();
    if (!held || driving) {
        if (_radLevel)
            _radLevel->SetActive(false);
        if (phone && !_defaultPosition) {
            MoveToggle(false);
            _defaultPosition = true;
        }
        return;
    }
    // A battle hides the gauge but does not send the toggle back; only putting the counter away or
    // driving does.
    const bool shown = !game->battle().InBattle();
    if (_radLevel)
        _radLevel->SetActive(shown);
    if (phone && shown && _defaultPosition) {
        MoveToggle(true);
        _defaultPosition = false;
    }
}

void GeigerMobile::MoveToggle(bool shouldMove)
{
    if (!_highlightToggle)
        return;
    // The height is set from the resting one, not added to the present one, so repeated calls do
    // not pile up: resting at 100 with an offset of 60, the toggle goes to 160 each time.
    const Vector2 position = _highlightToggle->AnchoredPosition();
    _highlightToggle->SetAnchoredPosition(Vector2(position.x, shouldMove ? _posY + _toggleOffset : _posY));
}

} // namespace Zelk
