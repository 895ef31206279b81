#include "engine/core/Secrets.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <libsecret/secret.h>

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

namespace engine {

namespace {

/// Items are found by the data folder they belong to and by their name.
const SecretSchema SecretsSchema = {"org.zelk.Game.Secret",
                                    SECRET_SCHEMA_NONE,
                                    {{"profile", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                     {"name", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                     {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}}};

/// One value on its way to the service, with the data folder it was set for.
struct SecretWrite {
    std::string profile;
    std::string name;
    std::string value;
};

std::optional<std::string> StoreInService(const SecretWrite& write);

/// Hands values to the service one after another on a thread of its own, so that no frame waits for the bus or for an
/// unlock prompt. It never logs: the first failure is kept for the main loop to report.
class SecretWriter {
public:
    ~SecretWriter() { Finish(); }

    void Push(SecretWrite write)
    {
        {
            const std::lock_guard lock(_mutex);
            _queue.push_back(std::move(write));
        }
        if (!_thread.joinable())
            _thread = std::thread([this] { Run(); });
        _wake.notify_one();
    }

    /// Waits until every value handed over is in the service, then ends the thread.
    void Finish()
    {
        {
            const std::lock_guard lock(_mutex);
            _stopping = true;
        }
        _wake.notify_one();
        if (_thread.joinable())
            _thread.join();
        const std::lock_guard lock(_mutex);
        _stopping = false;
    }

    /// What the service said when it last refused a value, once.
    std::optional<std::string> TakeFailure()
    {
        const std::lock_guard lock(_mutex);
        return std::exchange(_failure, std::nullopt);
    }

private:
    void Run()
    {
        for (;;) {
            SecretWrite write;
            {
                std::unique_lock lock(_mutex);
                _wake.wait(lock, [this] { return _stopping || !_queue.empty(); });
                if (_queue.empty())
                    return;
                write = std::move(_queue.front());
                _queue.pop_front();
            }
            std::optional<std::string> failure = StoreInService(write);
            const std::lock_guard lock(_mutex);
            if (failure && !_failure)
                _failure = std::move(failure);
        }
    }

    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<SecretWrite> _queue;
    bool _stopping = false;
    std::optional<std::string> _failure;
    std::thread _thread;
};

struct SecretsState {
    Secrets::Keeper preferred = Secrets::Keeper::Service;
    std::optional<Secrets::Keeper> current;
    /// Held for the run, so that the bus going away never ends the game (a shared bus would otherwise exit on close).
    GDBusConnection* bus = nullptr;
    /// Every value read or written in this run; the only copy while the keeper is memory.
    std::map<std::string, std::string, std::less<>> values;
    /// Last, so that it finishes its writes before the bus above is let go.
    SecretWriter writer;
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

/// The service's message names its trouble, never a value.
void WarnOfService(std::string_view doing, std::string_view message)
{
    Log::Warning("The desktop's secret service could not {} ({}); secrets are kept for this run only", doing, message);
}

/// Takes the error and says whether there was one.
bool TakeError(GError*& error, std::string_view doing)
{
    if (!error)
        return false;
    WarnOfService(doing, error->message);
    g_error_free(error);
    error = nullptr;
    return true;
}

void FallBackToMemory()
{
    State().current = Secrets::Keeper::Memory;
}

/// A value the service refused on the writer's thread sends the rest of the run to memory, told once.
void NoteRefusedWrites()
{
    if (const std::optional<std::string> failure = State().writer.TakeFailure()) {
        WarnOfService("keep a value", *failure);
        FallBackToMemory();
    }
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

/// Runs on the writer's thread: the failure's message, or nothing.
std::optional<std::string> StoreInService(const SecretWrite& write)
{
    GError* error = nullptr;
    if (write.value.empty())
        secret_password_clear_sync(&SecretsSchema, nullptr, &error, "profile", write.profile.c_str(), "name",
                                   write.name.c_str(), nullptr);
    else {
        const std::string label = "Zelk: " + write.name;
        secret_password_store_sync(&SecretsSchema, SECRET_COLLECTION_DEFAULT, label.c_str(), write.value.c_str(),
                                   nullptr, &error, "profile", write.profile.c_str(), "name", write.name.c_str(),
                                   nullptr);
    }
    if (!error)
        return std::nullopt;
    std::string message = error->message;
    g_error_free(error);
    return message;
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
    NoteRefusedWrites();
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

// The value serves the run at once; the service has it a moment later.
void Secrets::Set(std::string_view name, std::string_view value)
{
    NoteRefusedWrites();
    SecretsState& state = State();
    state.values.insert_or_assign(std::string(name), std::string(value));
    if (CurrentKeeper() == Keeper::Service)
        state.writer.Push({Profile(), std::string(name), std::string(value)});
}

bool Secrets::HasKey(std::string_view name)
{
    return !Get(name).empty();
}

Secrets::Keeper Secrets::Current()
{
    NoteRefusedWrites();
    return CurrentKeeper();
}

void Secrets::SetPreferred(Keeper keeper)
{
    State().preferred = keeper;
}

void Secrets::Reset()
{
    SecretsState& state = State();
    state.writer.Finish();
    NoteRefusedWrites();
    state.values.clear();
    if (state.current == Keeper::Service)
        secret_service_disconnect();
    if (state.bus)
        g_object_unref(std::exchange(state.bus, nullptr));
    state.current.reset();
}

} // namespace engine
