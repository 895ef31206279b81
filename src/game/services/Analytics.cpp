#include "game/services/Analytics.h"

#include "engine/app/AppServices.h"
#include "engine/core/Log.h"

namespace Zelk {

// The analytics kit sends nothing anywhere, so the log receives the events too.
void Analytics::CustomEvent(std::string_view eventName, std::string_view paramName, std::string_view paramValue)
{
    engine::Log::Info("Analytics {}: {} = {}", eventName, paramName, paramValue);
    engine::AnalyticsKit::LogEvent(std::string(eventName), {{std::string(paramName), std::string(paramValue)}});
}

} // namespace Zelk
