#pragma once

#include <string_view>

namespace Zelk::test {
class Driver;
}

namespace bench {

/// The game stands in the level with its HUD up, the loading screen gone and the automatic save written.
bool PlayableIn(std::string_view level);

/// A new game from the main menu, by taps, standing in the camp.
void StartInCamp(Zelk::test::Driver& driver);

} // namespace bench
