#pragma once

#include "foundation/Prelude.h"

namespace Zelk {

/// The mod libraries that the player has switched on, kept in the preferences.
class GameMods {
public:
    static constexpr std::string_view PREFS_MODS_KEY = "_MODS";

    std::vector<std::string> dlls;

    /// An empty list when the preference holds none.
    static GameMods Lookup();
    bool Contains(std::string_view dll) const;
    /// Appends, even when the path is listed already.
    void Active(std::string path);
    /// Removes the first of that path.
    void Unactive(std::string_view path);
    void Save() const;
};

} // namespace Zelk
