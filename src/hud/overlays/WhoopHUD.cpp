/*
 * Runs the floating texts from a pool of entries, each a label copy with its popup. `AddText` sets
 * an entry up and starts one routine, which calls `Advance` each frame until the list is empty. An
 * entry whose time is up leaves the list, goes back to the pool and then has its end handler
 * called. Handlers may call back into the layer, so lists and flags are brought up to date before
 * a handler runs.
 */
#include "hud/overlays/WhoopHUD.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Type.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/text/Localization.h"
#include "hud/overlays/WhoopPopup.h"

namespace Zelk {

void WhoopHUD::Describe(engine::Type<WhoopHUD>& type)
{
    type.Field("m_Template", &WhoopHUD::m_Template).Field("m_TemplateZh", &WhoopHUD::m_TemplateZh);
}

void WhoopHUD::OnCreate()
{
    _canvas = GetComponent<engine::Canvas>();
    _transform = Ref<engine::RectTransform>(&engine::RectTransform::Of(GetSceneObject()));
    _camera = engine::Camera::Main();
}

void WhoopHUD::OnDisable()
{
    // Routines die with the object; the next text starts a new one.
    _isRunning = false;
}

void WhoopHUD::OnDestroy()
{
    // Listed entries go back to the pool first, before it is told to destroy what it holds. The
    // member is tested directly because `Pool()` would make a pool just to empty it.
    ClearAll();
    if (_whoopsPool)
        _whoopsPool->DestroyAll([this](const Shared<WhoopData>& entry) { OnTextDestroy(entry); });
}

Common::ObjectPool<Shared<WhoopHUD::WhoopData>>& WhoopHUD::Pool()
{
    // The pool makes one more object than its limit, and the layer holds no more than its limit.
    if (!_whoopsPool)
        _whoopsPool = std::make_unique<Common::ObjectPool<Shared<WhoopData>>>([this] { return WhoopTextFactory(); },
                                                                              MAX_TEXTS_COUNT - 1);
    return *_whoopsPool;
}

// Looks the main camera up again while the reference is empty, as it is when there was none at
// creation.
const Ref<engine::Camera>& WhoopHUD::GetCamera()
{
    if (!_camera)
        _camera = engine::Camera::Main();
    return _camera;
}

// Reusing the entry that follows the same transform takes nothing from the pool, so such a call
// works even when the pool is spent. Texts without a transform never match and each take an entry.
Shared<WhoopHUD::WhoopData> WhoopHUD::AddText(const std::string& text, const Vector3& pos,
                                              const Ref<Transform>& tracking, const Color& textColor, bool isPopup,
                                              float popupWaitTime, const WhoopText::EndHandler& onWhoopEnd)
{
    Pool();
    Shared<WhoopData> entry;
    std::vector<Shared<WhoopData>> leftovers;
    if (tracking) {
        for (const Shared<WhoopData>& held : mWhoops)
            if (held && held->text && held->text->GetTracking().Get() == tracking.Get())
                leftovers.push_back(held);
    }
    WhoopText::EndHandler replaced;
    if (!leftovers.empty()) {
        // The last text that follows the transform takes the new one, in its place on the list.
        entry = leftovers.back();
        leftovers.pop_back();
        for (const Shared<WhoopData>& earlier : leftovers)
            std::erase(mWhoops, earlier);
        entry->isPopupEnabled = false;
        entry->popup->Reset();
        // Taken before `ResetWhoop`, which drops the handler without calling it.
        replaced = entry->text->TakeEndHandler();
        entry->text->SetEnabled(false);
        entry->text->ResetWhoop();
    } else {
        entry = Pool().Get();
        if (!entry) {
            if (onWhoopEnd)
                onWhoopEnd(nullptr);
            return nullptr;
        }
        mWhoops.push_back(entry);
    }
    entry->text->Setup(text, pos, tracking, textColor, onWhoopEnd, _canvas, _transform, GetCamera());
    // Comes after `Setup`, which sets the time and clears the offset. With a wait of 2, a short
    // text gets 5 + 2 = 7 seconds, and the popup makes it invisible at once.
    if (isPopup) {
        entry->isPopupEnabled = true;
        entry->popup->Init(*entry->text, popupWaitTime);
    }
    if (!_isRunning)
        _onUpdate = StartRoutine(UpdateWhoops());
    // What was replaced hears of it once the new text stands, so that its handler may add texts of its own.
    Shared<WhoopData> added = entry;
    for (const Shared<WhoopData>& earlier : leftovers)
        Release(earlier);
    if (replaced)
        replaced(added->text);
    return added;
}

void WhoopHUD::ClearAll()
{
    // Handlers may add texts again; those stay.
    std::vector<Shared<WhoopData>> cleared = std::exchange(mWhoops, {});
    // The routine is stopped and the flag cleared before any handler runs, so that a text added by
    // a handler starts a new routine.
    if (_isRunning) {
        _onUpdate.Stop();
        _isRunning = false;
    }
    for (const Shared<WhoopData>& entry : cleared)
        if (entry)
            Release(entry);
}

Shared<WhoopHUD::WhoopData> WhoopHUD::WhoopTextFactory()
{
    // The `zh` template is used only when it is set; otherwise that language falls back to the
    // common one.
    const Ref<WhoopText>& model = Localization::GetDetectLanguage() == "zh" && m_TemplateZh ? m_TemplateZh : m_Template;
    if (!model) {
        // The flag limits the error to one line, however many texts are asked for.
        if (!std::exchange(_toldNoTemplate, true))
            Log::Error("{}: WhoopHUD has no text template", GetSceneObject().Path());
        return nullptr;
    }
    const Ref<SceneObject> copy = engine::Instantiate(model->GetSceneObject(), Ref<SceneObject>(&GetSceneObject()));
    const Ref<WhoopText> text = copy ? copy->GetComponent<WhoopText>() : nullptr;
    if (!text)
        return nullptr;
    copy->GetTransform().SetLocalScale(Vector3{1});
    text->UpdateTransform();
    text->SetEnabled(false);
    auto entry = MakeShared<WhoopData>();
    entry->text = text;
    entry->popup = MakeShared<WhoopPopup>();
    return entry;
}

// The handler is called last, with a text that is already hidden and reset, so it may set that
// text up again without its work being undone here.
void WhoopHUD::OnTextRelease(const Shared<WhoopData>& entry)
{
    entry->isPopupEnabled = false;
    entry->popup->Reset();
    if (!entry->text)
        return;
    const WhoopText::EndHandler onEnd = entry->text->TakeEndHandler();
    entry->text->SetEnabled(false);
    entry->text->ResetWhoop();
    if (onEnd)
        onEnd(entry->text);
}

void WhoopHUD::OnTextDestroy(const Shared<WhoopData>& entry)
{
    if (entry->text)
        engine::Destroy(entry->text->GetSceneObject());
}

void WhoopHUD::Release(const Shared<WhoopData>& entry)
{
    // Back in the pool before its handler runs, so that the handler may take it again.
    Pool().Release(entry);
    OnTextRelease(entry);
}

// Ends by itself once `Advance` has left the list empty; the next `AddText` sees the cleared flag
// and starts it again.
engine::Routine WhoopHUD::UpdateWhoops()
{
    _isRunning = true;
    while (!mWhoops.empty()) {
        Advance(engine::Time::DeltaTime());
        co_await engine::NextFrame();
    }
    _isRunning = false;
}

void WhoopHUD::Advance(float deltaTime)
{
    // Handlers may add texts or clear them all while this walks the list.
    for (std::size_t i = 0; i < mWhoops.size(); ++i) { // NOLINT(modernize-loop-convert)
        // A copy rather than a reference: a handler that adds a text may reallocate the list, and
        // the entry must outlive its slot being cleared.
        const Shared<WhoopData> entry = mWhoops[i];
        if (!entry)
            continue;
        if (!entry->text) {
            mWhoops[i] = nullptr;
            continue;
        }
        WhoopText& text = *entry->text;
        text.time -= deltaTime;
        if (text.time <= 0) {
            // The slot is cleared, not erased, so the walk doesn't skip the entry after it; empty
            // slots go after the loop.
            mWhoops[i] = nullptr;
            Release(entry);
            continue;
        }
        // Covers half of the remaining way each frame: a text 80 units off its point is 40 off
        // after one frame and 20 after two.
        text.Invalidate(GetCamera(), 0.5f);
        if (_transform)
            text.UpdateVisibility(*_transform);
        // Runs after the visibility check, which may have just put the full setup colour on the
        // label; the popup then applies its own alpha in the same frame.
        if (entry->isPopupEnabled)
            entry->popup->Invalidate(text, deltaTime);
    }
    std::erase(mWhoops, nullptr);
}

} // namespace Zelk
