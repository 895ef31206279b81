/*
 * Fills a statistics page from the result counters of the character that the shared storage holds.
 * Enabling the page subscribes to that storage and draws its present value; later changes go
 * through the same Setup, which passes the results on to the weapon, counter and bar steps. Texts
 * change at once, while the bars glide to their new share by tweens that the page owns. Two tables
 * pair labels with counters, so a plain counter needs a row and no code of its own. Labels, icon
 * and bars may each be unset, and the rest is still drawn.
 */
#include "screens/pda/PdaStatisticView.h"

#include "engine/core/Color.h"
#include "engine/core/Format.h"
#include "engine/core/Type.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Slider.h"
#include "game/Game.h"
#include "game/quests/Quest.h"
#include "game/time/WorldTime.h"
#include "hud/uikit/LocText.h"
#include "rules/character/Character.h"
#include "rules/character/CharacterComponetStorage.h"
#include "rules/items/WeaponProto.h"
#include "scene/character/CharacterComponent.h"

#include <utility>

namespace Zelk {

namespace {

using Data = CharacterResults::Data;

constexpr std::string_view WeaponFolder = "Entities/Weapon/";
constexpr std::string_view PercentPattern = "{0}%";
constexpr std::int64_t Hundred = 100;

/// The labels that show a counter by `GetIntValue`, in the order of the page.
struct CounterLabel {
    // A pointer to member lets the constant tables name a label without a page at hand;
    // ShowCounters applies it to its own page.
    Ref<LocText> PdaStatisticView::*label;
    Data counter;
};

// A 0 in these rows shows as dashes. A counter whose 0 should be readable as a number belongs in
// NumberLabels instead.
constexpr CounterLabel CounterLabels[] = {
    {&PdaStatisticView::_falls, Data::Stun},
    {&PdaStatisticView::_alco, Data::Alcohol},
    {&PdaStatisticView::_meds, Data::Drugs},
    {&PdaStatisticView::_ciggs, Data::Ciggy},
    {&PdaStatisticView::_ganja, Data::Ganja},
    {&PdaStatisticView::_beetroot, Data::Svekla},
    {&PdaStatisticView::_money, Data::CollectMoney},
    {&PdaStatisticView::_items, Data::Items},
    {&PdaStatisticView::_battlesCount, Data::Battles},
    {&PdaStatisticView::_locksPicked, Data::Unlock},
    {&PdaStatisticView::_receiptsLearned, Data::Recipes},
    {&PdaStatisticView::_itemsCreated, Data::Craft},
    {&PdaStatisticView::_locationsFound, Data::Locations},
    {&PdaStatisticView::_fishesCatched, Data::CatchFish},
    {&PdaStatisticView::_partners, Data::Sex},
};

/// The labels that show a counter as it stands, 0 included.
constexpr CounterLabel NumberLabels[] = {
    {&PdaStatisticView::_ammo, Data::AmmoCount},        {&PdaStatisticView::_attacks, Data::TargetAttack},
    {&PdaStatisticView::_attacksSucc, Data::TargetHit}, {&PdaStatisticView::_dmgDealt, Data::DamageTaken},
    {&PdaStatisticView::_dmgRec, Data::DamageReceived}, {&PdaStatisticView::_dmgMax, Data::DamageMax},
};

void ShowText(const Ref<LocText>& label, engine::FormatArgument value)
{
    if (label)
        label->SetTextValues({std::move(value)});
}

// Kills are stored by kind and shown as one sum: 3 of one kind and 2 of another give 5. No entries
// give 0.
std::int64_t KillCount(const CharacterResults& results)
{
    std::int64_t total = 0;
    for (const auto& [kind, count] : results.kills)
        total += count;
    return total;
}

} // namespace

void PdaStatisticView::Describe(engine::Type<PdaStatisticView>& type)
{
    type.Field("_storage", &PdaStatisticView::_storage)
        .Field("_timeInGame", &PdaStatisticView::_timeInGame)
        .Field("_favouriteWeapon", &PdaStatisticView::_favouriteWeapon)
        .Field("_ammo", &PdaStatisticView::_ammo)
        .Field("_accuracy", &PdaStatisticView::_accuracy)
        .Field("_dmgDealt", &PdaStatisticView::_dmgDealt)
        .Field("_dmgRec", &PdaStatisticView::_dmgRec)
        .Field("_dmgMax", &PdaStatisticView::_dmgMax)
        .Field("_attacks", &PdaStatisticView::_attacks)
        .Field("_attacksSucc", &PdaStatisticView::_attacksSucc)
        .Field("_questTaken", &PdaStatisticView::_questTaken)
        .Field("_questDone", &PdaStatisticView::_questDone)
        .Field("_falls", &PdaStatisticView::_falls)
        .Field("_alco", &PdaStatisticView::_alco)
        .Field("_meds", &PdaStatisticView::_meds)
        .Field("_ciggs", &PdaStatisticView::_ciggs)
        .Field("_ganja", &PdaStatisticView::_ganja)
        .Field("_beetroot", &PdaStatisticView::_beetroot)
        .Field("_money", &PdaStatisticView::_money)
        .Field("_items", &PdaStatisticView::_items)
        .Field("_battlesCount", &PdaStatisticView::_battlesCount)
        .Field("_locksPicked", &PdaStatisticView::_locksPicked)
        .Field("_receiptsLearned", &PdaStatisticView::_receiptsLearned)
        .Field("_itemsCreated", &PdaStatisticView::_itemsCreated)
        .Field("_locationsFound", &PdaStatisticView::_locationsFound)
        .Field("_fishesCatched", &PdaStatisticView::_fishesCatched)
        .Field("_partners", &PdaStatisticView::_partners)
        .Field("_kills", &PdaStatisticView::_kills)
        .Field("_crits", &PdaStatisticView::_crits)
        .Field("_weaponIcon", &PdaStatisticView::_weaponIcon)
        .Field("_questsProgress", &PdaStatisticView::_questsProgress)
        .Field("_dmgProgress", &PdaStatisticView::_dmgProgress)
        .Field("_attacksProgress", &PdaStatisticView::_attacksProgress);
}

std::string PdaStatisticView::GetIntValue(const CharacterResults& results, CharacterResults::Data counter)
{
    // The test is for below 1, not for 0, so a negative counter reads as dashes too: 0 and -2 give
    // dashes, 1 gives its digit.
    const std::int64_t value = results.GetData(counter);
    return value < 1 ? std::string(EmpltyValue) : std::to_string(value);
}

std::string PdaStatisticView::TimeInGame(const CharacterResults& results)
{
    // No game, the training level and an empty text from the formatter all leave the text empty,
    // and so end in the same dashes.
    const Ref<Game>& game = Game::World();
    std::string text;
    if (game && !game->IsTutorialMode())
        text = Game::GetDateDiffByTime(game->worldTime().Time() - results.GetData(Data::JoinTime));
    return text.empty() ? std::string(EmpltyValue) : text;
}

Shared<WeaponProto> PdaStatisticView::FavouriteWeapon(const CharacterResults& results)
{
    const std::optional<std::string> best = results.GetBestWeapon();
    if (!best || best->empty())
        return nullptr;
    return LoadPrototype<WeaponProto>(WeaponFolder, *best);
}

std::string PdaStatisticView::CritsText(const CharacterResults& results)
{
    const std::int64_t attacks = results.GetData(Data::TargetAttack);
    if (attacks == 0)
        return std::string(EmpltyValue);
    // Multiplying before dividing keeps the integer division from losing the share: 3 crits in 7
    // attacks give 300 / 7 = 42, while 3 / 7 would already be 0.
    return engine::Text::Format(PercentPattern, results.GetData(Data::Crits) * Hundred / attacks);
}

float PdaStatisticView::Share(std::int64_t part, std::int64_t whole)
{
    // Keeps an empty whole out of the division, so 0 quests of 0 give an empty bar. Otherwise 30
    // of 40 gives 0.75. Nothing is clamped: a part above the whole gives more than 1.
    if (whole <= 0)
        return 0.0f;
    return static_cast<float>(static_cast<double>(part) / static_cast<double>(whole));
}

void PdaStatisticView::OnEnable()
{
    if (!_storage)
        return;
    // The old subscription goes first, so that one change of character does not draw the page
    // twice.
    _characterSubscription.Dispose();
    _characterSubscription = _storage->CharacterComponent.Subscribe(this, &PdaStatisticView::Setup);
    // The character may have changed while the page was disabled, so the present one is drawn
    // without waiting for the next change.
    Setup(_storage->CharacterComponent.Value());
}

void PdaStatisticView::OnDisable()
{
    _characterSubscription.Dispose();
    _characterSubscription = {};
}

void PdaStatisticView::Setup(const Ref<CharacterComponent>& character)
{
    const Shared<Character> record = character ? character->GetCharacter() : nullptr;
    // Without a character or its record the page keeps the texts and bars it already had.
    if (!record)
        return;
    const CharacterResults& results = record->results();
    ShowText(_timeInGame, TimeInGame(results));
    ShowWeapon(results);
    ShowCounters(results);

    int quests = 0;
    int questsDone = 0;
    if (const Ref<Game>& game = Game::World()) {
        quests = game->GetQuest().Quests.Count();
        questsDone = game->GetQuest().GetDoneCount();
    }
    ShowText(_questTaken, quests);
    ShowText(_questDone, questsDone);
    MoveBars(results, quests, questsDone);
}

void PdaStatisticView::ShowWeapon(const CharacterResults& results)
{
    const Shared<WeaponProto> weapon = FavouriteWeapon(results);
    // The icon's row gives its height back while there is no weapon, so that no gap opens in the column.
    SceneObject* iconRow = _weaponIcon ? _weaponIcon->GetSceneObject().Parent() : nullptr;
    // An icon that sits directly under the page has the page itself as parent, and switching that
    // off would hide all the statistics.
    if (iconRow && iconRow != &GetSceneObject())
        iconRow->SetActive(weapon != nullptr);
    if (weapon) {
        if (_weaponIcon) {
            _weaponIcon->SetSprite(weapon->Icon.Get());
            // White brings the opacity back after a pass without a weapon has set the alpha to 0.
            _weaponIcon->SetColor(Color::White);
        }
        ShowText(_favouriteWeapon, weapon->Caption());
        return;
    }
    if (_weaponIcon) {
        _weaponIcon->SetSprite(nullptr);
        // The row stays on when it is the page itself, so the icon also has to vanish by its own
        // alpha.
        _weaponIcon->SetAlpha(0.0f);
    }
    ShowText(_favouriteWeapon, EmpltyValue);
}

void PdaStatisticView::ShowCounters(const CharacterResults& results)
{
    for (const CounterLabel& line : NumberLabels)
        ShowText(this->*line.label, results.GetData(line.counter));
    for (const CounterLabel& line : CounterLabels)
        ShowText(this->*line.label, GetIntValue(results, line.counter));

    // Without attacks the share is 0, so accuracy shows a zero percentage where the crits label
    // shows dashes. MoveBars works out the same share for its bar, and the two have to agree.
    const float accuracy = Share(results.GetData(Data::TargetHit), results.GetData(Data::TargetAttack));
    ShowText(_accuracy, engine::Text::FormatNumber(accuracy, "P0"));
    ShowText(_crits, CritsText(results));
    const std::int64_t kills = KillCount(results);
    ShowText(_kills, kills < 1 ? std::string(EmpltyValue) : std::to_string(kills));
}

void PdaStatisticView::MoveBars(const CharacterResults& results, int quests, int questsDone)
{
    const float hits = Share(results.GetData(Data::TargetHit), results.GetData(Data::TargetAttack));
    if (_attacksProgress) {
        const Ref<engine::Image> bar = _attacksProgress;
        // A glide still running is stopped first, or two would write to the same bar. The new one
        // starts from the fill now shown, so a bar caught at 0.2 goes on from 0.2 without a jump.
        _attacksTween.Kill();
        _attacksTween = engine::Tween::Start(this, bar->FillAmount(), hits, BarSeconds, [bar](float fill) {
                            if (bar)
                                bar->SetFillAmount(fill);
                        }).WithEase(engine::Ease::OutQuad);
    }
    // DamageTaken is the counter read as damage dealt, here as in NumberLabels. With 30 dealt and
    // 10 received the bar goes to 30 / 40 = 0.75; with neither it goes to 0.
    const std::int64_t dealt = results.GetData(Data::DamageTaken);
    const std::int64_t received = results.GetData(Data::DamageReceived);
    MoveSlider(_dmgProgress, _dmgTween, Share(dealt, dealt + received));
    MoveSlider(_questsProgress, _questsTween, Share(questsDone, quests));
}

// The tween is passed by reference so that its replacement stays in the page's own field, where
// the next call can stop it.
void PdaStatisticView::MoveSlider(const Ref<engine::Slider>& slider, engine::Tween& tween, float to)
{
    if (!slider)
        return;
    tween.Kill();
    tween = engine::Tween::Start(this, slider->Value(), to, BarSeconds, [bar = slider](float value) {
                if (bar)
                    bar->SetValue(value);
            }).WithEase(engine::Ease::OutQuad);
}

} // namespace Zelk
