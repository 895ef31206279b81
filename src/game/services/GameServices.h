#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

#include <filesystem>
#include <map>
#include <utility>

namespace Zelk {

class Character;
class CloudAccountManager;
class Item;

namespace Services {
class AppServicesService;
class SocialService;
} // namespace Services

/// The services that outlive the scenes: preference defaults, achievement hooks and the mod folders.
class GameServices final : public engine::Component {
public:
    static constexpr std::string_view ObjectName = "GameServices";
    static constexpr std::string_view CollectedKeyword = "AchievmenCollect";

    /// A new object of that name, kept across scene loads.
    static Ref<GameServices> Create();
    /// The one that exists, or a new one.
    static Ref<GameServices> FindOrCreate();

    void UpdateService() {}
    void Shutdown() { _servicesInit = false; }
    bool IsServiceRunning() const { return false; }

    // Achievements are hooks here; nothing is sent.
    void ApplyAchievement(std::string_view achievement, int amount);
    bool GetAchievemntTime(std::string_view achievement, std::uint32_t& unlockTime) const;
    void CheckKillAchievement(const Character& killed, bool playerIsKiller);
    void CheckAchievementCollectItem(const Shared<Item>& item);
    int AchievementTarget(std::string_view achievement) const;

    // A graphics vendor's highlight recording, which this game does not do.
    void NvidiaInit() {}
    void NvidiaHighlightInit() {}
    void NvidiaHightlightBegin(std::string_view, std::string_view, bool) {}
    void NvidiaHightlightEnd(std::string_view) {}
    void NvidiaShowBar() {}
    void NvidiaOpenSummary() {}
    void NvidiaFree() {}
    bool IsNvidiaHighlightEnable(bool) const { return false; }
    int GetNvidiaHightlightCount() const { return _nvidiaHighlightsCounter; }

    static std::vector<std::filesystem::path> GetModFolders();

    const Ref<CloudAccountManager>& GetCloudAccountManager() const { return _cloudAccountManager; }
    const Ref<Services::SocialService>& GetSocialService() const { return _socialService; }
    const Ref<Services::AppServicesService>& GetAppServicesService() const { return _appServicesService; }

private:
    void OnCreate() override;
    void StartOutsideServices();

    bool _servicesInit = false;
    Ref<CloudAccountManager> _cloudAccountManager;
    Ref<Services::SocialService> _socialService;
    Ref<Services::AppServicesService> _appServicesService;
    int _nvidiaHighlightsCounter = 0;
    std::vector<std::pair<std::string, std::string>> _achievementKill;
    std::vector<std::pair<std::string, std::string>> _achievementItems;
    std::map<std::string, int, std::less<>> _achievementParam;
};

} // namespace Zelk
