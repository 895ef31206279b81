/*
 * Hands short texts to the whoop overlay, which shows them at a place in the world. `WhoopPlayer`
 * goes through `Whoop` with the player's transform to follow, while `WhoopPopup` adds its text
 * directly and gives the caller the popup. Without the overlay, texts are dropped, though `Whoop`
 * still calls `onEnd`, so that whoever waits for it goes on.
 */
#include "combat/control/PlayerControl.h"
#include "engine/scene/Transform.h"
#include "game/Game.h"
#include "hud/hub/PlayerHUD.h"
#include "hud/overlays/WhoopHUD.h"
#include "hud/overlays/WhoopPopup.h"
#include "scene/character/CharacterComponent.h"

namespace Zelk {

void PlayerHUD::Whoop(const std::string& text, const Vector3& pos, const Ref<Transform>& tracking,
                      const Color& textColor, const Action<>& onEnd)
{
    if (!m_Whoop) {
        // Nothing can show, so the text ends at once.
        onEnd();
        return;
    }
    // An empty `onEnd` is passed as null rather than wrapped, so that the overlay does not receive
    // a handler with nothing behind it.
    m_Whoop->AddText(text, pos, tracking, textColor, false, 0, onEnd ? WhoopText::EndHandler(onEnd) : nullptr);
}

void PlayerHUD::WhoopPlayer(const std::string& text, const Vector3& pos, const Color& textColor)
{
    const Ref<Game>& game = Game::World();
    const Ref<PlayerControl> control = game ? game->Player() : nullptr;
    const Ref<CharacterComponent> player = control ? control->GetCharacterComponent() : nullptr;
    // Without a game, a player or a character, the text is still added, with nothing to follow.
    Whoop(text, pos, player ? Ref<Transform>(&player->GetTransform()) : nullptr, textColor, nullptr);
}

Shared<Zelk::WhoopPopup> PlayerHUD::WhoopPopup(const std::string& text, const Vector3& pos, const Color& textColor,
                                               float waitTime)
{
    if (!m_Whoop)
        return nullptr;
    const Shared<WhoopHUD::WhoopData> entry = m_Whoop->AddText(text, pos, nullptr, textColor, true, waitTime, nullptr);
    return entry ? entry->popup : nullptr;
}

void PlayerHUD::ResetWhoops()
{
    if (m_Whoop)
        m_Whoop->ClearAll();
}

} // namespace Zelk
