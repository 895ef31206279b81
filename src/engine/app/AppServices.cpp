/*
 * Keeps the state of the social and analytics kits in two function-local statics and answers from
 * them or from fixed defaults. Callbacks run inside the call that was given them, so a caller must
 * be ready for its answer before that call returns. A remote configuration value is the fallback
 * that the caller passed in.
 */
#include "engine/app/AppServices.h"

namespace engine {

namespace {

struct SocialState {
    bool initialized = false;
    int activations = 0;
    SocialKit::AppLink launchLink;
};

SocialState& Social()
{
    // Built on first use, so it is ready even for code that runs during static initialisation.
    static SocialState state;
    return state;
}

std::vector<AnalyticsKit::Event>& LoggedEvents()
{
    static std::vector<AnalyticsKit::Event> events;
    return events;
}

} // namespace

bool SocialKit::IsInitialized()
{
    return Social().initialized;
}

void SocialKit::Init(const Action<>& done, const Action<bool>&)
{
    // Set before the callback, so that code in `done` already finds the kit initialised.
    Social().initialized = true;
    done();
}

void SocialKit::ActivateApp()
{
    ++Social().activations;
}

int SocialKit::Activations()
{
    return Social().activations;
}

void SocialKit::GetAppLink(const Action<const AppLink&>& answer)
{
    answer(Social().launchLink);
}

void SocialKit::FetchDeferredAppLinkData(const Action<const AppLink&>& answer)
{
    answer(AppLink{});
}

void SocialKit::LogInWithReadPermissions(const std::vector<std::string>&, const Action<const SignIn&>& answer)
{
    answer(SignIn{});
}

void SocialKit::SetLaunchLink(AppLink link)
{
    Social().launchLink = std::move(link);
}

void SocialKit::Reset()
{
    // The launch link goes too, so a test that resets has to set its link again.
    Social() = {};
}

void AnalyticsKit::LogEvent(std::string name, Parameters parameters)
{
    LoggedEvents().push_back({std::move(name), std::move(parameters)});
}

const std::vector<AnalyticsKit::Event>& AnalyticsKit::Events()
{
    // This is the live list: a later `LogEvent` may move its elements, so a reference to a single
    // event must not be kept across one.
    return LoggedEvents();
}

void AnalyticsKit::Reset()
{
    LoggedEvents().clear();
}

Future<AppServicesKit::DependencyStatus> AppServicesKit::CheckAndFixDependencies()
{
    return Future<DependencyStatus>::Ready(DependencyStatus::Available);
}

AppServicesKit::App AppServicesKit::DefaultInstance()
{
    return App{"[DEFAULT]"};
}

std::string RemoteConfig::GetString(std::string_view, std::string_view otherwise)
{
    return std::string(otherwise);
}

int RemoteConfig::GetInt(std::string_view, int otherwise)
{
    return otherwise;
}

bool RemoteConfig::GetBool(std::string_view, bool otherwise)
{
    return otherwise;
}

void ResetAppServices()
{
    SocialKit::Reset();
    AnalyticsKit::Reset();
}

} // namespace engine
