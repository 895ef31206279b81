#include "game/services/Analytics.h"

#include "engine/core/Log.h"

namespace Zelk {

// This build has no analytics service, so the log receives the events.
void Analytics::CustomEvent(std::string_view eventName, std::string_view paramName, std::string_view paramValue)
{
    engine::Log::Info("Analytics {}: {} = {}", eventName, paramName, paramValue);
}

} // namespace Zelk
