#pragma once

#include "foundation/text/Localization.h"
#include "frontend/settings/SettingControl.h"

namespace engine {
class Dropdown;
} // namespace engine

namespace Zelk {

/// The graphics quality as a drop-down list of the six levels, for screens with room for one.
class SettingQuality : public SettingControl, public ILocalizedText {
public:
    static void Describe(engine::Type<SettingQuality>& type);

    /// Rebuilds the list with `level` chosen.
    void UpdateData(int level);
    void UpdateText() override;

    void Apply() override;
    void Save() override;

protected:
    void OnEnable() override;

private:
    Ref<engine::Dropdown> DropdownOf() const;
};

} // namespace Zelk
