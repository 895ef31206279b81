#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Enum.h"
#include "engine/core/Future.h"

#include <string>
#include <utility>
#include <vector>

namespace engine {

// The platform's social network, app services, analytics and remote configuration. This build speaks to none of
// them: each kit keeps its state here, answers on the main loop as such a service does when it has nothing to tell,
// and sends nothing anywhere.

/// A social network: app activation, the link that opened the app, and an optional sign-in.
class SocialKit {
public:
    struct AppLink {
        std::string url;
        std::string ref;
        std::string targetUrl;
    };

    struct SignIn {
        bool loggedIn = false;
        std::string userId;
        std::vector<std::string> permissions;
    };

    static bool IsInitialized();
    /// Initialises the kit and then calls `done`. `hideGame` would hear that the kit covers the game; it never does.
    static void Init(const Action<>& done, const Action<bool>& hideGame);
    /// Counts the app's activation; nothing is reported.
    static void ActivateApp();
    static int Activations();
    /// The link the app was opened with: an empty one, as nothing opens the game by a link here.
    static void GetAppLink(const Action<const AppLink&>& answer);
    /// A link given to the app before it was installed, which only phones have.
    static void FetchDeferredAppLinkData(const Action<const AppLink&>& answer);
    /// Nobody can sign in here, so the answer is always "not signed in".
    static void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                         const Action<const SignIn&>& answer);

    /// What `GetAppLink` answers, for a platform or a test that opens the game by a link.
    static void SetLaunchLink(AppLink link);
    static void Reset();
};

/// Custom events of the game. They are kept for the run and written nowhere.
class AnalyticsKit {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    struct Event {
        std::string name;
        Parameters parameters;
    };

    static void LogEvent(std::string name, Parameters parameters = {});
    static const std::vector<Event>& Events();
    static void Reset();
};

/// The app-services kit, whose libraries a phone may have to bring up to date before they work.
class AppServicesKit {
public:
    NESTED_NAMED_ENUM(DependencyStatus, Available, UnavailableDisabled, UnavailableMissing, UnavailableOther);

    /// A handle on the kit's default app.
    struct App {
        std::string name;
    };

    /// Checks and, where it can, fixes what the kit needs. Here there is nothing to fetch, so it is available.
    static Future<DependencyStatus> CheckAndFixDependencies();
    static App DefaultInstance();
};

/// Values that a server could change without a new build. None is ever fetched, so every value is its default.
class RemoteConfig {
public:
    static std::string GetString(std::string_view key, std::string_view otherwise = "");
    static int GetInt(std::string_view key, int otherwise = 0);
    static bool GetBool(std::string_view key, bool otherwise = false);
};

void ResetAppServices();

} // namespace engine
