#include "engine/core/Secrets.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <libsecret/secret.h>

#include <map>
#include <optional>
#include <utility>

namespace engine {

namespace {

/// Items are found by the data folder they belong to and by their name.
const SecretSchema SecretsSchema = {"org.zelk.Game.Secret",
                                    SECRET_SCHEMA_NONE,
                                    {{"profile", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                     {"name", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                     {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}}};

struct SecretsState {
    Secrets::Keeper preferred = Secrets::Keeper::Service;
    std::optional<Secrets::Keeper> current;
    /// Held for the run, so that the bus going away never ends the game (a shared bus would otherwise exit on close).
    GDBusConnection* bus = nullptr;
    /// Every value read or written in this run; the only copy while the keeper is memory.
    std::map<std::string, std::string, std::less<>> values;
};

SecretsState& State()
{
    static SecretsState state;
    return state;
}

std::string Profile()
{
    return Files::PersistentDataPath().string();
}

/// Takes the error and says whether there was one. Its message names the service's trouble, never a value.
bool TakeError(GError*& error, std::string_view doing)
{
    if (!error)
        return false;
    Log::Warning("The desktop's secret service could not {} ({}); secrets are kept for this run only", doing,
                 error->message);
    g_error_free(error);
    error = nullptr;
    return true;
}

void FallBackToMemory()
{
    State().current = Secrets::Keeper::Memory;
}

std::optional<std::string> LookUp(const std::string& name)
{
    GError* error = nullptr;
    const std::string profile = Profile();
    gchar* found = secret_password_lookup_sync(&SecretsSchema, nullptr, &error, "profile", profile.c_str(), "name",
                                               name.c_str(), nullptr);
    if (TakeError(error, "read a value"))
        return std::nullopt;
    std::string value = found ? found : "";
    if (found)
        secret_password_free(found);
    return value;
}

bool Store(const std::string& name, const std::string& value)
{
    GError* error = nullptr;
    const std::string profile = Profile();
    if (value.empty())
        secret_password_clear_sync(&SecretsSchema, nullptr, &error, "profile", profile.c_str(), "name", name.c_str(),
                                   nullptr);
    else {
        const std::string label = "Zelk: " + name;
        secret_password_store_sync(&SecretsSchema, SECRET_COLLECTION_DEFAULT, label.c_str(), value.c_str(), nullptr,
                                   &error, "profile", profile.c_str(), "name", name.c_str(), nullptr);
    }
    return !TakeError(error, "keep a value");
}

/// The first use finds out whether a service answers at all, so that a machine without one is told once.
Secrets::Keeper CurrentKeeper()
{
    SecretsState& state = State();
    if (state.current)
        return *state.current;
    state.current = state.preferred;
    if (state.preferred == Secrets::Keeper::Memory)
        return *state.current;
    GError* error = nullptr;
    state.bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
    if (state.bus)
        g_dbus_connection_set_exit_on_close(state.bus, FALSE);
    if (TakeError(error, "be reached") || !state.bus || !LookUp("").has_value())
        FallBackToMemory();
    return *state.current;
}

} // namespace

std::string Secrets::Get(std::string_view name)
{
    SecretsState& state = State();
    if (const auto known = state.values.find(name); known != state.values.end())
        return known->second;
    if (CurrentKeeper() == Keeper::Memory)
        return {};
    std::optional<std::string> value = LookUp(std::string(name));
    if (!value) {
        FallBackToMemory();
        return {};
    }
    state.values.emplace(name, *value);
    return *value;
}

void Secrets::Set(std::string_view name, std::string_view value)
{
    const std::string key(name);
    State().values.insert_or_assign(key, std::string(value));
    if (CurrentKeeper() == Keeper::Service && !Store(key, std::string(value)))
        FallBackToMemory();
}

bool Secrets::HasKey(std::string_view name)
{
    return !Get(name).empty();
}

Secrets::Keeper Secrets::Current()
{
    return CurrentKeeper();
}

void Secrets::SetPreferred(Keeper keeper)
{
    State().preferred = keeper;
}

void Secrets::Reset()
{
    SecretsState& state = State();
    state.values.clear();
    if (state.current == Keeper::Service)
        secret_service_disconnect();
    if (state.bus)
        g_object_unref(std::exchange(state.bus, nullptr));
    state.current.reset();
}

} // namespace engine
