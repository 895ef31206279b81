#pragma once

#include <stdexcept>

namespace engine {

/// Bytes that end too early or are not what they should be.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace engine
