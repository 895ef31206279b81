#pragma once

namespace Zelk {

/// The developer console.
class Console {
public:
    /// The player takes no damage; only in a development build.
    static inline bool godMode = false;

    bool IsActive() const { return _isActive; }
    void Toggle();

private:
    bool _isActive = false;
};

} // namespace Zelk
