#pragma once

#include "engine/ui/UIComponent.h"

namespace engine {

/// Fades, locks or lets pointers through everything on and below its object.
class CanvasGroup final : public UIComponent {
public:
    static void Describe(Type<CanvasGroup>& type);

    /// Whether no enabled group at or above the object forbids it.
    static bool AllowsInteraction(const SceneObject& object);

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha);
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }
    bool IgnoresParentGroups() const { return _ignoreParentGroups; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFieldAnimated() override;

    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

} // namespace engine
