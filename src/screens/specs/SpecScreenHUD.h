#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"
#include "foundation/prototypes/RefResource.h"

namespace engine {
class Label;
}

namespace Zelk {

class CharacterComponetStorage;

/// The perks screen as a whole: opened over the blurred, paused game for one member of the party at a time. The
/// chosen perk, when the screen has a `PerkModel` of its own, is forgotten as it opens and as it turns to another.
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
    void ForgetChoice();

    Ref<CharacterComponetStorage> _storage;
    Ref<engine::Label> _name;
    AudioClipRef _soundOpen;
    AudioClipRef _soundClose;
    /// What opening took, and closing gives back once.
    bool _opened = false;
};

} // namespace Zelk
