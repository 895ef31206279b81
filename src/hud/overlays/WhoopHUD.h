#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"
#include "foundation/utils/ObjectPool.h"
#include "hud/overlays/WhoopText.h"

namespace engine {
class Camera;
class Canvas;
class RectTransform;
} // namespace engine

namespace Zelk {

class WhoopPopup;

/// The layer of floating texts over the world: remarks, harm and healing, warnings. Its texts are pooled; each lives
/// 5 or 7 seconds, and at most one follows a given transform.
class WhoopHUD : public engine::Component {
public:
    static void Describe(engine::Type<WhoopHUD>& type);

    static constexpr int InvalidIndex = -1;
    static constexpr int MAX_TEXTS_COUNT = 32;

    /// A pooled text with its popup, both kept for the entry's whole life.
    struct WhoopData {
        Ref<WhoopText> text;
        bool isPopupEnabled = false;
        Shared<WhoopPopup> popup;
    };

    /// With a `tracking` transform `pos` is an offset from it. A text that follows the same transform ends first. Null,
    /// after `onWhoopEnd` was called with no text, when the pool is spent.
    Shared<WhoopData> AddText(const std::string& text, const Vector3& pos, const Ref<Transform>& tracking,
                              const Color& textColor, bool isPopup, float popupWaitTime,
                              const WhoopText::EndHandler& onWhoopEnd);
    /// Ends every text, each with its end handler.
    void ClearAll();

    Shared<WhoopData> WhoopTextFactory();
    static void OnTextRelease(const Shared<WhoopData>& entry);
    void OnTextDestroy(const Shared<WhoopData>& entry);

    /// The texts on screen, oldest first.
    const std::vector<Shared<WhoopData>>& Whoops() const { return mWhoops; }
    bool IsRunning() const { return _isRunning; }

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnDestroy() override;

    engine::Routine UpdateWhoops();
    void Advance(float deltaTime);
    void Release(const Shared<WhoopData>& entry);
    Common::ObjectPool<Shared<WhoopData>>& Pool();
    const Ref<engine::Camera>& GetCamera();

    Ref<WhoopText> m_Template;
    Ref<WhoopText> m_TemplateZh;
    std::vector<Shared<WhoopData>> mWhoops;
    std::unique_ptr<Common::ObjectPool<Shared<WhoopData>>> _whoopsPool;
    engine::RoutineHandle _onUpdate;
    bool _isRunning = false;
    Ref<engine::Canvas> _canvas;
    Ref<engine::RectTransform> _transform;
    Ref<engine::Camera> _camera;
    bool _toldNoTemplate = false;
};

} // namespace Zelk
