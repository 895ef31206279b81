/*
 * Shows the quality levels in a drop-down list and applies the chosen one through
 * SettingQualityMobile, sharing its preference key. Opening the form selects the engine's level,
 * while a change of language rebuilds the list around the current choice.
 */
#include "frontend/settings/SettingQuality.h"

#include "engine/core/Preferences.h"
#include "engine/core/Type.h"
#include "engine/render/Quality.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Dropdown.h"
#include "frontend/settings/SettingQualityMobile.h"

namespace Zelk {

void SettingQuality::Describe(engine::Type<SettingQuality>& type)
{
    type.Extends<SettingControl>().Operation("UpdateText", &SettingQuality::UpdateText);
}

Ref<engine::Dropdown> SettingQuality::DropdownOf() const
{
    return GetSceneObject().GetComponent<engine::Dropdown>();
}

void SettingQuality::UpdateData(int level)
{
    const Ref<engine::Dropdown> dropdown = DropdownOf();
    if (!dropdown)
        return;
    dropdown->ClearOptions();
    for (const std::string_view key : QualityLevelTextKeys)
        dropdown->AddOption(Localization::Localize(key));
    // The value is set after the options exist, as it is an index into them.
    dropdown->SetValueWithoutNotify(level);
}

void SettingQuality::UpdateText()
{
    const Ref<engine::Dropdown> dropdown = DropdownOf();
    // The list's own value is kept, so a choice of 4 not yet applied survives a change of language
    // while the engine is still at 2.
    UpdateData(dropdown ? dropdown->Value() : engine::Quality::Level());
}

void SettingQuality::OnEnable()
{
    UpdateData(engine::Quality::Level());
}

// The level is applied whole, as the slider applies it, so that it looks the same now as after the next start.
void SettingQuality::Apply()
{
    const Ref<engine::Dropdown> dropdown = DropdownOf();
    if (!dropdown || dropdown->Value() == engine::Quality::Level())
        return;
    // No force is needed, as an equal level has returned above.
    SettingQualityMobile::SetSettings(dropdown->Value(), SettingQualityMobile::IsLowQuality(), false,
                                      SettingQualityMobile::InitKind::Normal);
    Dirty();
}

void SettingQuality::Save()
{
    if (const Ref<engine::Dropdown> dropdown = DropdownOf())
        engine::Preferences::SetInt(SettingQualityMobile::PrefsKey, dropdown->Value());
}

} // namespace Zelk
