#pragma once

#include "engine/scene/Component.h"

namespace Zelk {

/// The game log: one-line toasts and the scroll of the last entries.
class GameLog : public engine::Component {
public:
    void Log(const std::string& text);
    /// Removes every entry, the scroll and the toast.
    void Clear();
};

} // namespace Zelk
