#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Tween.h"
#include "foundation/Prelude.h"

#include <deque>
#include <string>

namespace engine {
class CanvasGroup;
class Font;
class Image;
class Label;
class RectTransform;
class ScrollView;
class Scrollbar;
} // namespace engine

namespace Zelk {

/// The game log: each message shows once as a toast that fades over the game, and stays as an entry of a log that
/// folds out. Toasts that come while one shows wait their turn; the log keeps its newest 31 entries.
class GameLog : public engine::Component {
public:
    static void Describe(engine::Type<GameLog>& type);

    /// Toasts stay for this long, then fade for `FadeSeconds`.
    static constexpr float ShowSeconds = 1.5f;
    static constexpr float FadeSeconds = 2.0f;
    static constexpr float FoldSeconds = 0.2f;
    /// One more than this, and the oldest entry goes.
    static constexpr int MaxEntries = 30;

    void Log(const std::string& text);
    /// Empties the log and hides the toast; toasts that wait stay queued.
    void Clear();
    void SetExpanded(bool expanded);
    /// Bound to the fold button.
    void SwitchDropdownState();

    bool IsExpanded() const { return _isExpanded; }
    /// Null while no toast shows.
    std::string ShownToast() const;
    const std::deque<std::string>& WaitingToasts() const { return _logQueue; }
    /// The entries that the layout still counts, oldest first.
    std::vector<std::string> Entries() const;

private:
    void Start() override;
    void ShowOneLineLog(const std::string& text);
    void OnToastFaded();
    void RemoveOldestEntry();
    void AddEntry(const std::string& text);

    Ref<SceneObject> mView;
    Ref<engine::ScrollView> mScroll;
    Ref<engine::Scrollbar> _verticalScrollbar;
    Shared<engine::Font> LogFont;
    int _fontSize = 24;
    float _maxHeight = 0;
    Ref<engine::Image> _arrowImage;
    Ref<SceneObject> _onClickTrigger;
    Ref<engine::Label> _oneLineLog;
    Ref<engine::CanvasGroup> _logView;
    Ref<engine::RectTransform> _rootView;
    bool _isExpanded = false;
    std::deque<std::string> _logQueue;
    engine::Tween _fade;
    engine::Tween _slide;
    engine::Tween _reveal;
};

} // namespace Zelk
