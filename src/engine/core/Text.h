#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Operations on UTF-8 text. Bytes that are not UTF-8 read as the replacement character.
namespace engine::Text {

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool Contains(std::string_view text, std::string_view piece);
bool ContainsIgnoreCase(std::string_view text, std::string_view piece);
/// The order of a dictionary, for lists that people read: negative when `a` comes first.
int Compare(std::string_view a, std::string_view b);

/// The number of UTF-16 units.
int Length(std::string_view text);
/// Counts in UTF-16 units, keeps within the text and never cuts a character in two.
std::string Substring(std::string_view text, int start, int length = INT32_MAX);
std::u16string ToUtf16(std::string_view text);
std::string FromUtf16(std::u16string_view text);
std::u32string ToUtf32(std::string_view text);
std::string FromUtf32(std::u32string_view text);
/// Reads the character at a byte offset and moves the offset past it.
char32_t NextCharacter(std::string_view text, std::size_t& offset);
void Append(std::string& text, char32_t character);

bool IsWhiteSpace(char32_t character);
bool IsLetter(char32_t character);
bool IsDigit(char32_t character);
/// Empty or all white space.
bool IsBlank(std::string_view text);

/// These three give a view into their argument.
std::string_view Trim(std::string_view text);
std::string_view TrimStart(std::string_view text);
std::string_view TrimEnd(std::string_view text);

enum class Empty { Keep, Skip };

std::vector<std::string> Split(std::string_view text, char separator, Empty empty = Empty::Keep);
std::vector<std::string> Split(std::string_view text, std::string_view separator, Empty empty = Empty::Keep);
/// Splits at each of the given ASCII characters.
std::vector<std::string> SplitAny(std::string_view text, std::string_view separators, Empty empty = Empty::Keep);
std::string Join(std::span<const std::string> pieces, std::string_view separator);
/// Replaces every occurrence. An empty `from` changes nothing.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

/// Over the UTF-16 units, and the same in every run.
std::int32_t Hash(std::string_view text);

/// A new identifier of the form "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx". Leaves the game's random source alone.
std::string UniqueId();

/// These take the whole text, with white space around it and a sign allowed; nothing when it is no such number.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseLong(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
/// "true" or "false" in any letter case.
std::optional<bool> ParseBool(std::string_view text);

/// With a point and up to 7 significant digits.
std::string FromFloat(float value);
/// With a point and up to 15 significant digits.
std::string FromDouble(double value);

} // namespace engine::Text
