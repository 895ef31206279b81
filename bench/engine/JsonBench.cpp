/*
 * Times the building, printing, parsing and packing of JSON shaped like saved characters with
 * their items. The records are made from their index alone, so every run works on the same text. A
 * last goal compares two sizes, to show whether the cost grows in step with the number of records.
 */
#include "engine/core/Gzip.h"
#include "engine/core/Json.h"
#include "support/Goal.h"

#include <benchmark/benchmark.h>

using namespace bench;
using namespace engine;

namespace {

Json MakeRecords(int count)
{
    Json records;
    for (int i = 0; i < count; ++i) {
        Json& record = records.Add(Json::Object());
        record.Set("class", "Character");
        record.Set("name", "Salter " + std::to_string(i));
        for (const char* key : {"x", "y", "z", "heading"})
            record.Set(key, static_cast<float>(i) * 0.37f);
        for (int slot = 0; slot < 20; ++slot) {
            // No list is set beforehand: Edit gives the member to add to, from the first slot on.
            Json& item = record.Edit("items").Add(Json::Object());
            item.Set("class", "Item");
            item.Set("proto", "RustyPumpValve");
            // Varies the numbers by record and slot: record 7 has 7 % 3 = 1 in slot 2, and slot 0
            // always holds 0.
            item.Set("count", i % (slot + 1));
        }
    }
    return records;
}

// Builds the records anew in each run, so the time covers all three steps.
double TimeRoundTrip(int count)
{
    return Measure([count] { benchmark::DoNotOptimize(Json::Parse(MakeRecords(count).ToString())); });
}

} // namespace

GOALS(JsonRecords)
{
    const Json records = MakeRecords(2000);
    const std::string text = records.ToString();
    Goal("Size of 2,000 records").Count(static_cast<double>(text.size()), "bytes").Show();
    Goal("Building them").Seconds(Measure([] { benchmark::DoNotOptimize(MakeRecords(2000)); })).Show();
    Goal("Printing them").Seconds(Measure([&] { benchmark::DoNotOptimize(records.ToString()); })).Show();
    Goal("Parsing them").Seconds(Measure([&] { benchmark::DoNotOptimize(Json::Parse(text)); })).Show();
    Goal("Packing them").Seconds(Measure([&] { benchmark::DoNotOptimize(Gzip::Compress(text)); })).Show();
    // Four times the records may take six times as long, which leaves half again over linear
    // growth.
    Goal("Building, printing and parsing 8,000")
        .Seconds(TimeRoundTrip(8000))
        .AtMostTimes(6, "2,000", TimeRoundTrip(2000));
}
