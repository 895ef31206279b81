/*
 * Runs a message box with one button. Opening picks a sound by message type, activates the object,
 * fills the label and stores the callback; the button plays the closing sound, hides the object
 * and runs that callback. Sounds go through the world's HUD, so without one the box works
 * silently.
 */
#include "game/ui/InfoMessage.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Type.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/text/Label.h"
#include "foundation/text/GameUtils.h"
#include "game/Game.h"
#include "hud/hub/PlayerHUD.h"

namespace Zelk {

namespace {

void PlayOnHUD(const AudioClipRef& clip)
{
    if (const Ref<PlayerHUD> hud = Game::WorldHUD())
        hud->PlayUISound(clip);
}

} // namespace

void InfoMessage::Describe(engine::Type<InfoMessage>& type)
{
    type.Field("_desc", &InfoMessage::_desc)
        .Field("_soundInfo", &InfoMessage::_soundInfo)
        .Field("_soundWarn", &InfoMessage::_soundWarn)
        .Field("_soundClose", &InfoMessage::_soundClose)
        .Operation("OnOk", &InfoMessage::OnOk);
}

void InfoMessage::Show(MessageType type, const std::string&, const std::string& desc, const Action<>& onButton)
{
    if (type == MessageType::Warn)
        PlayOnHUD(_soundWarn);
    else if (type == MessageType::Info)
        PlayOnHUD(_soundInfo);
    GetSceneObject().SetActive(true);
    if (_desc)
        _desc->SetText(GameUtils::ToStyleText(desc));
    _onButton = onButton;
}

void InfoMessage::OnOk()
{
    PlayOnHUD(_soundClose);
    // Hidden before the callback runs, so that a box the callback opens again is not closed by
    // this same press.
    GetSceneObject().SetActive(false);
    if (_onButton)
        _onButton();
}

} // namespace Zelk
