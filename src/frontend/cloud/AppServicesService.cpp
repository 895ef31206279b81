/*
 * Starts the app-services kit with a dependency check whose outcome goes to OnDependenciesChecked;
 * on success that keeps the default instance, sets the ready flag and logs a login event.
 */
#include "frontend/cloud/AppServicesService.h"

#include "engine/core/Log.h"

namespace Zelk::Services {

void AppServicesService::Init(engine::Action<bool> callback)
{
    using Status = engine::AppServicesKit::DependencyStatus;
    engine::AppServicesKit::CheckAndFixDependencies().Then(
        engine::Action<const Status&>(this, [this, callback = std::move(callback)](const Status& status) {
            OnDependenciesChecked(status, callback);
        }));
}

void AppServicesService::OnDependenciesChecked(engine::AppServicesKit::DependencyStatus status,
                                               const engine::Action<bool>& callback)
{
    if (status == engine::AppServicesKit::DependencyStatus::Available) {
        _app = engine::AppServicesKit::DefaultInstance();
        _isReady = true;
        engine::AnalyticsKit::LogEvent("login");
    } else
        engine::Log::Error("The app-services kit cannot be used: its dependencies are {}", engine::EnumName(status));
    // Called on failure too, and after the flag is settled, so the callback may already ask
    // IsReady.
    if (callback)
        callback(_isReady);
}

} // namespace Zelk::Services
