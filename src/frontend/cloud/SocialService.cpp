/*
 * Starts the social network kit and passes an opening link on to the analytics. Init leads to
 * ActivateApp and CheckLink, at once if the kit is already up and otherwise through InitCallback.
 * The answers to CheckLink arrive in DeepLinkCallback. Login is a separate path that ends in
 * AuthCallback, which only logs.
 */
#include "frontend/cloud/SocialService.h"

#include "engine/core/Log.h"
#include "game/services/Analytics.h"

namespace Zelk::Services {

namespace {

/// Only phones are given a link before the game is installed.
#if defined(__ANDROID__)
constexpr bool HasDeferredLinks = true;
#else
constexpr bool HasDeferredLinks = false;
#endif

} // namespace

void SocialService::Init()
{
    if (engine::SocialKit::IsInitialized()) {
        engine::SocialKit::ActivateApp();
        CheckLink();
        return;
    }
    engine::SocialKit::Init(engine::Action<>(this, &SocialService::InitCallback),
                            engine::Action<bool>(this, &SocialService::OnHideGame));
}

void SocialService::InitCallback()
{
    // Being called back does not prove success, so the state is asked again before the kit is
    // used.
    if (!engine::SocialKit::IsInitialized()) {
        engine::Log::Warning("The social network kit failed to initialise");
        return;
    }
    engine::SocialKit::ActivateApp();
    CheckLink();
}

void SocialService::CheckLink()
{
    // One callback serves both requests, so on Android a single check can reach DeepLinkCallback
    // twice.
    const engine::Action<const engine::SocialKit::AppLink&> answer(this, &SocialService::DeepLinkCallback);
    engine::SocialKit::GetAppLink(answer);
    if (HasDeferredLinks)
        engine::SocialKit::FetchDeferredAppLinkData(answer);
}

void SocialService::DeepLinkCallback(const engine::SocialKit::AppLink& result)
{
    // An empty url means there is no link to report. Any other link makes three events of the same
    // name, each with one key.
    if (result.url.empty())
        return;
    Analytics analytics;
    analytics.CustomEvent(LinkEvent, "url", result.url);
    analytics.CustomEvent(LinkEvent, "ref", result.ref);
    analytics.CustomEvent(LinkEvent, "targetUrl", result.targetUrl);
}

void SocialService::Login()
{
    engine::SocialKit::LogInWithReadPermissions(
        {"public_profile", "email"},
        engine::Action<const engine::SocialKit::SignIn&>(this, &SocialService::AuthCallback));
}

void SocialService::AuthCallback(const engine::SocialKit::SignIn& result)
{
    if (!result.loggedIn) {
        engine::Log::Info("User cancelled login");
        return;
    }
    engine::Log::Info("Social network user {}", result.userId);
    for (const std::string& permission : result.permissions)
        engine::Log::Info("Social network permission {}", permission);
}

void SocialService::OnHideGame(bool) {}

} // namespace Zelk::Services
