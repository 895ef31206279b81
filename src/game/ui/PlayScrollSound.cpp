/*
 * Plays the HUD's scroll sound when the height of the slot's first corner changes sign between two
 * scrollbar events. `SetScroll` makes the subscription, which is dropped when the scrollbar is
 * replaced or the component destroyed; the last height is kept from one event to the next.
 */
#include "game/ui/PlayScrollSound.h"

#include "engine/core/Type.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Scrollbar.h"
#include "game/Game.h"
#include "hud/hub/PlayerHUD.h"

namespace Zelk {

void PlayScrollSound::Describe(engine::Type<PlayScrollSound>& type)
{
    type.Field("_slot", &PlayScrollSound::_slot).Field("type", &PlayScrollSound::type);
}

void PlayScrollSound::SetScroll(const Ref<engine::Scrollbar>& scrollbar)
{
    // A slot hears one list: a second call moves it rather than ticking twice.
    if (_scrollBar)
        _scrollBar->onValueChanged.Remove(this, &PlayScrollSound::PlaySound);
    _scrollBar = scrollbar;
    if (_scrollBar)
        _scrollBar->onValueChanged.Add(this, &PlayScrollSound::PlaySound);
}

void PlayScrollSound::PlaySound(float)
{
    if (_slot)
        _cornersSlot = _slot->WorldCorners();
    const float y = _cornersSlot[0].y;
    // Moving from 12 to -3 is a crossing, from 12 to 4 is not. The first event compares with the
    // initial 0, so it only records a height.
    const bool crossed = (y < 0 && _previousSlotPos > 0) || (y > 0 && _previousSlotPos < 0);
    // Stored before the early returns, so that the next event compares with this one even if
    // nothing was played.
    _previousSlotPos = y;
    if (!crossed)
        return;
    const Ref<PlayerHUD> hud = Game::WorldHUD();
    if (!hud)
        return;
    if (const PlayerHUD::ScrollbarSound* sound = hud->GetScrollbarSound(engine::ToInt(type)))
        hud->PlayUISound(sound->change);
}

void PlayScrollSound::OnDestroy()
{
    if (_scrollBar)
        _scrollBar->onValueChanged.Remove(this, &PlayScrollSound::PlaySound);
}

} // namespace Zelk
