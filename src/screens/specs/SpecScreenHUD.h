#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"
#include "foundation/prototypes/RefResource.h"

namespace engine {
class Label;
}

namespace Zelk {

class CharacterComponetStorage;

/// The phone's perks screen as a whole: opened over the blurred, paused game for one member of the party at a time.
class SpecScreenHUD : public engine::Component {
public:
    static void Describe(engine::Type<SpecScreenHUD>& type);

    /// Opens on the player; refused while the player may not act.
    void Show();
    void Close();
    /// The next member of the party, the player after the last team mate.
    void NextCharacter();
    bool IsShown() const;

private:
    void OnDisable() override;
    void Finish();
    void ShowName();

    Ref<CharacterComponetStorage> _storage;
    Ref<engine::Label> _name;
    AudioClipRef _soundOpen;
    AudioClipRef _soundClose;
    /// What opening took, and closing gives back once.
    bool _opened = false;
};

} // namespace Zelk
