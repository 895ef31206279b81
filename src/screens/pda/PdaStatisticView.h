#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Tween.h"
#include "foundation/Prelude.h"
#include "foundation/observables/Subscription.h"
#include "rules/results/CharacterResults.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class Image;
class Slider;
} // namespace engine

namespace Zelk {

class CharacterComponent;
class CharacterComponetStorage;
class LocText;
class WeaponProto;

/// The statistics page of the touch layout: what the shown character has done over the game, with bars for the hits,
/// the damage dealt against the damage taken, and the quests done.
class PdaStatisticView : public engine::Component {
public:
    static void Describe(engine::Type<PdaStatisticView>& type);

    static constexpr std::string_view EmpltyValue = "--";
    static constexpr float BarSeconds = 1.0f;

    void Setup(const Ref<CharacterComponent>& character);

    /// "--" for a counter below 1, else its number.
    static std::string GetIntValue(const CharacterResults& results, CharacterResults::Data counter);
    /// Time since the character joined the party, "--" when there is none to tell or in the training level.
    static std::string TimeInGame(const CharacterResults& results);
    /// The weapon the character used most; null when none was used.
    static Shared<WeaponProto> FavouriteWeapon(const CharacterResults& results);
    /// Critical hits per hundred attacks, cut toward zero; "--" without attacks.
    static std::string CritsText(const CharacterResults& results);
    /// A bar's share: 0 when there is nothing to share out.
    static float Share(std::int64_t part, std::int64_t whole);

    Ref<CharacterComponetStorage> _storage;
    Ref<LocText> _timeInGame;
    Ref<LocText> _favouriteWeapon;
    Ref<LocText> _ammo;
    Ref<LocText> _accuracy;
    Ref<LocText> _dmgDealt;
    Ref<LocText> _dmgRec;
    Ref<LocText> _dmgMax;
    Ref<LocText> _attacks;
    Ref<LocText> _attacksSucc;
    Ref<LocText> _questTaken;
    Ref<LocText> _questDone;
    Ref<LocText> _falls;
    Ref<LocText> _alco;
    Ref<LocText> _meds;
    Ref<LocText> _ciggs;
    Ref<LocText> _ganja;
    Ref<LocText> _beetroot;
    Ref<LocText> _money;
    Ref<LocText> _items;
    Ref<LocText> _battlesCount;
    Ref<LocText> _locksPicked;
    Ref<LocText> _receiptsLearned;
    Ref<LocText> _itemsCreated;
    Ref<LocText> _locationsFound;
    Ref<LocText> _fishesCatched;
    Ref<LocText> _partners;
    Ref<LocText> _kills;
    Ref<LocText> _crits;
    Ref<engine::Image> _weaponIcon;
    Ref<engine::Slider> _questsProgress;
    Ref<engine::Slider> _dmgProgress;
    Ref<engine::Image> _attacksProgress;

private:
    void OnEnable() override;
    void OnDisable() override;
    void ShowWeapon(const CharacterResults& results);
    void ShowCounters(const CharacterResults& results);
    void MoveBars(const CharacterResults& results, int quests, int questsDone);
    void MoveSlider(const Ref<engine::Slider>& slider, engine::Tween& tween, float to);

    Subscription _characterSubscription;
    engine::Tween _attacksTween;
    engine::Tween _dmgTween;
    engine::Tween _questsTween;
};

} // namespace Zelk
