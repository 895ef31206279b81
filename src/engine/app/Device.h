#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace engine {

/// What the game runs on.
class Device {
public:
    static int SystemMemoryMegabytes();
    /// An estimate, as OpenGL ES does not tell.
    static int GraphicsMemoryMegabytes();
    /// Never empty.
    static std::string GraphicsDeviceName();
    /// The memory that the process holds now, in bytes; 0 where the system does not tell.
    static std::int64_t WorkingSetBytes();

    /// The user's first language as a lower-case ISO 639 code, such as "ru"; "en" when none is set.
    static std::string SystemLanguage();

    /// Stands in for another machine until `Reset`: the system memory and the graphics device's name read as given.
    static void Imitate(int systemMemoryMegabytes, std::string graphicsDeviceName);
    static void Reset();
};

} // namespace engine
