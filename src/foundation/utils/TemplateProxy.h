#pragma once

#include "engine/scene/Component.h"
#include "foundation/prototypes/RefResource.h"

namespace Zelk {

/// Places a template where it stands, each time it is enabled; unpacked, once, as a root of its own.
class TemplateProxy : public engine::Component {
public:
    static void Describe(engine::Type<TemplateProxy>& type);

    SceneObjectRef template_;
    bool unpack = false;

protected:
    void OnEnable() override;
    void Start() override;
};

} // namespace Zelk
