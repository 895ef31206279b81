#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"
#include "frontend/settings/GameQualityLevel.h"
#include "frontend/settings/SettingOptions.h"

namespace engine {
class Shader;
} // namespace engine

namespace Zelk {

/// Takes its object out of the level when it starts below `qualityLevel`.
class QualityCheck : public engine::Component {
public:
    static void Describe(engine::Type<QualityCheck>& type);

    GameQualityLevel qualityLevel = GameQualityLevel::Fantastic;

protected:
    void Start() override;
};

/// Switches off the shadows of the light on its object when it starts below `qualityLevel`.
class QualityLightShadow : public engine::Component {
public:
    static void Describe(engine::Type<QualityLightShadow>& type);

    GameQualityLevel qualityLevel = GameQualityLevel::Fantastic;

protected:
    void Start() override;
};

/// The parameters of a finer ambient-occlusion pass, which this platform does not have; only its switch is used.
class HBAOPlus : public engine::Component {
public:
    NESTED_NAMED_ENUM(BlurRadiusMode, BLUR_RADIUS_2, BLUR_RADIUS_4, BLUR_RADIUS_8);

    static void Describe(engine::Type<HBAOPlus>& type);

    static bool HasHBAOPlusSupport() { return false; }

    static inline bool useHBOAPlus = true;

    Shared<engine::Shader> fetchDepthShader;
    Shared<engine::Shader> renderAoShader;
    float radius = 0.2f;
    float bias = 0;
    float powerExponent = 1;
    bool enableBlur = true;
    float blurSharpness = 1;
    BlurRadiusMode blurRadiusMode = BlurRadiusMode::BLUR_RADIUS_2;
};

/// The switch of that pass, kept under "HBAOPlus". Nothing here draws differently by it.
class SettingHBAOPlus final : public SettingOptionToggle {
public:
    SettingHBAOPlus();

private:
    static void Store();
};

/// Keeps its object only where the support of that pass is `whether`.
class NvidiaHBAOPlusSupport : public engine::Component {
public:
    static void Describe(engine::Type<NvidiaHBAOPlusSupport>& type);

    bool whether = true;

protected:
    void Start() override;
};

/// Keeps its object only where the game services offer highlights; they never do here.
class NvidiaHighlightSupport : public engine::Component {
public:
    static void Describe(engine::Type<NvidiaHighlightSupport>& type);

    bool checkEnable = true;

protected:
    void Start() override;
};

} // namespace Zelk
