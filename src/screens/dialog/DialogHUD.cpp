#include "screens/dialog/DialogHUD.h"

#include "combat/battle/Battle.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/core/Type.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/text/Label.h"
#include "foundation/text/GameUtils.h"
#include "foundation/utils/Extensions.h"
#include "game/Game.h"
#include "game/save/SaveGameLogic.h"
#include "hud/barter/BarterHUD.h"
#include "hud/hub/CanvasesStackedSwitcher.h"
#include "hud/hub/PlayerHUD.h"
#include "hud/inventory/CharacterSelectorHUD.h"
#include "hud/inventory/InventoryHUD.h"
#include "hud/uikit/SmallWidgets.h"
#include "rules/character/Character.h"
#include "rules/conditions/PerkEffect.h"
#include "scene/character/CharacterComponent.h"

#include <algorithm>
#include <vector>

namespace Zelk {

namespace {

using CanvasKind = UI::Utils::CanvasesSwitcher::CanvasKind;

constexpr std::string_view AnswerItemPath = "Dlg/Answers/Viewport/Content/Answer";
constexpr std::string_view NarrationStyle = "<i><color=#F8FFEC99>";
constexpr std::string_view NarrationStyleEnd = "</color></i>";

// The answers come in one after the other from the top, and go as one is taken.
constexpr float AnswerFadeIn = 0.7f;
constexpr float AnswerFadeInStagger = 0.1f;
constexpr float AnswerFadeOut = 0.1f;
constexpr float ChosenAnswerHold = 0.2f;
constexpr float AvatarCrossFade = 0.5f;
constexpr float HistoryScrollSeconds = 0.4f;
/// A little past the bottom, so that the newest entry comes to rest at the top of the view.
constexpr float HistoryScrollTarget = -0.2f;

Color LerpColor(const Color& from, const Color& to, float t)
{
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

std::string PlayerShortName()
{
    const Ref<CharacterComponent> player = Game::PlayerCharacter();
    return player ? player->GetShortName() : "";
}

void PlayDialogSound(AudioClipRef PlayerHUD::Sounds::*clip)
{
    if (const Ref<PlayerHUD> hud = Game::WorldHUD())
        hud->PlayUISound(hud->m_Sounds.*clip);
}

void ResetPlayerSexAppeal()
{
    const Ref<CharacterComponent> player = Game::PlayerCharacter();
    const Shared<Character> character = player ? player->GetCharacter() : nullptr;
    if (PerkEffect* perks = character ? character->PerkEffect() : nullptr)
        perks->SetSexappeal(0);
}

} // namespace

void DialogHUD::Describe(engine::Type<DialogHUD>& type)
{
    type.Field("_fadeBackground", &DialogHUD::_fadeBackground)
        .Field("mAvatar", &DialogHUD::mAvatar)
        .Field("_dialogName", &DialogHUD::_dialogName)
        .Field("_healthBarPanel", &DialogHUD::_healthBarPanel)
        .Field("_healthBar", &DialogHUD::_healthBar)
        .Field("_barterBtnText", &DialogHUD::_barterBtnText)
        .Field("mBarterButton", &DialogHUD::mBarterButton)
        .Field("_sampler", &DialogHUD::_sampler)
        .Field("_historyViewContent", &DialogHUD::_historyViewContent)
        .Field("_historyView", &DialogHUD::_historyView)
        .Field("_historyViewItemTemplate", &DialogHUD::_historyViewItemTemplate)
        .Operation("OnBarterClick", &DialogHUD::OnBarterClick)
        .Operation("End", &DialogHUD::End);
}

std::string DialogHUD::GetAnswerItemPath(int slot)
{
    return std::string(AnswerItemPath) + std::to_string(slot);
}

std::string DialogHUD::StylePhrase(std::string_view phrase)
{
    if (phrase.size() > 1 && phrase.starts_with('[') && phrase.ends_with(']'))
        return GameUtils::ToStyleText(std::string(NarrationStyle) + std::string(phrase) +
                                      std::string(NarrationStyleEnd));
    return GameUtils::ToStyleText(phrase);
}

// ----- Opening and closing

void DialogHUD::Begin()
{
    mInDialog = true;
    Show();
}

void DialogHUD::Init(const Shared<engine::Sprite>& ava, bool canBarter, bool teammate, float health)
{
    _teammate = teammate;
    _avatarFade.Kill();
    if (mAvatar)
        mAvatar->SetColor(Color::White);
    if (_fadeBackground)
        _fadeBackground->SetColor(Color::Clear);
    UpdateAva(ava, false);
    if (mBarterButton)
        mBarterButton->SetActive(canBarter);
    UpdateHealthBar(health);
    if (_healthBarPanel)
        _healthBarPanel->SetActive(false);
}

void DialogHUD::Show()
{
    PlayDialogSound(&PlayerHUD::Sounds::dialogOpen);
    Clean();
    GetSceneObject().SetActive(true);
    _history.emplace();
    SetHistoryBottomPadding(0);
}

void DialogHUD::Hide()
{
    PlayDialogSound(&PlayerHUD::Sounds::dialogClose);
    Clean();
    GetSceneObject().SetActive(false);
    _history.reset();
    _historyScroll.Kill();
    if (_historyViewContent)
        GameUtils::DestroyChildren(_historyViewContent->GetTransform());
    SetHistoryBottomPadding(0);
}

void DialogHUD::End()
{
    const Ref<PlayerHUD> hud = Game::WorldHUD();
    const Ref<BarterHUD> barter = hud ? hud->Barter() : nullptr;
    // A trade left open under the dialog gives back what was offered before its context goes. Closing it brings this
    // screen back, which is the return from the trade and pushes nothing.
    if (_isInBarter) {
        if (barter)
            barter->Close();
        if (std::exchange(_isInBarter, false) && !GetSceneObject().ActiveSelf())
            ReleaseCanvas();
    }
    if (barter)
        barter->Prepare(BarterHUD::BarterContext{});
    mInDialog = false;
    Hide();

    const Ref<Game>& game = Game::World();
    if (game && game->GetGameDifficult() == Game::GameDifficult::Survive && !game->battle().InBattle())
        SaveLoad::SaveGameLogic::SaveGame(*game, SaveLoad::SaveGameLogic::SurviveSlot, false);
}

void DialogHUD::OnEnable()
{
    if (_isInBarter) {
        _isInBarter = false;
        return;
    }
    const Ref<PlayerHUD> hud = Game::WorldHUD();
    if (!hud)
        return;
    hud->DeactivatePDA();
    hud->DeactivateQuests();
    hud->DeactivateInventory();
    hud->GetCanvasesStackedSwitcher().Push(CanvasKind::UI);
}

void DialogHUD::OnDisable()
{
    if (!_isInBarter)
        ReleaseCanvas();
}

void DialogHUD::ReleaseCanvas()
{
    const Ref<PlayerHUD> hud = Game::WorldHUD();
    if (!hud)
        return;
    UI::Utils::CanvasesStackedSwitcher& stack = hud->GetCanvasesStackedSwitcher();
    stack.Pop(CanvasKind::UI);
    if (stack.Top() == CanvasKind::None)
        stack.Push(CanvasKind::Game);
}

void DialogHUD::OnBarterClick()
{
    const Ref<PlayerHUD> hud = Game::WorldHUD();
    if (_teammate) {
        ResetPlayerSexAppeal();
        if (const Ref<CharacterComponent> player = Game::PlayerCharacter())
            player->OnDialogEnd();
        const Ref<CharacterComponent> mate = CharacterSelectorHUD::GetCurrent();
        if (mate)
            mate->OnDialogEnd();
        if (hud && hud->Inventory() && mate)
            hud->Inventory()->Show(*mate);
        End();
        return;
    }
    if (!hud || !hud->Barter())
        return;
    _isInBarter = true;
    hud->Barter()->Show(false);
}

// ----- Portrait, name and bars

void DialogHUD::UpdateName(const std::string& name)
{
    if (!_dialogName)
        return;
    const bool unknown = name.empty();
    _dialogName->SetText(unknown ? std::string(DIALOG_DEFAULT_NAME) : name);
    _dialogName->SetAlpha(unknown ? UNKNOWN_NAME_ALPHA : 1.0f);
    if (_healthBarPanel)
        _healthBarPanel->SetActive(!unknown && _teammate);
}

void DialogHUD::UpdateAva(const Shared<engine::Sprite>& ava, bool hideName)
{
    if (mAvatar) {
        ExtensionMethods::SetSprite(*mAvatar, ava);
        // A speaker without a face leaves the frame empty rather than a blank white picture.
        mAvatar->SetEnabled(ava != nullptr);
    }
    if (_dialogName)
        _dialogName->GetSceneObject().SetActive(!hideName);
}

void DialogHUD::AvatarFade(bool fade, bool crossFade)
{
    if (!mAvatar)
        return;
    _avatarFade.Kill();
    const Color from = mAvatar->GetColor();
    const Color to = (fade ? Color::Black : Color::White).WithAlpha(from.a);
    if (!crossFade) {
        mAvatar->SetColor(to);
        return;
    }
    _avatarFade = engine::Tween::Start(this, 0.0f, 1.0f, AvatarCrossFade, [this, from, to](float t) {
                      if (mAvatar)
                          mAvatar->SetColor(LerpColor(from, to, t));
                  }).Unscaled();
}

void DialogHUD::BackgroundFade(bool fade, bool)
{
    if (_fadeBackground)
        _fadeBackground->SetColor(fade ? Color::Black : Color::Clear);
}

void DialogHUD::UpdateHealthBar(float health)
{
    if (_healthBar)
        _healthBar->SetValueWithoutNotify(health);
}

std::string DialogHUD::GetDialogName() const
{
    return _dialogName ? _dialogName->Text() : "";
}

float DialogHUD::GetDisplayNameAlpha() const
{
    if (!_dialogName)
        return 1.0f;
    return _dialogName->Text() == DIALOG_DEFAULT_NAME ? UNKNOWN_NAME_ALPHA : 1.0f;
}

Shared<engine::Sprite> DialogHUD::GetAvatarSprite() const
{
    return mAvatar ? mAvatar->GetSprite() : nullptr;
}

// ----- Phrases and answers

void DialogHUD::Phrase(const std::string& phrase)
{
    Clean();
    AddPhraseToHistory(phrase);
    _phrase = phrase;
}

Ref<SceneObject> DialogHUD::AnswerSlot(int index) const
{
    return GetSceneObject().Find(GetAnswerItemPath(index + 1));
}

void DialogHUD::AddAnswer(const std::string& answer, bool history, AnswerEventHandler evnt)
{
    if (_answerCount >= AnswerSlots) {
        Log::Warning("{}: a phrase has room for {} answers; \"{}\" is left out", Whereabouts(), AnswerSlots, answer);
        return;
    }
    const int index = _answerCount;
    const Ref<SceneObject> slot = AnswerSlot(index);
    if (!slot) {
        Log::Error("{} has no answer slot {}", Whereabouts(), GetAnswerItemPath(index + 1));
        return;
    }
    const std::string shown = std::string(engine::Text::Trim(GameUtils::ToStyleText(answer)));
    _records[index] = ClickRecord{std::move(evnt), index, history ? shown : "", false};
    slot->SetActive(true);
    if (const Ref<engine::Label> label = slot->GetComponentInChildren<engine::Label>())
        label->SetText(shown);
    if (const Ref<engine::CanvasGroup> group = slot->GetComponent<engine::CanvasGroup>()) {
        group->SetAlpha(0);
        _slotFades[index] = engine::Tween::Start(this, 0.0f, 1.0f, AnswerFadeIn, [group](float alpha) {
                                if (group)
                                    group->SetAlpha(alpha);
                            }).After(AnswerFadeInStagger * static_cast<float>(index));
    }
    if (const Ref<engine::Button> button = slot->GetComponent<engine::Button>())
        button->onClick.Add(this, [this, index] { OnAnswerClicked(index); });
    ++_answerCount;
}

void DialogHUD::OnAnswerClicked(int index)
{
    std::optional<ClickRecord>& record = _records[index];
    // Once one answer is taken the exchange is over: a quick second tap, on it or on another, does nothing.
    if (!record || record->clicked || _answerTaken)
        return;
    record->clicked = true;
    _answerTaken = true;
    PlayDialogSound(&PlayerHUD::Sounds::dialogClick);
    AddAnswerToHistory(record->historyText);
    OnAnswerSelected(index);
}

void DialogHUD::OnAnswerSelected(int index)
{
    for (int slot = 0; slot < _answerCount; ++slot) {
        const Ref<SceneObject> object = AnswerSlot(slot);
        const Ref<engine::CanvasGroup> group = object ? object->GetComponent<engine::CanvasGroup>() : nullptr;
        _slotFades[slot].Kill();
        if (!group || slot == index)
            continue;
        _slotFades[slot] = engine::Tween::Start(this, group->Alpha(), 0.0f, AnswerFadeOut, [group](float alpha) {
            if (group)
                group->SetAlpha(alpha);
        });
    }
    _pendingHandler = _records[index]->handler; // NOLINT(bugprone-unchecked-optional-access): a clicked answer has one
    const Ref<SceneObject> chosen = AnswerSlot(index);
    const Ref<engine::CanvasGroup> group = chosen ? chosen->GetComponent<engine::CanvasGroup>() : nullptr;
    const float from = group ? group->Alpha() : 1.0f;
    _chosenFade = engine::Tween::Start(this, from, 0.0f, AnswerFadeOut,
                                       [group](float alpha) {
                                           if (group)
                                               group->SetAlpha(alpha);
                                       })
                      .After(ChosenAnswerHold)
                      .OnComplete({this, &DialogHUD::OnChosenFaded});
}

void DialogHUD::OnChosenFaded()
{
    // Off the screen first: the handler usually shows the next phrase, which clears the answers.
    const AnswerEventHandler handler = std::exchange(_pendingHandler, nullptr);
    if (handler)
        handler();
}

void DialogHUD::Clean()
{
    // A handler still on its way belongs to answers that are gone.
    _chosenFade.Kill();
    _pendingHandler = nullptr;
    _answerTaken = false;
    for (int index = 0; index < AnswerSlots; ++index) {
        _records[index].reset();
        _slotFades[index].Kill();
        const Ref<SceneObject> slot = AnswerSlot(index);
        if (!slot)
            continue;
        if (const Ref<engine::Button> button = slot->GetComponent<engine::Button>())
            button->onClick.Clear();
        // The answer taken last kept its pressed look while it faded.
        if (const Ref<FreezeStateButton> button = slot->GetComponent<FreezeStateButton>())
            button->UnlockState();
        if (const Ref<engine::Label> label = slot->GetComponentInChildren<engine::Label>())
            label->SetText("");
        if (const Ref<engine::CanvasGroup> group = slot->GetComponent<engine::CanvasGroup>())
            group->SetAlpha(0);
        slot->SetActive(false);
    }
    _answerCount = 0;
}

// ----- History

void DialogHUD::AddPhraseToHistory(const std::string& phrase)
{
    if (!_history || phrase.empty())
        return;
    if (phrase.starts_with('[')) {
        _history->push_back(StylePhrase(phrase));
        return;
    }
    const std::string name = GetDialogName();
    if (name.empty() || name == DIALOG_DEFAULT_NAME)
        _history->push_back("- " + StylePhrase(phrase));
    else
        _history->push_back("<b>" + name + ":</b>\n" + StylePhrase(phrase));
}

void DialogHUD::AddAnswerToHistory(const std::string& text)
{
    if (!_history)
        return;
    _history->push_back(text.empty() ? text : "<b>" + PlayerShortName() + ":</b>\n" + text);
}

void DialogHUD::LateUpdate()
{
    if (_history && _historyView && _historyView->GetSceneObject().ActiveInHierarchy())
        ShowHistory();
}

void DialogHUD::ShowHistory()
{
    std::vector<std::string> entries;
    for (; !_history->empty(); _history->pop_front())
        if (!_history->front().empty())
            entries.push_back(std::move(_history->front()));
    if (entries.empty() || !_historyViewItemTemplate || !_historyViewContent)
        return;

    // What came in one frame (a narration and the line that follows it, say) is kept together: the blank space below
    // lets the first of them come to the top of the view, while older entries keep only their own heights.
    SetHistoryBottomPadding(0);
    engine::Layout::Rebuild(*_historyViewContent);
    const bool older = !_historyViewContent->GetSceneObject().Children().empty();
    const float before = engine::Layout::PreferredHeight(*_historyViewContent);
    float own = 0;
    for (const std::string& text : entries)
        own += AddHistoryEntry(text);
    engine::Layout::Rebuild(*_historyViewContent);
    const float grown = engine::Layout::PreferredHeight(*_historyViewContent) - before;
    // The content grew by the entries and the gaps between them, and by one more gap above them after older ones.
    const float gaps = older ? (grown - own) / static_cast<float>(entries.size()) : 0.0f;
    const float height = grown - gaps;
    const Ref<engine::RectTransform> viewRect = _historyView->GetSceneObject().GetComponent<engine::RectTransform>();
    const float viewHeight = viewRect ? viewRect->Height() : 0.0f;
    SetHistoryBottomPadding(std::max(0.0f, std::max(height, viewHeight) - height));

    _historyScroll.Kill();
    const Ref<engine::ScrollView> view = _historyView;
    _historyScroll =
        engine::Tween::Start(this, view->VerticalNormalizedPosition(), HistoryScrollTarget, HistoryScrollSeconds,
                             [view](float position) {
                                 if (view)
                                     view->SetVerticalNormalizedPosition(position);
                             })
            .Unscaled();
}

float DialogHUD::AddHistoryEntry(const std::string& text)
{
    const Ref<SceneObject> entry =
        engine::Instantiate(*_historyViewItemTemplate, &_historyViewContent->GetSceneObject());
    entry->SetActive(true);
    if (const Ref<engine::Label> label = entry->GetComponentInChildren<engine::Label>())
        label->SetText(text);
    engine::Layout::Rebuild(*_historyViewContent);
    const Ref<engine::RectTransform> rect = entry->GetComponent<engine::RectTransform>();
    return rect ? engine::Layout::PreferredHeight(*rect) : 0.0f;
}

void DialogHUD::SetHistoryBottomPadding(float padding)
{
    _historyBottomPadding = padding;
    const Ref<engine::LayoutGroup> column =
        _historyViewContent ? _historyViewContent->GetSceneObject().GetComponent<engine::LayoutGroup>() : nullptr;
    if (!column)
        return;
    engine::Padding edges = column->GetPadding();
    if (!_contentPadding)
        _contentPadding = edges.bottom;
    // The blank space takes in the content's own padding, so that the newest entries end at the top of the view.
    edges.bottom = std::max(*_contentPadding, padding);
    column->SetPadding(edges);
}

} // namespace Zelk
