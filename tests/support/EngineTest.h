#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace engine {
class SceneObject;
}

namespace engine::test {

/// A fresh engine without devices, over the baked content and an empty data folder. For benchmarks, fuzzers and tests.
class FreshEngine : public Object {
public:
    static constexpr float FrameSeconds = 0.02f;

    FreshEngine();
    ~FreshEngine() override;

    void RunFrames(int count = 1);
    void RunSeconds(float seconds);

    /// Adds a file that hides the content's file of that name: `WriteContent("Entities/Rod.asset.json", "{…}")`.
    void WriteContent(const std::string& fileName, std::string_view bytes);

    /// Instantiates a template that is given as JSON text. Null when the text is refused.
    Ref<SceneObject> Build(std::string_view templateJson);

    const std::filesystem::path& DataFolder() const { return _data.Path(); }

    /// The lines that were logged since they were last taken.
    std::vector<std::string> TakeErrors();
    std::vector<std::string> TakeWarnings();
    std::vector<std::string> TakeInfos();

private:
    TemporaryFolder _data;
    TemporaryFolder _content;
    std::vector<std::string> _errors;
    std::vector<std::string> _warnings;
    std::vector<std::string> _infos;
    int _built = 0;
};

/// Fails when an error was logged that the test did not take.
class EngineTest : public testing::Test, public FreshEngine {
protected:
    /// Destroys the scene while the members of the test, which its components may point to, still exist.
    void TearDown() override;
};

} // namespace engine::test
