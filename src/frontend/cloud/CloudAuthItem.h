#pragma once

#include "engine/scene/BoundEvent.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "foundation/Prelude.h"
#include "frontend/cloud/CloudStatusCode.h"

namespace engine {
class Image;
class Label;
class Sprite;
} // namespace engine

namespace Zelk {

class LocText;

/// Who is signed in to the cloud account, with the button to sign in or out.
class CloudAuthItem final : public engine::Component {
public:
    static void Describe(engine::Type<CloudAuthItem>& type);

    void Logout();
    /// Follows the client: raises the event when its synchronised state changes, redraws when the sign-in does.
    void Invalidate();
    void OnSync();
    void OnLogout(CloudStatusCode status);

    engine::BoundEvent<bool> _onStateChanged;

private:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    engine::Routine CheckOnEnable();

    Ref<SceneObject> _buttonLogin;
    Ref<SceneObject> _buttonLogout;
    Ref<LocText> _text;
    Ref<engine::Label> _mail;
    int _isLogged = -1;
    bool _synced = false;
    bool _waitServerResponse = false;
};

/// Shows whether the cloud service can be reached.
class CloudIndicator final : public engine::Component {
public:
    static void Describe(engine::Type<CloudIndicator>& type);

private:
    void Start() override;
    void Update() override;

    Shared<engine::Sprite> _connected;
    Shared<engine::Sprite> _disconnected;
    Ref<engine::Image> _image;
    int _shown = -1;
};

} // namespace Zelk
