#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Zelk {

/// One option of the settings form. Its widget's change event calls `Apply`, which puts the new value into effect and
/// marks the control dirty; the form writes every dirty control to the preferences when it closes.
class SettingControl : public engine::Component {
public:
    static void Describe(engine::Type<SettingControl>& type);

    /// Takes the widget's value and puts it into effect.
    virtual void Apply() {}
    /// Writes the option to the preferences.
    virtual void Save() {}
    /// Reads the option from the preferences and puts it into effect.
    virtual void Load() {}

    void Dirty() { _needSave = true; }
    bool NeedSave() const { return _needSave; }
    /// Saves only a dirty control, and leaves it clean.
    void DoSave();
    void DoLoad() { Load(); }

private:
    bool _needSave = false;
};

} // namespace Zelk
