#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

#include <string>

namespace engine {
class Label;
class ScrollView;
} // namespace engine

namespace Zelk {

/// The licence panel of the registration.
class CloudEulaForm final : public engine::Component {
public:
    static void Describe(engine::Type<CloudEulaForm>& type);

    /// Opens the panel on the text, scrolled to its top.
    void Show(const std::string& text);

private:
    Ref<engine::Label> _msg;
    Ref<engine::ScrollView> _scroll;
};

} // namespace Zelk
