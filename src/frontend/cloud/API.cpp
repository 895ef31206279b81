/*
 * Maps each cloud command to its path and HTTP method, and builds the full URLs for one server.
 * Server addresses come from environment variables, and the enum's value is the index into both
 * the route table and the URLs.
 */
#include "frontend/cloud/API.h"

#include <cstdlib>
#include <string>

namespace Zelk {

namespace {

struct CommandRoute {
    std::string_view path;
    RequestType method;
};

/// In the order of `CloudCommand`.
constexpr std::array<CommandRoute, 12> Commands{{
    {"/login", RequestType::Post},
    {"/logout", RequestType::Post},
    {"/get_eula", RequestType::Post},
    {"/accept_eula", RequestType::Post},
    {"/create_account", RequestType::Post},
    {"/delete_account", RequestType::Post},
    {"/reset_account_password", RequestType::Post},
    {"/change_password", RequestType::Post},
    {"/set_save_data", RequestType::Put},
    {"/get_save_data", RequestType::Post},
    {"/get_saves_timestamp", RequestType::Post},
    {"/delete_save_data", RequestType::Post},
}};

std::string AddressSetting(const char* name)
{
    // An unset variable gives a null pointer, which a std::string must not be built from.
    const char* value = std::getenv(name);
    std::string address = value ? value : "";
    // Removes all trailing slashes, as the URLs add their own: "host//" becomes "host".
    while (!address.empty() && address.back() == '/')
        address.pop_back();
    return address;
}

} // namespace

std::string_view CommandPath(CloudCommand command)
{
    return Commands.at(static_cast<std::size_t>(command)).path;
}

RequestType CommandMethod(CloudCommand command)
{
    return Commands.at(static_cast<std::size_t>(command)).method;
}

std::string API::ProductionAddress()
{
    return AddressSetting("ZELK_CLOUD_URL");
}

std::string API::TestAddress()
{
    return AddressSetting("ZELK_CLOUD_TEST_URL");
}

API::API(std::string_view serverAddress, std::string_view apiVersion) : _cloudUrl(serverAddress)
{
    static_assert(Commands.size() == CommandCount);
    // Without a server there is nothing to name; the empty URLs keep every request at home.
    if (_cloudUrl.empty())
        return;
    // For "host" and "v1", Login becomes "host/api/v1/login". A new command needs its row at the
    // enum's position and both counts raised.
    for (std::size_t index = 0; index < CommandCount; ++index)
        _urls[index] = _cloudUrl + "/api/" + std::string(apiVersion) + std::string(Commands[index].path);
}

} // namespace Zelk
