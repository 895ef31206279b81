#pragma once

#include "frontend/cloud/CloudStatusCode.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Zelk {

/// What is fixed about the cloud client, and the account it remembers between runs. The e-mail and the licence
/// state are preferences; the password and the token go to the desktop's secret service (or, where there is none,
/// stay in memory for the run), and neither is ever logged.
class CloudAccountConfig {
public:
    /// Writes the first-start defaults of the stored values that are missing.
    CloudAccountConfig();

    /// The test server in a development build, otherwise the production one. Both are settings of the environment
    /// (`API::ProductionAddress`); one that is unset is never sent to.
    std::string DefaultCloudUrl() const;

    const std::string& CloudUrlQa() const { return _cloudUrlQa; }
    const std::string& CloudUrlProd() const { return _cloudUrlProd; }
    std::string_view ApiVersion() const { return "v1"; }
    std::string_view GameName() const { return "zelk"; }
    std::filesystem::path EulaFile() const;
    /// At least 8 characters, only ASCII letters and digits, with a lower-case letter, an upper-case one and a digit.
    std::string_view PasswordRule() const { return R"(^(?=.*[a-z])(?=.*[A-Z])(?=.*\d)[a-zA-Z\d]{8,}$)"; }

    std::string AuthToken() const;
    void SetAuthToken(std::string_view token);
    std::string Email() const;
    void SetEmail(std::string_view email);
    std::string Password() const;
    void SetPassword(std::string_view password);
    int EulaVersion() const;
    void SetEulaVersion(int version);
    int EulaNeedAccept() const;
    void SetEulaNeedAccept(int needAccept);

    /// The cloud slot's name of a local slot number, "" for any other.
    std::string SaveCloudSlot(int slotId) const;
    /// The local number of a cloud slot's name, 0 for any other text.
    int SaveSlot(std::string_view cloudSlot) const;
    bool IsValidSlot(int slotId) const;
    std::vector<int> GetSlotIds() const;
    /// Each cloud slot's name, in table order, with no update pending.
    std::vector<std::pair<std::string, bool>> GetCloudSlotsToUpdateTemplate() const;

    /// The text under which the forms show a status; "cloud.msg.error" for one that has none.
    std::string GetLocalizationKeyFromStatusCode(CloudStatusCode code) const;

private:
    std::map<CloudStatusCode, std::string> _statusLocKeys;
    std::vector<std::pair<std::string, int>> _cloudSlots;
    std::map<int, std::string> _saveSlots;
    std::string _cloudUrlProd;
    std::string _cloudUrlQa;
};

} // namespace Zelk
