#include "screens/dialog/GameLog.h"

#include "engine/core/Type.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Scrollbar.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/Label.h"
#include "foundation/text/GameUtils.h"
#include "game/Game.h"
#include "hud/hub/PlayerHUD.h"

#include <algorithm>

namespace Zelk {

namespace {

constexpr std::string_view EntryName = "log";
constexpr std::string_view Bullet = "\u2022 ";
constexpr float ArrowExpandedDegrees = 180;
/// The button sounds that the fold plays.
constexpr int FoldSoundSet = 3;

void PlayFoldSound()
{
    const Ref<PlayerHUD> hud = Game::WorldHUD();
    if (const PlayerHUD::ButtonSound* const set = hud ? hud->GetButtonSound(FoldSoundSet) : nullptr)
        hud->PlayUISound(set->m_AudioDown);
}

} // namespace

void GameLog::Describe(engine::Type<GameLog>& type)
{
    type.Field("mView", &GameLog::mView)
        .Field("mScroll", &GameLog::mScroll)
        .Field("_verticalScrollbar", &GameLog::_verticalScrollbar)
        .Field("LogFont", &GameLog::LogFont)
        .Field("_fontSize", &GameLog::_fontSize)
        .Field("_maxHeight", &GameLog::_maxHeight)
        .Field("_arrowImage", &GameLog::_arrowImage)
        .Field("_onClickTrigger", &GameLog::_onClickTrigger)
        .Field("_oneLineLog", &GameLog::_oneLineLog)
        .Field("_logView", &GameLog::_logView)
        .Field("_rootView", &GameLog::_rootView)
        .Operation("SwitchDropdownState", &GameLog::SwitchDropdownState)
        .Operation("SetExpanded", &GameLog::SetExpanded)
        .Operation("Clear", &GameLog::Clear)
        .Operation("Log", &GameLog::Log);
}

void GameLog::Start()
{
    if (mScroll && !_verticalScrollbar)
        _verticalScrollbar = mScroll->VerticalScrollbar();
    Clear();
    SetExpanded(false);
}

void GameLog::Log(const std::string& text)
{
    if (!_isExpanded && _oneLineLog) {
        if (!_oneLineLog->Enabled())
            ShowOneLineLog(text);
        else if (std::ranges::find(_logQueue, text) == _logQueue.end())
            _logQueue.push_back(text);
    }
    RemoveOldestEntry();
    AddEntry(text);
}

void GameLog::ShowOneLineLog(const std::string& text)
{
    _oneLineLog->SetText(GameUtils::ToStyleText(text));
    _oneLineLog->SetAlpha(1);
    _fade.Kill();
    _oneLineLog->SetEnabled(true);
    const Ref<engine::Label> label = _oneLineLog;
    _fade = engine::Tween::Start(this, 1, 0, FadeSeconds,
                                 [label](float alpha) {
                                     if (label)
                                         label->SetAlpha(alpha);
                                 })
                .WithEase(engine::Ease::Linear)
                .After(ShowSeconds)
                .OnComplete({this, &GameLog::OnToastFaded});
}

void GameLog::OnToastFaded()
{
    if (!_oneLineLog)
        return;
    if (_logQueue.empty()) {
        _oneLineLog->SetEnabled(false);
        return;
    }
    const std::string next = std::move(_logQueue.front());
    _logQueue.pop_front();
    ShowOneLineLog(next);
}

// The entry that goes is only marked at once: it leaves the layout now and is destroyed at the end of the frame.
void GameLog::RemoveOldestEntry()
{
    if (!mView || mView->ChildCount() <= MaxEntries)
        return;
    for (const Ref<SceneObject>& entry : mView->Children()) {
        const Ref<engine::LayoutElement> layout = entry->GetComponent<engine::LayoutElement>();
        if (layout && layout->IgnoresLayout())
            continue;
        if (layout)
            layout->SetIgnoresLayout(true);
        engine::Destroy(entry);
        return;
    }
}

void GameLog::AddEntry(const std::string& text)
{
    if (!mView)
        return;
    const Ref<SceneObject> entry = engine::Scene::Create(std::string(EntryName), mView);
    const Ref<engine::RectTransform> rect = entry->AddComponent<engine::RectTransform>();
    const Ref<engine::Label> label = entry->AddComponent<engine::Label>();
    label->SetRichText(true);
    if (LogFont)
        label->SetFont(LogFont);
    label->SetFontSize(static_cast<float>(_fontSize));
    label->SetColor(engine::Color::White);
    label->SetText(std::string(Bullet) + GameUtils::ToStyleText(text));
    const Ref<engine::RectTransform> view = mView->GetComponent<engine::RectTransform>();
    const float width = view ? view->Width() : 0;
    rect->SetSize({width, 0});
    entry->AddComponent<engine::LayoutElement>()->SetMinHeight(label->PreferredSize(width).y);
    entry->GetTransform().SetLocalScale(Vector3(1));
}

void GameLog::Clear()
{
    if (mView) {
        for (const Ref<SceneObject>& entry : mView->Children())
            engine::Destroy(entry);
        if (const Ref<engine::RectTransform> content = mView->GetComponent<engine::RectTransform>())
            content->SetSize(engine::Vertical, 0);
    }
    if (mScroll)
        mScroll->SetNormalizedPosition({0, 0});
    if (_oneLineLog) {
        _oneLineLog->GetSceneObject().SetActive(true);
        _oneLineLog->SetEnabled(false);
    }
}

void GameLog::SetExpanded(bool expanded)
{
    if (expanded) {
        _logQueue.clear();
        if (_oneLineLog)
            _oneLineLog->SetEnabled(false);
    }
    if (_rootView) {
        const Ref<engine::RectTransform> root = _rootView;
        const Vector2 from = root->AnchoredPosition();
        _slide.Kill();
        _slide = engine::Tween::Start(this, from.y, expanded ? 0 : _maxHeight, FoldSeconds, [root, from](float y) {
            if (root)
                root->SetAnchoredPosition({from.x, y});
        });
    }
    if (_logView) {
        const Ref<engine::CanvasGroup> group = _logView;
        _reveal.Kill();
        _reveal = engine::Tween::Start(this, group->Alpha(), expanded ? 1 : 0, FoldSeconds, [group](float alpha) {
            if (group)
                group->SetAlpha(alpha);
        });
    }
    if (_arrowImage)
        _arrowImage->GetTransform().SetLocalEulerAngles({expanded ? ArrowExpandedDegrees : 0, 0, 0});
    if (_verticalScrollbar)
        _verticalScrollbar->GetSceneObject().SetActive(expanded);
    if (mScroll) {
        if (!expanded)
            mScroll->SetVerticalNormalizedPosition(0);
        mScroll->SetScrolls(engine::Vertical, expanded);
        mScroll->SetVerticalScrollbar(expanded ? _verticalScrollbar : nullptr);
    }
    if (_onClickTrigger)
        _onClickTrigger->SetActive(expanded);
    PlayFoldSound();
    _isExpanded = expanded;
}

void GameLog::SwitchDropdownState()
{
    SetExpanded(!_isExpanded);
}

std::string GameLog::ShownToast() const
{
    return _oneLineLog && _oneLineLog->Enabled() ? _oneLineLog->Text() : "";
}

std::vector<std::string> GameLog::Entries() const
{
    std::vector<std::string> entries;
    if (!mView)
        return entries;
    for (const Ref<SceneObject>& entry : mView->Children()) {
        const Ref<engine::LayoutElement> layout = entry->GetComponent<engine::LayoutElement>();
        const Ref<engine::Label> label = entry->GetComponent<engine::Label>();
        if (label && !(layout && layout->IgnoresLayout()))
            entries.push_back(label->Text());
    }
    return entries;
}

} // namespace Zelk
