#pragma once

#include "engine/scene/BoundEvent.h"
#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Zelk {

/// Makes an element from a template while a toggle is on. Disabling the element by any means destroys it.
class InstantiateTemplate : public engine::Component {
public:
    static void Describe(engine::Type<InstantiateTemplate>& type);

    std::string templateName;
    Ref<Transform> root;
    engine::BoundEvent<> onCreateElement;
    engine::BoundEvent<> onDestroyElement;

    void CreateElement(bool isOn);
    const Ref<SceneObject>& Element() const { return _object; }

private:
    void OnElementDisabled();

    Ref<SceneObject> _object;
};

} // namespace Zelk
