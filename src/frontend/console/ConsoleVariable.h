#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace Zelk {

/// A value that a console line can read by its name, and set by its name and a word.
class ConsoleVariableBase {
public:
    virtual ~ConsoleVariableBase() = default;
    /// A word that does not parse throws and leaves the value as it was.
    virtual void SetValue(std::string_view text) = 0;
    virtual std::string GetValue() const = 0;
};

/// A flag, a whole number, a real number or a text. A flag reads "true" or "false" in any letter case.
template<class T>
class ConsoleVariable final : public ConsoleVariableBase {
public:
    ConsoleVariable() = default;
    explicit ConsoleVariable(T value) : _value(std::move(value)) {}

    const T& value() const { return _value; }
    operator const T&() const { return _value; }
    void Set(T value) { _value = std::move(value); }

    void SetValue(std::string_view text) override;
    std::string GetValue() const override;

private:
    T _value{};
};

extern template class ConsoleVariable<bool>;
extern template class ConsoleVariable<int>;
extern template class ConsoleVariable<float>;
extern template class ConsoleVariable<std::string>;

} // namespace Zelk
