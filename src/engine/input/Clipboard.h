#pragma once

#include <string>

namespace engine {

class Clipboard {
public:
    static std::string Text();
    static void SetText(std::string text);

    /// Leaves the system's clipboard alone.
    static void Reset();
};

} // namespace engine
