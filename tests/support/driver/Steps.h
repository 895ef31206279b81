#pragma once

#include <span>
#include <string_view>

namespace Zelk::test {

class Script;
class Words;

struct Step {
    std::string_view name;
    void (*run)(Script& script, Words& words);
};

std::span<const Step> FlowSteps();
std::span<const Step> InputSteps();
std::span<const Step> CheckSteps();
/// The only ones that know more of the game than its screen.
std::span<const Step> GameSteps();

} // namespace Zelk::test
