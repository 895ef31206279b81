/*
 * Instantiates the referenced template whenever the component is enabled: unpacked at the proxy's
 * own position and rotation, otherwise under the proxy's scene object at local position zero.
 * Without a template nothing is placed.
 */
#include "foundation/utils/TemplateProxy.h"

#include "engine/core/Type.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"

namespace Zelk {

void TemplateProxy::Describe(engine::Type<TemplateProxy>& type)
{
    type.Field("template", &TemplateProxy::template_).Field("unpack", &TemplateProxy::unpack);
}

void TemplateProxy::OnEnable()
{
    const Shared<engine::Template> original = template_.Get();
    if (!original)
        return;
    const Ref<SceneObject> instance =
        unpack ? engine::Instantiate(*original, GetTransform().Position(), GetTransform().Rotation())
               : engine::Instantiate(*original, &GetSceneObject());
    if (!unpack)
        instance->GetTransform().SetLocalPosition({});
}

void TemplateProxy::Start()
{
    // With the component gone, no later enabling can place a second copy.
    if (unpack)
        engine::Destroy(this);
}

} // namespace Zelk
