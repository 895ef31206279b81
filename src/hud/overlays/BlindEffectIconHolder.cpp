/*
 * Drives the icon of the blindness effect for one character. The constructor fills the view with
 * localized texts, then subscribes to the character's blindness end time; each report goes to
 * Check, which compares it with world time and enables or disables the icon.
 */
#include "hud/overlays/BlindEffectIconHolder.h"

#include "engine/render/Sprite.h"
#include "foundation/resources/ResourceManager.h"
#include "foundation/text/Localization.h"
#include "game/Game.h"
#include "game/time/WorldTime.h"
#include "rules/character/Character.h"
#include "scene/character/CharacterComponent.h"
#include "screens/effects/EffectIconView.h"

#include <fmt/format.h>

namespace Zelk {

BlindEffectIconHolder::BlindEffectIconHolder(Ref<EffectIconView> view, CharacterComponent& character)
    : EffectIconHolder(std::move(view))
{
    const Shared<engine::Sprite> sprite = ResourceManager::Load<engine::Sprite>(SpritePath, ResourceManager::EXT_ASSET);
    SetSprite(sprite);
    _visible = sprite != nullptr;
    _modifiers.Clear();
    if (_view) {
        _view->SetHeader(Localization::Localize(fmt::format("condition.{}", Name)));
        _view->SetModifications(_modifiers);
        _view->SetDescription(Localization::Localize(fmt::format("mobile.condition.{}_hint", Name)));
    }
    _blindSubscription.Dispose();
    const Shared<Character> data = character.GetCharacter();
    // Without character data there is nothing to follow, and the icon's state is left as it is.
    if (!data)
        return;
    _blindSubscription = data->BlindLeft().Subscribe(this, &BlindEffectIconHolder::Check);
    // Sets the state from the current value at once, without waiting for a change.
    Check(data->BlindLeft().Value());
}

void BlindEffectIconHolder::OnFree()
{
    // Ends the reports, so Check is not called for a freed icon.
    _blindSubscription.Dispose();
}

void BlindEffectIconHolder::Check(std::int64_t end)
{
    const Ref<Game>& game = Game::World();
    const std::int64_t now = game ? game->worldTime().Time() : 0;
    if (Shows(now, end))
        Enable();
    else
        Disable();
}

} // namespace Zelk
