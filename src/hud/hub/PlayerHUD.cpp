#include "hud/hub/PlayerHUD.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/Type.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Label.h"
#include "foundation/NotBuiltYet.h"
#include "hud/barter/BarterHUD.h"
#include "hud/hub/CanvasesStackedSwitcher.h"
#include "hud/items/PinMenuHUD.h"
#include "scene/character/CharacterComponent.h"
#include "screens/dialog/DialogHUD.h"

namespace Zelk {

void PlayerHUD::Describe(engine::Type<PlayerHUD>& type)
{
    type.Field("Dialog", &PlayerHUD::_dialog)
        .Field("Barter", &PlayerHUD::_barter)
        .Field("m_Canvas", &PlayerHUD::m_Canvas)
        .Field("m_Menu", &PlayerHUD::m_Menu)
        .Field("m_LoadingSplash", &PlayerHUD::m_LoadingSplash)
        .Field("m_LoadingSplashPicture", &PlayerHUD::m_LoadingSplashPicture)
        .Field("m_LoadingSplashText", &PlayerHUD::m_LoadingSplashText)
        .Field("m_LoadingSplashCenterText", &PlayerHUD::m_LoadingSplashCenterText);
}

void PlayerHUD::DeactivatePDA()
{
    NotBuiltYet("PlayerHUD::DeactivatePDA");
}

void PlayerHUD::DeactivateQuests()
{
    NotBuiltYet("PlayerHUD::DeactivateQuests");
}

void PlayerHUD::DeactivateInventory()
{
    NotBuiltYet("PlayerHUD::DeactivateInventory");
}

Shared<engine::AudioMixer> PlayerHUD::GetAudioMixer() const
{
    NotBuiltYet("PlayerHUD::GetAudioMixer");
    return nullptr;
}

void PlayerHUD::ResetHighlightButton()
{
    NotBuiltYet("PlayerHUD::ResetHighlightButton");
}

void PlayerHUD::SetHighlightLoot(bool)
{
    NotBuiltYet("PlayerHUD::SetHighlightLoot");
}

void PlayerHUD::Reset()
{
    NotBuiltYet("PlayerHUD::Reset");
}

bool PlayerHUD::HasModal() const
{
    NotBuiltYet("PlayerHUD::HasModal");
    return false;
}

void PlayerHUD::PlayUISound(const AudioClipRef&)
{
    NotBuiltYet("PlayerHUD::PlayUISound");
}

void PlayerHUD::PlayRandomUISound(const std::vector<AudioClipRef>&)
{
    NotBuiltYet("PlayerHUD::PlayRandomUISound");
}

void PlayerHUD::PlayLogMessageSound()
{
    NotBuiltYet("PlayerHUD::PlayLogMessageSound");
}

void PlayerHUD::ShowScan(float, float, const Vector3&)
{
    NotBuiltYet("PlayerHUD::ShowScan");
}

void PlayerHUD::HideScan()
{
    NotBuiltYet("PlayerHUD::HideScan");
}

void PlayerHUD::ShowHitBlood(const Vector3&, const Quaternion&, int, bool, int)
{
    NotBuiltYet("PlayerHUD::ShowHitBlood");
}

void PlayerHUD::ShowPocket(CharacterComponent&, Zelk::Inventory&, bool, const std::string&, const Action<>&,
                           const Ref<CharacterComponent>&)
{
    NotBuiltYet("PlayerHUD::ShowPocket");
}

bool PlayerHUD::HasUIModal() const
{
    NotBuiltYet("PlayerHUD::HasUIModal");
    return false;
}

void PlayerHUD::EnablePlayerPathVisualizer(bool)
{
    NotBuiltYet("PlayerHUD::EnablePlayerPathVisualizer");
}

void PlayerHUD::PlayMusicMushrooms()
{
    NotBuiltYet("PlayerHUD::PlayMusicMushrooms");
}

void PlayerHUD::StopMusicMushrooms()
{
    NotBuiltYet("PlayerHUD::StopMusicMushrooms");
}

void PlayerHUD::PlayBattleMusic()
{
    NotBuiltYet("PlayerHUD::PlayBattleMusic");
}

void PlayerHUD::SoundMixToBattle()
{
    NotBuiltYet("PlayerHUD::SoundMixToBattle");
}

void PlayerHUD::SoundMixOutBattle()
{
    NotBuiltYet("PlayerHUD::SoundMixOutBattle");
}

void PlayerHUD::SetJoystickEnabled(bool, bool)
{
    NotBuiltYet("PlayerHUD::SetJoystickEnabled");
}

void PlayerHUD::SetDamageRadius(int)
{
    NotBuiltYet("PlayerHUD::SetDamageRadius");
}

void PlayerHUD::SetPosDamageRadius(const Vector3&, const Vector3&)
{
    NotBuiltYet("PlayerHUD::SetPosDamageRadius");
}

void PlayerHUD::ShowDamageAreaAndTrajectory(const Vector3&)
{
    NotBuiltYet("PlayerHUD::ShowDamageAreaAndTrajectory");
}

void PlayerHUD::HideDamageAreaAndTrajectory()
{
    NotBuiltYet("PlayerHUD::HideDamageAreaAndTrajectory");
}

void PlayerHUD::ShowBTH(const Vector3&, const std::string&, bool)
{
    NotBuiltYet("PlayerHUD::ShowBTH");
}

void PlayerHUD::HideBTH()
{
    NotBuiltYet("PlayerHUD::HideBTH");
}

void PlayerHUD::SetBlur(bool, const Action<>&, bool)
{
    NotBuiltYet("PlayerHUD::SetBlur");
}

void PlayerHUD::SetPlayerUIEnabled(bool, bool, bool)
{
    NotBuiltYet("PlayerHUD::SetPlayerUIEnabled");
}

void PlayerHUD::SetActionCursor(ActionCursorMode)
{
    NotBuiltYet("PlayerHUD::SetActionCursor");
}

void PlayerHUD::DeactivateBarter()
{
    NotBuiltYet("PlayerHUD::DeactivateBarter");
}

void PlayerHUD::CloseMenu()
{
    NotBuiltYet("PlayerHUD::CloseMenu");
}

const PlayerHUD::ButtonSound* PlayerHUD::GetButtonSound(int index) const
{
    const auto& sets = m_Sounds.m_Buttons;
    return index >= 0 && index < static_cast<int>(sets.size()) ? &sets[static_cast<std::size_t>(index)] : nullptr;
}

} // namespace Zelk
