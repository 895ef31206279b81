#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace Zelk::test {

class Driver;

/// After each step that let time pass, saves the running game, loads that save, and fails unless the loaded game
/// writes the same working files as the save did; then the play goes on in the loaded game. It happens only where a
/// player could save from the menu and nothing is under way that a save does not keep: no level switch, battle, walk,
/// queued action, talk, film, scripted scene, open screen or console.
class SaveEachStep {
public:
    /// Slots of their own, removed again after each round, so that the save screens and Continue see only the
    /// script's saves.
    static constexpr int SavedSlot = 90;
    static constexpr int ReloadedSlot = 91;

    explicit SaveEachStep(Driver& driver) : _driver(driver) {}

    void AfterStep();
    int Rounds() const { return _rounds; }

    /// Each working file by name. The screenshot is left out: it is a picture of the moment, which a save takes
    /// anew.
    static std::map<std::string, std::string> WorkingFiles();
    /// Empty when they are equal, else what differs first, by file and, in a list of records, by record and key.
    /// The world clock of the header runs while the level loads, so it may be later by up to `loadMilliseconds`.
    /// A place or turn of a record is compared to a ten-thousandth.
    static std::string Difference(std::map<std::string, std::string> saved, std::map<std::string, std::string> reloaded,
                                  std::int64_t loadMilliseconds);

private:
    void SaveAndLoad();

    Driver& _driver;
    std::int64_t _framesSeen = 0;
    int _rounds = 0;
};

} // namespace Zelk::test
