#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"
#include "foundation/Prelude.h"
#include "foundation/prototypes/RefResource.h"

#include <cstdint>
#include <vector>

namespace engine {
class Button;
class Label;
class RectTransform;
class Toggle;
} // namespace engine

namespace Zelk {

/// The player's device of the desktop layout: the local map, the quest journal and the rest page. The journal is
/// built anew at each opening; tags that the player hides stay hidden while the screen object lives.
class PdaHUD : public engine::Component {
public:
    NESTED_NAMED_ENUM(FilterCase, Clear, All, ByTag);
    /// Told the name of the world-map place that was clicked.
    using OnMapClick = engine::Event<const std::string&>;

    static constexpr std::int64_t HOUR_MS = 3'600'000;
    static constexpr std::int64_t MINUTE_MS = 60'000;
    /// The button sound set of the tabs.
    static constexpr int TAB_SOUND_SET = 3;

    static void Describe(engine::Type<PdaHUD>& type);

    /// Without `forceRefresh` only while the player may act, and on the quest page; with it, on the page that was
    /// open at the last closing. The device takes the screen: the HUD's UI canvas comes on top.
    void Show(bool forceRefresh);
    /// Nothing while it is not shown, so that the screens that close it on their way in make no sound.
    void Close();
    void Hide() { Close(); }
    /// Its object is active.
    bool IsShown() const;

    void ShowMap();
    void ShowQuest();
    void ShowAlarm();
    void ShowMapTab();
    void ShowQuestTab();
    void ShowAlarmTab();
    bool IsActiveMapTab() const;
    void PlayTabSound();

    void RestInHours(int hours);
    void RestInMinutes(int minutes);
    /// Refused with a warning on the world map or while hungry or in withdrawal; ignored in battle.
    void Rest(std::int64_t duration);

    void OnWorldMapClick(const Ref<SceneObject>& place);

    void QuestsInvalidate();
    void OnClickQuestFilter(const std::string& tag);
    void ClearQuestFilter();
    void AllQuestFilter();

    /// The first bracketed part of a quest text, brackets included; "" when it has none.
    static std::string GetQuestFilterTag(const std::string& text);
    bool HasQuestInFilter(const std::string& text) const;
    static std::string StyleQuestString(const std::string& text, bool done);
    /// Every character struck through.
    static std::string StrikeString(const std::string& text);
    /// `pos` is where the button goes and `maxY` the lowest bottom of the bar so far; both move on.
    void AddFilter(Vector2& pos, float& maxY, engine::RectTransform& filterMenu, const std::string& tag,
                   FilterCase filterCase);

    const std::vector<std::string>& QuestFilter() const { return questFilter; }

    OnMapClick MapClick;

private:
    void Update() override;
    void OnDisable() override;

    void AddQuestFilterBar();
    void AddQuestLine(const std::string& text);
    void GrowContent(float height);
    /// The map, quest and rest pages, in that order.
    std::vector<Ref<SceneObject>> Pages() const;
    void ShowPage(const Ref<SceneObject>& page);
    static void SwitchOn(const Ref<engine::Toggle>& toggle);
    void Refuse(const char* title, const char* text) const;
    void TakeScreen();
    void GiveScreenBack();

    Ref<SceneObject> m_MapObject;
    Ref<SceneObject> m_QuestObject;
    Ref<engine::RectTransform> m_QuestStatusContent;
    Ref<engine::Label> m_QuestStatusTemplate;
    Ref<engine::Button> m_QuestFilterTemplate;
    Ref<engine::Button> m_QuestFilterBtnTemplate;
    Ref<engine::RectTransform> m_QuestFilterMenu;
    Ref<SceneObject> m_AlarmObject;
    Ref<engine::Toggle> m_Tab;
    Ref<engine::Toggle> m_TabAlarm;
    Ref<engine::Toggle> m_TabMap;
    Ref<engine::Label> m_DataTime;
    AudioClipRef _soundOpen;
    AudioClipRef _soundClose;

    bool isMapActiveOnClose = false;
    bool isQuestActiveOnClose = false;
    bool isAlarmActiveOnClose = false;
    /// Bracketed tags whose quests are hidden.
    std::vector<std::string> questFilter;
    /// The UI canvas was pushed for the device and is not yet given back.
    bool _holdsScreen = false;
};

} // namespace Zelk
