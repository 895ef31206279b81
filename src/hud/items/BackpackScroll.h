#pragma once

#include "engine/core/Type.h"
#include "engine/ui/controls/ScrollView.h"

namespace Zelk {

/// The scroll view of the item lists, named apart so that the lists' layouts say what they hold.
class BackpackScroll : public engine::ScrollView {
public:
    static void Describe(engine::Type<BackpackScroll>& type) { type.Extends<engine::ScrollView>(); }
};

} // namespace Zelk
