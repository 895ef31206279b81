/*
 * Runs a device screen with map, quest and rest pages. Show takes a place on the stack of
 * canvases, rebuilds the journal and picks a page; Close notes which page was open, clears the
 * journal and gives the place back. The journal is built from the world's quests and filtered by
 * questFilter, which holds the tags to hide, so each filter command changes that list and then
 * calls QuestsInvalidate to rebuild the lines and the filter bar. The rest commands share one set
 * of checks that must pass before time is scrolled.
 */
#include "screens/pda/PdaHUD.h"

#include "combat/battle/Battle.h"
#include "combat/camera/CameraControl.h"
#include "combat/control/PlayerControl.h"
#include "combat/input/InputManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/core/Type.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/text/Label.h"
#include "foundation/text/GameUtils.h"
#include "foundation/text/Localization.h"
#include "game/Game.h"
#include "game/quests/Quest.h"
#include "game/ui/InfoMessage.h"
#include "hud/hub/PlayerHUD.h"
#include "rules/character/Character.h"
#include "rules/conditions/Addictions.h"
#include "rules/conditions/BodyConditions.h"
#include "scene/character/CharacterComponent.h"

#include <algorithm>
#include <utility>

namespace Zelk {

namespace {

// A combining character: it is drawn over the character before it, so StrikeString appends it
// after each one.
constexpr char32_t STRIKE_OVERLAY = U'\u0336';
constexpr std::string_view QUEST_BULLET = "\u2022 ";
/// A tag is drawn green and bold between plain brackets.
constexpr std::string_view TAG_OPEN = "[<color=#90C723ff>";
constexpr std::string_view TAG_CLOSE = "</color>]";
constexpr std::string_view DONE_COLOR = "<color=#808080>";
constexpr float FILTER_GAP = 4;
constexpr float FILTER_BAR_BOTTOM = 14;
/// Room around a filter button's label, so that it reads as a button and not as a stray word.
constexpr float FILTER_PADDING_X = 24;
constexpr float FILTER_PADDING_Y = 10;
/// The alphas of a tag button's normal and highlighted tints while its tag is hidden, and while it is shown.
constexpr float HIDDEN_NORMAL_ALPHA = 0.5f;
constexpr float HIDDEN_HIGHLIGHT_ALPHA = 0.6f;
constexpr float SHOWN_NORMAL_ALPHA = 1.0f;
constexpr float SHOWN_HIGHLIGHT_ALPHA = 0.9f;

std::string QuestText(const std::string& key)
{
    return Localization::Localize("quests." + key);
}

void SetUnitScale(SceneObject& object)
{
    object.GetTransform().SetLocalScale(Vector3(1));
}

} // namespace

void PdaHUD::Describe(engine::Type<PdaHUD>& type)
{
    type.Field("m_MapObject", &PdaHUD::m_MapObject)
        .Field("m_QuestObject", &PdaHUD::m_QuestObject)
        .Field("m_QuestStatusContent", &PdaHUD::m_QuestStatusContent)
        .Field("m_QuestStatusTemplate", &PdaHUD::m_QuestStatusTemplate)
        .Field("m_QuestFilterTemplate", &PdaHUD::m_QuestFilterTemplate)
        .Field("m_QuestFilterBtnTemplate", &PdaHUD::m_QuestFilterBtnTemplate)
        .Field("m_QuestFilterMenu", &PdaHUD::m_QuestFilterMenu)
        .Field("m_AlarmObject", &PdaHUD::m_AlarmObject)
        .Field("m_Tab", &PdaHUD::m_Tab)
        .Field("m_TabAlarm", &PdaHUD::m_TabAlarm)
        .Field("m_TabMap", &PdaHUD::m_TabMap)
        .Field("m_DataTime", &PdaHUD::m_DataTime)
        .Field("_soundOpen", &PdaHUD::_soundOpen)
        .Field("_soundClose", &PdaHUD::_soundClose)
        .Operation("Show", &PdaHUD::Show)
        .Operation("Close", &PdaHUD::Close)
        .Operation("Hide", &PdaHUD::Hide)
        .Operation("ShowMap", &PdaHUD::ShowMap)
        .Operation("ShowQuest", &PdaHUD::ShowQuest)
        .Operation("ShowAlarm", &PdaHUD::ShowAlarm)
        .Operation("ShowMapTab", &PdaHUD::ShowMapTab)
        .Operation("ShowQuestTab", &PdaHUD::ShowQuestTab)
        .Operation("ShowAlarmTab", &PdaHUD::ShowAlarmTab)
        .Operation("PlayTabSound", &PdaHUD::PlayTabSound)
        .Operation("RestInHours", &PdaHUD::RestInHours)
        .Operation("RestInMinutes", &PdaHUD::RestInMinutes)
        .Operation("OnWorldMapClick", &PdaHUD::OnWorldMapClick)
        .Operation("ClearQuestFilter", &PdaHUD::ClearQuestFilter)
        .Operation("AllQuestFilter", &PdaHUD::AllQuestFilter);
}

// False also when a parent is hidden while the object itself is active, which is why Close looks
// at _holdsScreen as well.
bool PdaHUD::IsShown() const
{
    return GetSceneObject().ActiveInHierarchy();
}

// ----- Opening, closing and the pages

void PdaHUD::Show(bool forceRefresh)
{
    const Ref<Game>& game = Game::World();
    // An ordinary opening gives way while the player's input is locked or WaitInput declines; a
    // forced one skips these checks and can run without a world.
    if (!forceRefresh) {
        const Ref<PlayerControl> player = game ? game->Player() : nullptr;
        if ((player && player->LockInput) || !game || !game->WaitInput(true))
            return;
    }
    GetSceneObject().SetActive(true);
    TakeScreen();
    QuestsInvalidate();
    // An ordinary opening starts on the quests. A forced one returns to the page that Close noted;
    // with no page noted, the pages stay as they are.
    if (!forceRefresh) {
        SwitchOn(m_Tab);
        ShowQuest();
    } else if (isMapActiveOnClose) {
        ShowMap();
        SwitchOn(m_TabMap);
    } else if (isQuestActiveOnClose) {
        ShowQuest();
        SwitchOn(m_Tab);
    } else if (isAlarmActiveOnClose) {
        ShowAlarm();
        SwitchOn(m_TabAlarm);
    }
    isMapActiveOnClose = false;
    isQuestActiveOnClose = false;
    isAlarmActiveOnClose = false;
    if (const Ref<PlayerHUD> hud = Game::WorldHUD())
        hud->PlayUISound(_soundOpen);
}

void PdaHUD::Close()
{
    if (!IsShown() && !_holdsScreen)
        return;
    if (const Ref<PlayerHUD> hud = Game::WorldHUD())
        hud->PlayUISound(_soundClose);
    // Read before the device is switched off. ActiveSelf tells a page's own state, so it holds
    // even when a parent has already hidden the device.
    isMapActiveOnClose = m_MapObject && m_MapObject->ActiveSelf();
    isQuestActiveOnClose = m_QuestObject && m_QuestObject->ActiveSelf();
    isAlarmActiveOnClose = m_AlarmObject && m_AlarmObject->ActiveSelf();
    if (m_QuestStatusContent)
        GameUtils::DestroyChildren(m_QuestStatusContent->GetSceneObject().GetTransform());
    GetSceneObject().SetActive(false);
    // If switching off has already run OnDisable, the flag is down and this call does nothing.
    GiveScreenBack();
}

void PdaHUD::Update()
{
    if (m_DataTime && Game::World())
        m_DataTime->SetText(Game::World()->GetDate());
    if (InputManager::GetKeyDown(InputManager::Action::Close))
        Close();
}

void PdaHUD::OnDisable()
{
    // Hidden by its canvas or a parent, the device still gives the screen back.
    GiveScreenBack();
}

void PdaHUD::TakeScreen()
{
    const Ref<PlayerHUD> hud = Game::WorldHUD();
    if (!hud || _holdsScreen)
        return;
    // Pairs each push with one pop: while the flag is up a second Show pushes nothing, and without
    // a HUD the flag stays down.
    _holdsScreen = true;
    hud->GetCanvasesStackedSwitcher().Push(UI::Utils::CanvasesSwitcher::CanvasKind::UI);
}

void PdaHUD::GiveScreenBack()
{
    // The flag is lowered before the pop, so Close and OnDisable can both come here for the same
    // opening and the stack is popped at most once.
    if (!std::exchange(_holdsScreen, false))
        return;
    if (const Ref<PlayerHUD> hud = Game::WorldHUD())
        hud->GetCanvasesStackedSwitcher().Pop(UI::Utils::CanvasesSwitcher::CanvasKind::UI);
}

std::vector<Ref<SceneObject>> PdaHUD::Pages() const
{
    return {m_MapObject, m_QuestObject, m_AlarmObject};
}

void PdaHUD::ShowPage(const Ref<SceneObject>& page)
{
    for (const Ref<SceneObject>& each : Pages()) {
        // Switches the other pages off in the same pass; a null page would switch off all that are
        // set.
        if (each)
            each->SetActive(each == page);
    }
}

void PdaHUD::ShowMap()
{
    ShowPage(m_MapObject);
}

void PdaHUD::ShowQuest()
{
    ShowPage(m_QuestObject);
}

void PdaHUD::ShowAlarm()
{
    ShowPage(m_AlarmObject);
}

void PdaHUD::SwitchOn(const Ref<engine::Toggle>& toggle)
{
    if (toggle)
        toggle->SetIsOn(true);
}

void PdaHUD::ShowMapTab()
{
    SwitchOn(m_TabMap);
}

void PdaHUD::ShowQuestTab()
{
    SwitchOn(m_Tab);
}

void PdaHUD::ShowAlarmTab()
{
    SwitchOn(m_TabAlarm);
}

bool PdaHUD::IsActiveMapTab() const
{
    return m_MapObject && m_MapObject->ActiveSelf();
}

void PdaHUD::PlayTabSound()
{
    const Ref<PlayerHUD> hud = Game::WorldHUD();
    if (!hud)
        return;
    if (const PlayerHUD::ButtonSound* sound = hud->GetButtonSound(TAB_SOUND_SET))
        hud->PlayUISound(sound->m_AudioDown);
}

void PdaHUD::OnWorldMapClick(const Ref<SceneObject>& place)
{
    if (place && !MapClick.Empty())
        MapClick.Raise(place->Name());
}

// ----- Rest

void PdaHUD::RestInHours(int hours)
{
    Rest(hours * HOUR_MS);
}

void PdaHUD::RestInMinutes(int minutes)
{
    Rest(minutes * MINUTE_MS);
}

// The first obstacle found ends the attempt: the world map, a battle, then drugs, alcohol and
// hunger. A battle refuses without a message, while the map and the addictions show a warning.
// Drugs and alcohol block only at the critical level, hunger at any level but normal.
void PdaHUD::Rest(std::int64_t duration)
{
    const Ref<Game>& game = Game::World();
    if (!game)
        return;
    if (game->cameraControl() && game->cameraControl()->WorldViewMode()) {
        Refuse("notification.rest.outof.title", "notification.rest.outof.text");
        return;
    }
    if (game->battle().mInBattle)
        return;
    const Ref<CharacterComponent> player = Game::PlayerCharacter();
    const Shared<Character> character = player ? player->GetCharacter() : nullptr;
    if (!character)
        return;
    if (character->DrugAddiction() && character->DrugAddiction()->Level() == ConditionLevel::Critical) {
        Refuse("notification.rest.withdrawal.title", "notification.rest.withdrawal.text");
        return;
    }
    if (character->AlcoholAddiction() && character->AlcoholAddiction()->Level() == ConditionLevel::Critical) {
        Refuse("notification.rest.hangover.title", "notification.rest.hangover.text");
        return;
    }
    if (character->HungerAddiction() && character->HungerAddiction()->Level() != ConditionLevel::Normal) {
        Refuse("notification.rest.hunger.title", "notification.rest.hunger.text");
        return;
    }
    // Reached only when rest is allowed, so a refused attempt does not stop the player.
    if (const Ref<PlayerControl> control = game->Player())
        control->Stop(false);
    game->ScrollTime(duration, true);
}

void PdaHUD::Refuse(const char* title, const char* text) const
{
    const Ref<PlayerHUD> hud = Game::WorldHUD();
    if (hud && hud->InfoMessage())
        hud->InfoMessage()->Show(InfoMessage::MessageType::Warn, Localization::Localize(title),
                                 Localization::Localize(text), {});
}

// ----- Tags and styling

std::string PdaHUD::GetQuestFilterTag(const std::string& text)
{
    const std::size_t open = text.find('[');
    const std::size_t close = text.find(']');
    // A closing bracket before the first opening one also counts as an error, even if a proper
    // pair follows. A lone closing bracket gives an empty tag without a log entry.
    if (open != std::string::npos && (close == std::string::npos || close < open)) {
        engine::Log::Error("Tag error:{}", text);
        return {};
    }
    if (open == std::string::npos || close == std::string::npos)
        return {};
    // The brackets stay in the tag: "[Main] Find" has them at 0 and 5, so six characters are cut.
    // They keep "[Main]" from matching "[Mainland]" when HasQuestInFilter looks for contained
    // text.
    return text.substr(open, close - open + 1);
}

// True means that the quest is hidden. A text without brackets contains none of the stored tags,
// so its quest is shown whatever the filter holds.
bool PdaHUD::HasQuestInFilter(const std::string& text) const
{
    return std::ranges::any_of(questFilter,
                               [&text](const std::string& tag) { return engine::Text::ContainsIgnoreCase(text, tag); });
}

std::string PdaHUD::StyleQuestString(const std::string& text, bool done)
{
    if (done)
        return std::string(DONE_COLOR) + text + "</color>";
    std::string styled;
    for (const char c : text) {
        if (c == '[') {
            styled += TAG_OPEN;
            styled += Localization::TagBeginBold();
        } else if (c == ']') {
            styled += Localization::TagEndBold();
            styled += TAG_CLOSE;
        } else {
            styled += c;
        }
    }
    return styled;
}

std::string PdaHUD::StrikeString(const std::string& text)
{
    std::string struck;
    std::size_t offset = 0;
    // NextCharacter moves the offset on, which ends the loop. Whole characters are taken, so an
    // overlay does not split one of several bytes; "ab" turns into four characters: a, overlay, b,
    // overlay.
    while (offset < text.size()) {
        engine::Text::Append(struck, engine::Text::NextCharacter(text, offset));
        engine::Text::Append(struck, STRIKE_OVERLAY);
    }
    return struck;
}

// ----- The journal

void PdaHUD::QuestsInvalidate()
{
    if (!m_QuestStatusContent || !Game::World())
        return;
    // The old lines and the old filter bar are children of the content, so destroying its children
    // and setting its size to zero starts over; GrowContent then adds the heights up again.
    GameUtils::DestroyChildren(m_QuestStatusContent->GetSceneObject().GetTransform());
    m_QuestStatusContent->SetSizeDelta(Vector2(0));
    // The bar is made for keyboard and mouse only; with other input the stored filter still
    // applies, though no buttons are shown.
    if (InputManager::inputType == InputType::KeyMouse)
        AddQuestFilterBar();

    const Quest& quest = Game::World()->GetQuest();
    std::vector<std::string> done;
    for (const auto& [key, status] : quest.Quests) {
        if (status == Quest::Status::Done)
            done.push_back(key);
        if (status != Quest::Status::Active)
            continue;
        const std::string text = QuestText(key);
        if (!HasQuestInFilter(text))
            AddQuestLine(StyleQuestString(std::string(QUEST_BULLET) + text, false));
    }
    // The quest done last comes first.
    for (const auto& key : std::ranges::reverse_view(done)) {
        const std::string text = QuestText(key);
        // The filter sees the plain text: after StrikeString an overlay stands between the
        // characters and a tag would no longer match.
        if (!HasQuestInFilter(text))
            AddQuestLine(StyleQuestString(std::string(QUEST_BULLET) + StrikeString(text), true));
    }
}

// Adds to a running total, so each line or bar calls it once. The content must exist, which
// QuestsInvalidate checks before anything is built.
void PdaHUD::GrowContent(float height)
{
    const Vector2 size = m_QuestStatusContent->SizeDelta();
    m_QuestStatusContent->SetSizeDelta(Vector2(size.x, size.y + height));
}

void PdaHUD::AddQuestLine(const std::string& text)
{
    if (!m_QuestStatusTemplate)
        return;
    const Ref<engine::Label> line =
        engine::Instantiate(*m_QuestStatusTemplate, &m_QuestStatusContent->GetSceneObject());
    SceneObject& object = line->GetSceneObject();
    SetUnitScale(object);
    object.SetActive(true);
    line->SetText(text);
    // The list's layout gives the line its height, at the width that it ends up with: a scroll bar that shows later
    // narrows every line.
    GrowContent(line->PreferredHeight() + line->LineSpacing());
}

void PdaHUD::AddQuestFilterBar()
{
    if (!m_QuestFilterMenu)
        return;
    std::vector<std::string> tags;
    // Tags are gathered from quests of any status, so a button can stand for a tag that no visible
    // line has. Tags that differ only in case share one button, spelt as first met.
    for (const auto& [key, status] : Game::World()->GetQuest().Quests) {
        const std::string tag = GetQuestFilterTag(QuestText(key));
        if (tag.empty())
            continue;
        const bool known = std::ranges::any_of(
            tags, [&tag](const std::string& other) { return engine::Text::EqualsIgnoreCase(tag, other); });
        if (!known)
            tags.push_back(tag);
    }
    const Ref<engine::RectTransform> bar =
        engine::Instantiate(*m_QuestFilterMenu, &m_QuestStatusContent->GetSceneObject());
    SetUnitScale(bar->GetSceneObject());
    bar->GetSceneObject().SetActive(true);

    Vector2 pos(FILTER_GAP, -FILTER_GAP);
    float maxY = 0;
    // The "all" button clears the filter, since an empty list of hidden tags shows all active and
    // done quests; the "clear" button puts the tags of all quests on that list.
    AddFilter(pos, maxY, *bar, Localization::Localize("pdamenu.questfilter.all"), FilterCase::Clear);
    pos.x += FILTER_GAP;
    AddFilter(pos, maxY, *bar, Localization::Localize("pdamenu.questfilter.clear"), FilterCase::All);

    // The tags begin on a new row under the two commands. With both commands on one row and 30
    // high, maxY is 30 + 4 = 34 and the tags start at y = -38.
    pos = Vector2(0, -FILTER_GAP - maxY);
    // In the order of a dictionary, so that a tag written in lower case does not trail every capital.
    std::ranges::stable_sort(
        tags, [](const std::string& a, const std::string& b) { return engine::Text::Compare(a, b) < 0; });
    for (const std::string& tag : tags)
        AddFilter(pos, maxY, *bar, tag, FilterCase::ByTag);

    bar->SetSize(engine::RectAxis::Vertical, maxY + FILTER_BAR_BOTTOM);
    GrowContent(maxY + FILTER_BAR_BOTTOM);
}

void PdaHUD::AddFilter(Vector2& pos, float& maxY, engine::RectTransform& filterMenu, const std::string& tag,
                       FilterCase filterCase)
{
    const Ref<engine::Button>& original =
        filterCase == FilterCase::ByTag ? m_QuestFilterTemplate : m_QuestFilterBtnTemplate;
    if (!original)
        return;
    const Ref<engine::Button> button = engine::Instantiate(*original, &filterMenu.GetSceneObject());
    SceneObject& object = button->GetSceneObject();
    SetUnitScale(object);

    Vector2 size(0);
    if (const Ref<engine::Label> label =
            object.GetComponentInChildren<engine::Label>(engine::Search::IncludeInactive)) {
        // The text goes in first, because the preferred size is measured from it; a label 100 wide
        // makes a button 124 wide.
        label->SetText(StyleQuestString(tag, false));
        size = Vector2(label->PreferredWidth() + FILTER_PADDING_X,
                       label->PreferredHeight() + label->LineSpacing() + FILTER_PADDING_Y);
    }
    const Ref<engine::RectTransform> rect = object.GetComponent<engine::RectTransform>();
    if (rect)
        rect->SetSize(size);
    // Starts a new row when the button would run past the right edge: in a bar 200 wide, a button
    // 60 wide at x = 150 would end at 210, so it goes to x = 0 below the lowest button so far.
    if (filterMenu.Width() < pos.x + size.x)
        pos = Vector2(0, -maxY);
    if (rect)
        rect->SetAnchoredPosition(pos);
    pos.x += size.x + FILTER_GAP;
    // Rows run downwards in negative y, so subtracting it gives the lower edge: a height of 30 at
    // y = -38 gives 68.
    maxY = std::max(maxY, size.y - pos.y);

    const bool hidden = std::ranges::find(questFilter, tag) != questFilter.end();
    engine::ColorBlock colors = button->Colors();
    colors.normal.a = hidden ? HIDDEN_NORMAL_ALPHA : SHOWN_NORMAL_ALPHA;
    colors.highlighted.a = hidden ? HIDDEN_HIGHLIGHT_ALPHA : SHOWN_HIGHLIGHT_ALPHA;
    button->SetColors(colors);

    switch (filterCase) {
    case FilterCase::ByTag:
        // The tag is copied into the handler, because the click comes after this call's reference
        // may have ended.
        button->onClick.Add(this, [this, tag] { OnClickQuestFilter(tag); });
        break;
    case FilterCase::Clear:
        button->onClick.Add(this, &PdaHUD::ClearQuestFilter);
        break;
    case FilterCase::All:
        button->onClick.Add(this, &PdaHUD::AllQuestFilter);
        break;
    }
    object.SetActive(true);
}

// ----- Filter commands

void PdaHUD::OnClickQuestFilter(const std::string& tag)
{
    if (const auto found = std::ranges::find(questFilter, tag); found != questFilter.end())
        questFilter.erase(found);
    else
        questFilter.push_back(tag);
    QuestsInvalidate();
}

void PdaHUD::ClearQuestFilter()
{
    questFilter.clear();
    QuestsInvalidate();
}

void PdaHUD::AllQuestFilter()
{
    questFilter.clear();
    for (const auto& [key, status] : Game::World()->GetQuest().Quests) {
        const std::string tag = GetQuestFilterTag(QuestText(key));
        // The filter doubles as the record of tags already met: after "[Main]", a second quest
        // with "[main]" adds nothing.
        if (tag.empty() || HasQuestInFilter(tag))
            continue;
        questFilter.push_back(tag);
    }
    QuestsInvalidate();
}

} // namespace Zelk
