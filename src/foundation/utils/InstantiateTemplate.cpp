/*
 * Creates an element when switched on and destroys it when switched off or when the element
 * reports that it was disabled. Both ways of ending meet in `OnElementDisabled`, which does
 * nothing once `_object` is null.
 */
#include "foundation/utils/InstantiateTemplate.h"

#include "engine/core/Type.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "foundation/resources/ResourceManager.h"
#include "hud/hub/SceneObjectStateCallback.h"

namespace Zelk {

void InstantiateTemplate::Describe(engine::Type<InstantiateTemplate>& type)
{
    type.Field("templateName", &InstantiateTemplate::templateName)
        .Field("root", &InstantiateTemplate::root)
        .Field("onCreateElement", &InstantiateTemplate::onCreateElement)
        .Field("onDestroyElement", &InstantiateTemplate::onDestroyElement)
        .Operation("CreateElement", &InstantiateTemplate::CreateElement);
}

void InstantiateTemplate::CreateElement(bool isOn)
{
    if (!isOn) {
        OnElementDisabled();
        return;
    }
    const Shared<engine::Template> original =
        ResourceManager::Load<engine::Template>(templateName, ResourceManager::EXT_TEMPLATE);
    // A template that fails to load creates nothing and raises no event.
    if (!original)
        return;
    _object = engine::Instantiate(*original, root ? Ref<SceneObject>(&root->GetSceneObject()) : nullptr);
    // Subscribed before `onCreateElement` is raised, so a listener that disables the element
    // already triggers its removal.
    _object->AddComponent<SceneObjectStateCallback>()->onDisabled.Add(this, &InstantiateTemplate::OnElementDisabled);
    onCreateElement.Raise();
}

void InstantiateTemplate::OnElementDisabled()
{
    if (!_object)
        return;
    // Raised while `_object` is still set, so listeners can read `Element()`.
    onDestroyElement.Raise();
    // The field is emptied before the destruction, so a disable callback during it finds null and
    // returns.
    engine::Destroy(std::exchange(_object, nullptr));
}

} // namespace Zelk
