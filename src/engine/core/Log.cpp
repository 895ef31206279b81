#include "engine/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <execinfo.h>

#include <array>
#include <cstdlib>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>

namespace engine {
namespace {

/// Lets the texts said once be looked up by a view, without making a string of it.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

struct LogState {
    LogState() { printer.set_pattern("%T.%e %^%l%$: %v"); }

    bool enabled = true;
    bool printing = true;
    bool raising = false;
    std::unordered_set<std::string, TextHash, std::equal_to<>> said;
    Event<const LogMessage&> messageReceived;
    spdlog::logger printer{"log", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
};

/// Never destroyed, so that destructors may log while the process ends.
LogState& State()
{
    static LogState& state = *new LogState;
    return state;
}

bool IsFailure(LogKind kind)
{
    return kind == LogKind::Error || kind == LogKind::Exception;
}

spdlog::level::level_enum LevelOf(LogKind kind)
{
    if (IsFailure(kind))
        return spdlog::level::err;
    return kind == LogKind::Warning ? spdlog::level::warn : spdlog::level::info;
}

std::string StackTrace()
{
    std::array<void*, 24> frames{};
    const int count = backtrace(frames.data(), frames.size());
    const std::unique_ptr<char*, decltype(&std::free)> lines(backtrace_symbols(frames.data(), count), &std::free);
    return lines ? fmt::to_string(fmt::join(std::span(lines.get(), count), "\n")) : "";
}

} // namespace

void Log::Write(LogKind kind, std::string_view text)
{
    LogState& state = State();
    if (!state.enabled && !IsFailure(kind))
        return;
    if (state.printing)
        state.printer.log(LevelOf(kind), spdlog::string_view_t(text.data(), text.size()));
    if (state.raising)
        return;

    const LogMessage message{std::string(text), IsFailure(kind) ? StackTrace() : "", kind};
    state.raising = true;
    try {
        state.messageReceived.Raise(message);
    } catch (const std::exception& error) {
        // Whoever logs may be handling a failure already, and must not be handed another.
        Error("A handler of the log failed: {}", error.what());
    }
    state.raising = false;
}

void Log::WriteOnce(LogKind kind, std::string_view text)
{
    // Looked up before it is kept, as most calls repeat a text that was said already.
    std::unordered_set<std::string, TextHash, std::equal_to<>>& said = State().said;
    if (said.contains(text))
        return;
    said.emplace(text);
    Write(kind, text);
}

void Log::SetEnabled(bool enabled)
{
    State().enabled = enabled;
}

bool Log::IsEnabled()
{
    return State().enabled;
}

void Log::SetPrinting(bool printing)
{
    State().printing = printing;
}

Event<const LogMessage&>& Log::MessageReceived()
{
    return State().messageReceived;
}

void Log::Reset()
{
    State().enabled = true;
    State().said.clear();
}

} // namespace engine
