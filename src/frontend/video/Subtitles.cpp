/*
 * Turns a JSON text of times and lines into a sorted list and moves a label through it as a clock
 * runs. Read loads a file and hands its text to Parse; Assign takes the entries and rewinds the
 * index, and Step, called repeatedly with the current time, shows the line at the index. A
 * separate function finds the sound track for a language.
 */
#include "frontend/video/Subtitles.h"

#include "engine/assets/Asset.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/ui/text/Label.h"
#include "foundation/resources/ResourceManager.h"

#include <algorithm>
#include <cmath>

namespace Zelk {

std::vector<SubtitleEntity> Subtitles::Parse(std::string_view text, std::string_view fileName)
{
    Json document;
    try {
        document = Json::Parse(text);
    } catch (const engine::JsonError& error) {
        Log::Error("The subtitles {} are no JSON: {}; the film plays without them", fileName, error.what());
        return {};
    }
    if (!document.IsObject()) {
        Log::Error("The subtitles {} are no object of times and lines; the film plays without them", fileName);
        return {};
    }
    std::vector<SubtitleEntity> entries;
    for (const auto& [key, line] : document.Members()) {
        const std::optional<double> time = engine::Text::ParseDouble(key);
        // NaN has no place in an order, so it must not reach the sort below.
        if (!time || !std::isfinite(*time)) {
            Log::Error("The subtitles {}: \"{}\" is no time in seconds; its line is left out", fileName, key);
            continue;
        }
        if (line.IsArray() || line.IsObject()) {
            Log::Error("The subtitles {}: the line at {} is no text; it is left out", fileName, key);
            continue;
        }
        entries.push_back({*time, line.AsString()});
    }
    std::ranges::stable_sort(entries, {}, &SubtitleEntity::time);
    return entries;
}

std::optional<std::vector<SubtitleEntity>> Subtitles::Read(std::string_view path)
{
    const Shared<engine::TextAsset> file = ResourceManager::Load<engine::TextAsset>(path, ResourceManager::EXT_SCRIPT);
    // No value means a missing file, while a file without usable lines gives an empty list;
    // VideoScenario::LoadSubtitles tries its other language only for the first.
    if (!file)
        return std::nullopt;
    return Parse(file->Text(), std::string(path) + std::string(ResourceManager::EXT_SCRIPT));
}

void Subtitles::Assign(std::vector<SubtitleEntity> entries)
{
    subtitle = std::move(entries);
    subtitleIdx = 0;
}

void Subtitles::Clear()
{
    subtitle.reset();
    subtitleIdx = 0;
}

void Subtitles::Step(engine::Label* label, double time)
{
    if (!subtitle)
        return;
    const std::vector<SubtitleEntity>& entries = *subtitle;
    const auto index = static_cast<std::size_t>(subtitleIdx);
    if (index < entries.size() && label)
        label->SetText(entries[index].text);
    // With entries at 0, 2 and 4 and a clock that jumps to 5, this call moves the index from 0 to
    // 1 and the next call to 2. Adding 1 to the index, not taking 1 from the size, keeps an empty
    // list from wrapping round.
    if (index + 1 < entries.size() && time >= entries[index + 1].time)
        ++subtitleIdx;
}

int ChooseAudioTrack(const std::vector<std::string>& tracks, std::string_view language)
{
    const auto found = std::ranges::find(tracks, language);
    // With the tracks "en" and "de", "de" gives 1, and "fr", which is not among them, gives 0.
    return found == tracks.end() ? 0 : static_cast<int>(found - tracks.begin());
}

} // namespace Zelk
