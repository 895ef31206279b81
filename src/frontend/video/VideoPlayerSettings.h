#pragma once

namespace Zelk {

/// Whether films are played at all: the stored choice, which "-novideo" on the command line overrides.
class VideoPlayerSettings {
public:
    static bool VideoEnable();
    /// Holds for the rest of the run; the settings control stores the choice itself.
    static void SetVideoEnable(bool enable);

    static void Reset();

private:
    static void Init();

    static inline bool _videoEnable = true;
    static inline bool _init = false;
};

} // namespace Zelk
