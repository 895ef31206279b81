#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"
#include "foundation/observables/Subscription.h"

namespace Zelk {

class CharacterComponent;
class CharacterComponetStorage;
class EffectIconView;
class LocText;

/// A panel with the name, description and modifications of one status icon. It closes itself whenever the shown
/// character changes.
class EffectInfoView : public engine::Component {
public:
    static void Describe(engine::Type<EffectInfoView>& type);

    /// Run once when the panel closes.
    Action<> _unselectAction;

    void SetEffect(const Ref<EffectIconView>& view);
    void Close();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnCharacterChanged(const Ref<CharacterComponent>& character);

    Ref<CharacterComponetStorage> _storage;
    Ref<LocText> _title;
    Ref<LocText> _description;
    Ref<LocText> _line;
    Subscription _characterSubscription;
};

} // namespace Zelk
