#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Event.h"

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <utility>

namespace engine {

NAMED_ENUM(LogKind, Info, Warning, Error, Exception);

struct LogMessage {
    std::string text;
    /// Only errors and exceptions have one.
    std::string stackTrace;
    LogKind kind = LogKind::Info;
};

/// The engine's log: `Log::Warning("No clip {} in {}", clip, path)`.
class Log {
public:
    template<typename... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args)
    {
        Write(LogKind::Info, fmt::vformat(format, fmt::make_format_args(args...)));
    }

    template<typename... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args)
    {
        Write(LogKind::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
    }

    template<typename... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args)
    {
        Write(LogKind::Error, fmt::vformat(format, fmt::make_format_args(args...)));
    }

    /// For what would otherwise be said every frame: each text is written only the first time.
    template<typename... Args>
    static void WarningOnce(fmt::format_string<Args...> format, Args&&... args)
    {
        WriteOnce(LogKind::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
    }

    template<typename... Args>
    static void ErrorOnce(fmt::format_string<Args...> format, Args&&... args)
    {
        WriteOnce(LogKind::Error, fmt::vformat(format, fmt::make_format_args(args...)));
    }

    static void Write(LogKind kind, std::string_view text);
    static void WriteOnce(LogKind kind, std::string_view text);

    /// A log that is switched off still reports errors and exceptions.
    static void SetEnabled(bool enabled);
    static bool IsEnabled();

    /// Whether lines also go to the standard error stream, as they do at first.
    static void SetPrinting(bool printing);

    /// Raised for every line, except those that its own handlers write.
    static Event<const LogMessage&>& MessageReceived();

    /// Switches the log on and forgets what was said once. Handlers stay.
    static void Reset();
};

} // namespace engine

/// Named enumerations are formatted by name.
template<engine::NamedEnum E>
struct fmt::formatter<E> : fmt::formatter<std::string_view> {
    auto format(E value, fmt::format_context& context) const
    {
        return fmt::formatter<std::string_view>::format(engine::EnumName(value), context);
    }
};
