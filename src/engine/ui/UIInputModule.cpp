/*
 * Enters a module in the event system's list while it is enabled, and hands out the settings of
 * the current one. Callers get a copy, so the defaults can stand in when there is no module.
 */
#include "engine/ui/UIInputModule.h"

#include "engine/core/Type.h"
#include "engine/ui/EventSystem.h"

namespace engine {

void UIInputModule::Settings::Describe(Type<Settings>& type)
{
    type.Field("dragThreshold", &Settings::dragThreshold)
        .Field("navigation", &Settings::navigation)
        .Field("repeatDelay", &Settings::repeatDelay)
        .Field("repeatInterval", &Settings::repeatInterval);
}

void UIInputModule::Describe(Type<UIInputModule>& type)
{
    type.Extends<Component>().Field("settings", &UIInputModule::_settings);
}

UIInputModule::Settings UIInputModule::CurrentSettings()
{
    const Ref<UIInputModule> current = EventSystem::CurrentInputModule();
    return current ? current->_settings : Settings();
}

const PointerEventData* UIInputModule::GetLastPointerEventData(int pointerId) const
{
    return EventSystem::LastPointer(pointerId);
}

void UIInputModule::OnEnable()
{
    EventSystem::InputModules().emplace_back(this);
}

void UIInputModule::OnDisable()
{
    // Takes out what `OnEnable` has added; otherwise the event system would still list a module
    // that no longer runs.
    std::erase(EventSystem::InputModules(), this);
}

} // namespace engine
