#pragma once

#include "engine/app/AppServices.h"
#include "engine/scene/Component.h"

#include <optional>

namespace Zelk::Services {

/// The game's side of the app-services kit: once its dependencies are found sound, the kit is ready for the run.
class AppServicesService final : public engine::Component {
public:
    /// `callback` (which may be empty) hears whether the kit became ready. The kit may answer on another thread;
    /// then only the handle and the ready flag are written there, once, and nothing reads them meanwhile.
    void Init(engine::Action<bool> callback);
    bool IsReady() const { return _isReady; }

private:
    void OnDependenciesChecked(engine::AppServicesKit::DependencyStatus status, const engine::Action<bool>& callback);

    std::optional<engine::AppServicesKit::App> _app;
    bool _isReady = false;
};

} // namespace Zelk::Services
