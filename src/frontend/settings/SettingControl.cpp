/*
 * Gives the type system the operations a settings control offers and ties each write of an option
 * to its dirty flag.
 */
#include "frontend/settings/SettingControl.h"

#include "engine/core/Type.h"

namespace Zelk {

void SettingControl::Describe(engine::Type<SettingControl>& type)
{
    type.Operation("Apply", &SettingControl::Apply)
        .Operation("DoSave", &SettingControl::DoSave)
        .Operation("DoLoad", &SettingControl::DoLoad);
}

void SettingControl::DoSave()
{
    if (!_needSave)
        return;
    Save();
    _needSave = false;
}

} // namespace Zelk
