/*
 * Registers the player's type and the loader for `.webm` files, and passes the unscaled frame time
 * on to the players.
 */
#include "engine/video/VideoModule.h"

#include "engine/assets/Assets.h"
#include "engine/core/Time.h"
#include "engine/core/Type.h"
#include "engine/video/VideoPlayer.h"

namespace engine {

void RegisterVideoClasses()
{
    Types::Register<VideoPlayer>();
    Assets::RegisterLoader<VideoClip>(".webm", [](const AssetFile& file) { return MakeShared<VideoClip>(file); });
}

void StepVideo()
{
    VideoPlayer::AdvanceAll(Time::UnscaledDeltaTime());
}

} // namespace engine
