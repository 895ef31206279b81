#pragma once

#include "engine/core/Enum.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Zelk {

/// The HTTP method of a command.
enum class RequestType : std::uint16_t { Post, Put };

/// The save server's twelve commands, in the order of `API`'s URLs.
NAMED_ENUM(CloudCommand, Login, Logout, GetEula, AcceptEula, CreateAccount, DeleteAccount, ResetAccountPassword,
           ChangePassword, SetSaveData, GetSaveData, GetSavesTimestamp, DeleteSaveData);

/// "/login" and so on.
std::string_view CommandPath(CloudCommand command);
/// Only the upload is a PUT.
RequestType CommandMethod(CloudCommand command);

/// The command URLs of one server: its address + "/api/" + the version + the command's path. They never change; a
/// switch of servers builds a new table.
class API {
public:
    static constexpr std::string_view Version = "v1";

    /// $ZELK_CLOUD_URL and $ZELK_CLOUD_TEST_URL, each without a trailing slash; "" when unset, and then nothing is
    /// ever sent to that server.
    static std::string ProductionAddress();
    static std::string TestAddress();

    API() = default;
    /// Without a trailing slash: "https://host:port".
    API(std::string_view serverAddress, std::string_view apiVersion);

    /// The address the table was built from.
    const std::string& CloudUrl() const { return _cloudUrl; }
    /// Whether there is a server to talk to.
    bool HasServer() const { return !_cloudUrl.empty(); }

    const std::string& Url(CloudCommand command) const { return _urls[static_cast<std::size_t>(command)]; }

    const std::string& Login() const { return Url(CloudCommand::Login); }
    const std::string& Logout() const { return Url(CloudCommand::Logout); }
    const std::string& GetEula() const { return Url(CloudCommand::GetEula); }
    const std::string& AcceptEula() const { return Url(CloudCommand::AcceptEula); }
    const std::string& CreateAccount() const { return Url(CloudCommand::CreateAccount); }
    const std::string& DeleteAccount() const { return Url(CloudCommand::DeleteAccount); }
    const std::string& ResetAccountPassword() const { return Url(CloudCommand::ResetAccountPassword); }
    const std::string& ChangePassword() const { return Url(CloudCommand::ChangePassword); }
    const std::string& SetSaveData() const { return Url(CloudCommand::SetSaveData); }
    const std::string& GetSaveData() const { return Url(CloudCommand::GetSaveData); }
    const std::string& GetSavesTimestamp() const { return Url(CloudCommand::GetSavesTimestamp); }
    const std::string& DeleteSaveData() const { return Url(CloudCommand::DeleteSaveData); }

private:
    static constexpr std::size_t CommandCount = 12;

    std::string _cloudUrl;
    std::array<std::string, CommandCount> _urls;
};

} // namespace Zelk
