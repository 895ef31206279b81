#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Small secrets, such as a password or a token, kept by the desktop's secret service. Each persistent data folder has
/// its own, so a second profile or a test never sees the player's. Where no service answers, or it refuses a value,
/// they are kept in memory for the rest of the run. Values are never written to a file or to the log.
class Secrets {
public:
    enum class Keeper { Service, Memory };

    /// The value, or "" when there is none or it cannot be read.
    static std::string Get(std::string_view name);
    /// Keeps the value at once; "" removes it. The service is written on a thread of its own, so the caller never
    /// waits for it; one that refuses sends the rest of the run to memory. `Reset` waits for those writes.
    static void Set(std::string_view name, std::string_view value);
    static bool HasKey(std::string_view name);

    /// Where values go now: the service, or memory once it was found missing or failed.
    static Keeper Current();
    /// Where values should go after the next `Reset`. The game asks for the service; tests keep to memory.
    static void SetPreferred(Keeper keeper);
    /// Forgets what is held in memory; the next use asks the preferred keeper again.
    static void Reset();
};

} // namespace engine
