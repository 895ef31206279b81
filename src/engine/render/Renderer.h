#pragma once

#include "engine/core/Event.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace engine {

class Camera;

/// The base of components that cameras draw. A subclass says where it is and what to draw; one that overrides
/// `OnEnable` or `OnDisable` calls this class's too.
class Renderer : public Component {
public:
    static void Describe(Type<Renderer>& type);

    static ActiveList<Renderer>& Active();

    /// In the world.
    virtual Bounds GetBounds() const = 0;

    /// Called only when the bounds are in the camera's view or may throw a shadow into it.
    virtual void Submit(DrawList& list, const Camera& camera) = 0;

    const std::vector<Shared<Material>>& SharedMaterials() const { return _materials; }
    void SetSharedMaterials(std::vector<Shared<Material>> materials) { _materials = std::move(materials); }
    /// The first of them.
    Shared<Material> SharedMaterial() const;
    void SetSharedMaterial(Shared<Material> material);

    /// These first swap the materials for copies that belong to this renderer alone.
    const std::vector<Shared<Material>>& Materials();
    Shared<Material> GetMaterial();

    const PropertyBlock& GetPropertyBlock() const { return _block; }
    PropertyBlock& EditPropertyBlock() { return _block; }
    void SetPropertyBlock(const PropertyBlock& block) { _block = block; }

    ShadowCastingMode ShadowCasting() const { return _shadowCasting; }
    void SetShadowCasting(ShadowCastingMode mode) { _shadowCasting = mode; }
    bool ReceivesShadows() const { return _receivesShadows; }
    void SetReceivesShadows(bool receives) { _receivesShadows = receives; }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    /// Whether a camera saw it in this frame or the last; never while nothing is drawn.
    bool IsVisible() const;
    /// For the camera that sees it: raises `willRender`.
    void NoteSeenBy(Camera& camera);

    /// Raised before each camera that sees it draws. A handler may still move it and change its materials.
    Event<Camera&> willRender;

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// An item with this renderer's settings and first material, at its object's place.
    DrawItem ItemFor(const Mesh& mesh) const;

    /// Draws each sub-mesh with its material. Every material beyond those draws the whole mesh once more.
    void SubmitMesh(DrawList& list, const Mesh& mesh, const Matrix4& matrix) const;

private:
    void TakeOwnCopy(Shared<Material>& material);

    std::vector<Shared<Material>> _materials;
    std::vector<Ref<Material>> _ownCopies;
    PropertyBlock _block;
    ShadowCastingMode _shadowCasting = ShadowCastingMode::On;
    bool _receivesShadows = true;
    int _sortingOrder = 0;
    std::optional<std::int64_t> _frameSeen;
    ListSlot _slot;
};

} // namespace engine
