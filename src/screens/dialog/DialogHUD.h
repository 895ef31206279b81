#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Tween.h"
#include "foundation/Prelude.h"

#include <array>
#include <deque>
#include <optional>

namespace engine {
class CanvasGroup;
class Image;
class Label;
class LayoutGroup;
class RectTransform;
class ScrollView;
class Slider;
class Sprite;
} // namespace engine

namespace Zelk {

/// The conversation screen. The dialog script drives it: it opens, shows a phrase, offers up to five answers and calls
/// back the one chosen; it keeps the history of what was said, the speaker's portrait and name, a health bar for team
/// mates and the barter button.
class DialogHUD : public engine::Component {
public:
    static void Describe(engine::Type<DialogHUD>& type);

    using AnswerEventHandler = Action<>;

    static constexpr std::string_view DIALOG_DEFAULT_NAME = "...";
    static constexpr float UNKNOWN_NAME_ALPHA = 0.3f;
    static constexpr int AnswerSlots = 5;

    /// The in-dialog flag, then the screen.
    void Begin();
    void Init(const Shared<engine::Sprite>& ava, bool canBarter, bool teammate, float health);
    void Show();
    void Hide();
    /// An empty name shows "..." dimmed and hides the health bar.
    void UpdateName(const std::string& name);
    void UpdateAva(const Shared<engine::Sprite>& ava, bool hideName);
    /// The portrait turns black or back to white, over half a second with `crossFade`.
    void AvatarFade(bool fade, bool crossFade);
    void BackgroundFade(bool fade, bool crossFade);
    void UpdateHealthBar(float health);
    /// Clears the answers and adds the phrase to the history.
    void Phrase(const std::string& phrase);
    /// Fills the next free answer slot; a sixth answer of one phrase is left out. The handler runs 0.3 s after its
    /// answer is tapped, and never once another answer was taken or the answers were cleared.
    void AddAnswer(const std::string& answer, bool history, AnswerEventHandler evnt);
    /// Closes the conversation from whatever state it is in.
    void End();
    void OnBarterClick();

    bool InDialog() const { return mInDialog; }
    bool IsOpen() const { return mInDialog; }
    /// The flag alone, for the script that opens the screen itself.
    void SetInDialog(bool inDialog) { mInDialog = inDialog; }
    std::string GetDialogName() const;
    float GetDisplayNameAlpha() const;
    /// The partner's portrait; null without one.
    Shared<engine::Sprite> GetAvatarSprite() const;
    const std::string& LastPhrase() const { return _phrase; }
    int AnswerCount() const { return _answerCount; }

    static std::string GetAnswerItemPath(int slot);
    /// The phrase as the history shows it: narration in brackets is set in pale italics.
    static std::string StylePhrase(std::string_view phrase);

    const Ref<SceneObject>& BarterButton() const { return mBarterButton; }

private:
    /// One filled answer slot.
    struct ClickRecord {
        AnswerEventHandler handler;
        int index = 0;
        std::string historyText;
        bool clicked = false;
    };

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    /// Gives back the canvas kind that the open screen holds.
    void ReleaseCanvas();
    void Clean();
    void OnAnswerClicked(int index);
    void OnAnswerSelected(int index);
    void OnChosenFaded();
    void AddPhraseToHistory(const std::string& phrase);
    void AddAnswerToHistory(const std::string& text);
    void ShowHistory();
    /// The new entry's own height.
    float AddHistoryEntry(const std::string& text);
    Ref<SceneObject> AnswerSlot(int index) const;
    void SetHistoryBottomPadding(float padding);

    Ref<engine::Image> _fadeBackground;
    Ref<engine::Image> mAvatar;
    Ref<engine::Label> _dialogName;
    Ref<SceneObject> _healthBarPanel;
    Ref<engine::Slider> _healthBar;
    Ref<SceneObject> _barterBtnText;
    Ref<SceneObject> mBarterButton;
    Ref<engine::Label> _sampler;
    Ref<engine::RectTransform> _historyViewContent;
    Ref<engine::ScrollView> _historyView;
    Ref<SceneObject> _historyViewItemTemplate;
    bool _teammate = false;
    std::string _phrase;
    int _answerCount = 0;
    std::optional<std::deque<std::string>> _history;
    float _historyBottomPadding = 0;
    bool _isInBarter = false;
    bool mInDialog = false;

    std::array<std::optional<ClickRecord>, AnswerSlots> _records;
    /// Set once an answer of the exchange is taken: the others are closed to taps from then on.
    bool _answerTaken = false;
    /// The chosen answer's fade, whose end calls its handler; killed when the answers are cleared.
    engine::Tween _chosenFade;
    std::array<engine::Tween, AnswerSlots> _slotFades;
    AnswerEventHandler _pendingHandler;
    engine::Tween _avatarFade;
    engine::Tween _historyScroll;
    /// The content's own bottom padding, below the blank space kept under the newest entry.
    std::optional<float> _contentPadding;
};

} // namespace Zelk
