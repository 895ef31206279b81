/*
 * Shows the version object while the toggle is on and hides it while off, whenever HibeVersion is
 * called; without both references the call does nothing.
 */
#include "game/services/HideBuildVersion.h"

#include "engine/core/Type.h"
#include "engine/ui/controls/Toggle.h"

namespace Zelk {

void HideBuildVersion::Describe(engine::Type<HideBuildVersion>& type)
{
    type.Field("_toggle", &HideBuildVersion::_toggle)
        .Field("_buildVersion", &HideBuildVersion::_buildVersion)
        .Operation("HibeVersion", &HideBuildVersion::HibeVersion);
}

void HideBuildVersion::HibeVersion()
{
    if (_toggle && _buildVersion)
        _buildVersion->SetActive(_toggle->IsOn());
}

} // namespace Zelk
