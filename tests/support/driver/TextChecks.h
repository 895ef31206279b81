#pragma once

#include <string>
#include <vector>

namespace Zelk::test {

/// What is wrong with the texts on the screen: a raw key, a character that no face of a label's font has, a text that
/// its box cuts short or that reaches out of it, and two labels whose texts are drawn over each other. One line for
/// each, naming the label's path, its text and the fault.
///
/// An ellipsis is allowed only where it shortens what the player typed: the player's name, or any text that a script
/// typed.
std::vector<std::string> FindTextFaults(const std::vector<std::string>& typed);

} // namespace Zelk::test
