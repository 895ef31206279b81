#include "frontend/video/VideoScenario.h"

#include "engine/core/Type.h"
#include "engine/video/VideoClip.h"
#include "foundation/NotBuiltYet.h"

namespace Zelk {

void VideoScenario::ScenarioClip::Describe(engine::Type<ScenarioClip>& type)
{
    type.Field("trigger", &ScenarioClip::trigger).Field("videoClip", &ScenarioClip::videoClip);
}

void VideoScenario::Describe(engine::Type<VideoScenario>& type)
{
    type.Field("clips", &VideoScenario::clips)
        .Field("audioDir", &VideoScenario::audioDir)
        .Field("subtitleDir", &VideoScenario::subtitleDir)
        .Field("_isEnd", &VideoScenario::_isEnd);
}

void VideoScenario::LoadSubtitles(int, const std::string&)
{
    NotBuiltYet("VideoScenario::LoadSubtitles");
}

} // namespace Zelk
