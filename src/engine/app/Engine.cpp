/*
 * Fixes the order of the steps in a frame, and of registering and resetting the engine's modules.
 * `RunFrame` begins the clock, takes input, simulates, presents and finishes, and each step builds
 * on what the ones before it left. Destruction and a requested scene load wait for the finish,
 * when the frame's updates and drawing are done.
 */
#include "engine/app/Engine.h"

#include "engine/animation/AnimationModule.h"
#include "engine/app/AppServices.h"
#include "engine/app/Application.h"
#include "engine/app/Device.h"
#include "engine/app/Display.h"
#include "engine/assets/Assets.h"
#include "engine/assets/AssetsModule.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Secrets.h"
#include "engine/core/Time.h"
#include "engine/input/GuiEvent.h"
#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "engine/input/gestures/Gestures.h"
#include "engine/net/HttpService.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderModule.h"
#include "engine/render/effects/EffectsModule.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneModule.h"
#include "engine/scene/Tween.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIModule.h"
#include "engine/ui/text/TextModule.h"
#include "engine/video/VideoModule.h"

#include <utility>

namespace engine {

namespace {

void TakeInput()
{
    // Delivered before the updates, so that a finished load can be used in this very frame.
    Assets::DeliverLoads();
    Input::Update();
    EventSystem::Update();
    // Last, as it needs to know whether the pointer is over an object, which the event system has
    // just worked out.
    Gestures::Update(EventSystem::IsPointerOverObject());
}

void Simulate()
{
    // Ahead of the updates, so that what is waiting to start does so before this frame's updates
    // run.
    Scene::RunStarts();
    Scene::RunUpdates();
    HttpService::Poll();
    Routines::Resume();
    Tween::AdvanceAll();
    AdvanceAnimations();

    // Physics steps after scripts, routines, tweens and animations have moved things, and late
    // updates then see its result.
    StepPhysics();
    Scene::RunLateUpdates();
    GuiEvent::RunPasses();
    UpdateUI();
}

void Present(Drawing drawing)
{
    // Stepped for undrawn frames too, so that skipping the pixels changes nothing else.
    StepVideo();
    StepAudio();
    if (drawing == Drawing::Draw)
        Graphics::DrawFrame();
}

void FinishFrame()
{
    Routines::ResumeAtEndOfFrame();
    // After the end-of-frame routines, which can thus still use objects that are due to be
    // destroyed.
    Scene::RunDestruction();
    Scene::RunRequestedLoad();
}

} // namespace

void RegisterEngineClasses()
{
    static bool registered = false;
    if (std::exchange(registered, true))
        return;

    RegisterSceneClasses();
    RegisterAssetClasses();
    RegisterPhysicsClasses();
    RegisterAudioClasses();
    RegisterVideoClasses();
    RegisterAnimationClasses();
    RegisterRenderClasses();
    RegisterUIClasses();
    RegisterTextClasses();
    RegisterEffectClasses();
}

void RunFrame(float seconds, Drawing drawing)
{
    Time::BeginFrame(seconds);
    TakeInput();
    Simulate();
    Present(drawing);
    FinishFrame();
}

void ResetEngine()
{
    // The scene goes first, while the modules that its objects may use in their destruction are
    // still whole.
    Scene::Reset();
    Tween::KillAll();
    HttpService::Reset();

    ResetInput();
    ResetUI();
    ResetText();
    ResetRender();
    ResetPhysics();
    ResetAudio();
    Application::Reset();
    Display::Reset();
    Device::Reset();
    Assets::Reset();
    Preferences::Reset();
    Secrets::Reset();
    ResetAppServices();
    // A fixed seed makes runs after a reset repeatable, until something seeds anew as the main
    // loop does at its start.
    Random::Seed(0);
    Screen::Reset();
    Time::Reset();
    Log::Reset();
}

} // namespace engine
