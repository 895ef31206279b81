#pragma once

#include "engine/scene/Component.h"

namespace Zelk {

/// The dialog screen.
class DialogHUD : public engine::Component {
public:
    bool IsOpen() const { return mInDialog; }
    void End();

private:
    bool mInDialog = false;
};

} // namespace Zelk
