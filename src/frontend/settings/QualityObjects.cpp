/*
 * Components that decide once, when they start, whether their object or its light's shadows stay,
 * judged by the current quality level or by the support of a graphics feature. Beside them stands
 * the saved switch of the ambient-occlusion pass. None of the checks runs again here, so a later
 * change of quality does not undo their result.
 */
#include "frontend/settings/QualityObjects.h"

#include "engine/core/Preferences.h"
#include "engine/core/Type.h"
#include "engine/render/Light.h"
#include "engine/render/Quality.h"
#include "engine/render/Shader.h"
#include "engine/scene/SceneObject.h"
#include "game/services/GameServices.h"

namespace Zelk {

namespace {

// Compares by number, so it relies on the enum rising from the lowest level to the highest. An
// equal level is not below: against Good, Simple is below and Good itself is not.
bool IsBelow(GameQualityLevel level)
{
    return engine::Quality::Level() < engine::ToInt(level);
}

} // namespace

void QualityCheck::Describe(engine::Type<QualityCheck>& type)
{
    type.Field("qualityLevel", &QualityCheck::qualityLevel);
}

void QualityCheck::Start()
{
    if (IsBelow(qualityLevel))
        GetSceneObject().SetActive(false);
}

void QualityLightShadow::Describe(engine::Type<QualityLightShadow>& type)
{
    type.Field("qualityLevel", &QualityLightShadow::qualityLevel);
}

void QualityLightShadow::Start()
{
    if (!IsBelow(qualityLevel))
        return;
    // An object without a light is left as it is.
    if (const Ref<engine::Light> light = GetSceneObject().GetComponent<engine::Light>())
        light->shadows = engine::LightShadows::None;
}

void HBAOPlus::Describe(engine::Type<HBAOPlus>& type)
{
    type.Field("fetchDepthShader", &HBAOPlus::fetchDepthShader)
        .Field("renderAoShader", &HBAOPlus::renderAoShader)
        .Field("radius", &HBAOPlus::radius)
        .Field("bias", &HBAOPlus::bias)
        .Field("powerExponent", &HBAOPlus::powerExponent)
        .Field("enableBlur", &HBAOPlus::enableBlur)
        .Field("blurSharpness", &HBAOPlus::blurSharpness)
        .Field("blurRadiusMode", &HBAOPlus::blurRadiusMode);
}

SettingHBAOPlus::SettingHBAOPlus() : SettingOptionToggle(HBAOPlus::useHBOAPlus, &SettingHBAOPlus::Store) {}

// Gets no argument and reads the shared flag, so the flag must already hold the new choice when
// this is called.
void SettingHBAOPlus::Store()
{
    engine::Preferences::SetInt("HBAOPlus", HBAOPlus::useHBOAPlus ? 1 : 0);
}

void NvidiaHBAOPlusSupport::Describe(engine::Type<NvidiaHBAOPlusSupport>& type)
{
    type.Field("whether", &NvidiaHBAOPlusSupport::whether);
}

void NvidiaHBAOPlusSupport::Start()
{
    // Support is a constant false, so `whether` left at true switches the object off, and false
    // keeps it.
    if (HBAOPlus::HasHBAOPlusSupport() != whether)
        GetSceneObject().SetActive(false);
}

void NvidiaHighlightSupport::Describe(engine::Type<NvidiaHighlightSupport>& type)
{
    type.Field("checkEnable", &NvidiaHighlightSupport::checkEnable);
}

void NvidiaHighlightSupport::Start()
{
    const Ref<GameServices> services = GameServices::FindOrCreate();
    // Having no services counts as a refusal, and that test must come first because the call after
    // it goes through the reference.
    if (!services || !services->IsNvidiaHighlightEnable(checkEnable))
        GetSceneObject().SetActive(false);
}

} // namespace Zelk
