#pragma once

#include "engine/app/AppServices.h"
#include "engine/scene/Component.h"

namespace Zelk::Services {

/// The game's side of the social network: activation at start, and the link the game was opened with, which goes to
/// the analytics.
class SocialService final : public engine::Component {
public:
    /// The analytics event under which an opening link is reported.
    static constexpr std::string_view LinkEvent = "Social";

    void Init();
    void CheckLink();
    /// Asks the player to sign in to the network; nothing calls it yet.
    void Login();

private:
    void InitCallback();
    void DeepLinkCallback(const engine::SocialKit::AppLink& result);
    void AuthCallback(const engine::SocialKit::SignIn& result);
    void OnHideGame(bool hidden);
};

} // namespace Zelk::Services
