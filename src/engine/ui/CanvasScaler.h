#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// Chooses the scale of the outermost screen canvas on its object.
class CanvasScaler final : public Component {
public:
    /// `Fit` keeps all of the reference resolution on the screen; `Match` follows its width, its height or a blend.
    NESTED_NAMED_ENUM(Mode, Constant, Fit, Match);

    static void Describe(Type<CanvasScaler>& type);

    Mode GetMode() const { return _mode; }
    void SetMode(Mode mode);
    /// It counts in the mode `Constant`.
    float ScaleFactor() const { return _scaleFactor; }
    void SetScaleFactor(float factor);
    Vector2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vector2 resolution);

    float FactorForScreen() const;

private:
    void Apply() const;

    Mode _mode = Mode::Fit;
    float _scaleFactor = 1;
    Vector2 _referenceResolution{1280, 720};
    float _match = 1;
};

} // namespace engine
