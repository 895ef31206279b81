/*
 * Puts the engine's shared state into a known start, steps it in fixed frames of 0.02 seconds and
 * sorts what it logs into three lists. Taking a list empties it, and a test that leaves errors
 * untaken fails in TearDown.
 */
#include "support/EngineTest.h"

#include "engine/app/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Scalar.h"
#include "engine/core/Secrets.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"

namespace engine::test {

FreshEngine::FreshEngine()
{
    RegisterEngineClasses();
    Files::SetPersistentDataPath(_data.Path());
    // The content folder is looked for beside the running executable, not in the working
    // directory.
    Assets::SetRoot(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content");
    Assets::SetOverlay(_content.Path());
    // The player's keyring is no place for a test's account.
    Secrets::SetPreferred(Secrets::Keeper::Memory);
    ResetEngine();

    // The handler is added after the reset, so the lists start without whatever the reset logged.
    Log::SetPrinting(false);
    Log::MessageReceived().Add(this, [this](const LogMessage& message) {
        if (message.kind == LogKind::Info)
            _infos.push_back(message.text);
        else
            (message.kind == LogKind::Warning ? _warnings : _errors).push_back(message.text);
    });
}

FreshEngine::~FreshEngine()
{
    ResetEngine();
    Assets::SetOverlay({});
}

void FreshEngine::RunFrames(int count)
{
    for (int i = 0; i < count; ++i)
        RunFrame(FrameSeconds);
}

void FreshEngine::RunSeconds(float seconds)
{
    // Rounded, because 0.02 has no exact float: one second is 50 frames.
    RunFrames(RoundToInt(seconds / FrameSeconds));
}

void FreshEngine::WriteContent(const std::string& fileName, std::string_view bytes)
{
    _content.Write(fileName, bytes);
}

Ref<SceneObject> FreshEngine::Build(std::string_view templateJson)
{
    // The counter gives each template a path of its own: Built1, then Built2.
    const std::string path = "Built" + std::to_string(++_built);
    WriteContent(path + ".template.json", templateJson);
    const Shared<Template> built = Assets::Load<Template>(path);
    return built ? Instantiate(*built) : nullptr;
}

std::vector<std::string> FreshEngine::TakeErrors()
{
    return std::exchange(_errors, {});
}

std::vector<std::string> FreshEngine::TakeInfos()
{
    return std::exchange(_infos, {});
}

std::vector<std::string> FreshEngine::TakeWarnings()
{
    return std::exchange(_warnings, {});
}

void EngineTest::TearDown()
{
    // The scene goes before the check, so errors logged while its components are destroyed count
    // too.
    Scene::Reset();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

} // namespace engine::test
