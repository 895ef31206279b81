/*
 * Holds alpha and input settings for a branch of the tree. Whether interaction is allowed is
 * worked out on demand by walking upwards, while the setters store a value and report real
 * changes.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/Type.h"
#include "engine/ui/EnabledComponents.h"

namespace engine {

void CanvasGroup::Describe(Type<CanvasGroup>& type)
{
    type.Extends<Component>()
        .Field("alpha", &CanvasGroup::_alpha)
        .Field("interactable", &CanvasGroup::_interactable)
        .Field("blocksRaycasts", &CanvasGroup::_blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::_ignoreParentGroups)
        .Operation("SetAlpha", &CanvasGroup::SetAlpha)
        .Operation("SetInteractable", &CanvasGroup::SetInteractable)
        .Operation("SetBlocksRaycasts", &CanvasGroup::SetBlocksRaycasts);
}

bool CanvasGroup::AllowsInteraction(const SceneObject& object)
{
    const CanvasGroup* const group = FindEnabled<CanvasGroup>(object);
    // The walk ends at the first enabled group that refuses or ignores its parents, and its own
    // setting is the answer. Any other group passes the question on.
    if (group && (!group->_interactable || group->_ignoreParentGroups))
        return group->_interactable;
    return !object.Parent() || AllowsInteraction(*object.Parent());
}

void CanvasGroup::SetAlpha(float alpha)
{
    // Both sides are clamped, so setting 3 when alpha is 1 changes nothing.
    if (std::exchange(_alpha, Clamp01(alpha)) != Clamp01(alpha))
        InvalidatePicture();
}

void CanvasGroup::SetInteractable(bool interactable)
{
    if (std::exchange(_interactable, interactable) != interactable)
        AnnounceCanvasChange();
}

void CanvasGroup::OnFieldAnimated()
{
    InvalidatePicture();
    AnnounceCanvasChange();
}

void CanvasGroup::OnEnable()
{
    UIComponent::OnEnable();
    if (!_interactable)
        AnnounceCanvasChange();
}

void CanvasGroup::OnDisable()
{
    UIComponent::OnDisable();
    // A group that goes off only with its object is still `Enabled`, and announces nothing.
    if (!_interactable && !Enabled())
        AnnounceCanvasChange();
}

} // namespace engine
