#include "frontend/video/IntroMovie.h"

#include "engine/core/Type.h"
#include "engine/scene/Scene.h"
#include "engine/video/VideoPlayer.h"
#include "foundation/NotBuiltYet.h"
#include "frontend/video/VideoPlayerSettings.h"

namespace Zelk {

void IntroMovie::Describe(engine::Type<IntroMovie>& type)
{
    type.Field("nextLevel", &IntroMovie::nextLevel);
}

void IntroMovie::Start()
{
    if (!VideoPlayerSettings::VideoEnable() || !GetComponent<engine::VideoPlayer>()) {
        engine::Scene::Load(std::string(MainMenuScene));
        return;
    }
    // Until the film is shown, the start goes on to the scene that follows it.
    NotBuiltYet("IntroMovie::Play");
    engine::Scene::Load(nextLevel.empty() ? std::string(MainMenuScene) : nextLevel);
}

} // namespace Zelk
