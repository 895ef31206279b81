#pragma once

#include "engine/render/Painter.h"
#include "engine/render/ShaderValues.h"

namespace engine {
class RenderTexture;
}

namespace engine::gl {

class TargetPainter final : public Painter {
public:
    /// A null target is the window. Positions run from 0 to `size` across it, however many pixels it has.
    TargetPainter(const RenderTexture* target, Vector2 size) : _target(target), _size(size) {}

    Vector2 Size() const override { return _size; }
    void Draw(const PaintBatch& batch) override;

private:
    const RenderTexture* _target;
    Vector2 _size;
    ShaderValues _values;
};

} // namespace engine::gl
