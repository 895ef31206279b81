#pragma once

namespace Zelk {

/// The developer console.
class Console {
public:
    bool IsActive() const { return _isActive; }
    void Toggle();

private:
    bool _isActive = false;
};

} // namespace Zelk
