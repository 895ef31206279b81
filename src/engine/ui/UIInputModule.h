#pragma once

#include "engine/scene/Component.h"

namespace engine {

class PointerEventData;

/// A scene's settings for the event system.
class UIInputModule : public Component {
public:
    struct Settings {
        /// In pixels at 96 dpi.
        float dragThreshold = 8;
        /// Whether keys and gamepads move, submit and cancel.
        bool navigation = true;
        float repeatDelay = 0.45f;
        float repeatInterval = 0.1f;

        static void Describe(Type<Settings>& type);
    };

    static void Describe(Type<UIInputModule>& type);

    /// Those of the current module, or the defaults.
    static Settings CurrentSettings();

protected:
    /// See `EventSystem::LastPointer`.
    const PointerEventData* GetLastPointerEventData(int pointerId) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    Settings _settings;
};

} // namespace engine
