#pragma once

// How the reference of authored fields names a field's type and shows its value, for those who write content.

#include "engine/core/Fields.h"
#include "engine/core/Shared.h"
#include "engine/core/Text.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace engine {

/// An enumeration that a field chooses from: its name and its members in the order of declaration.
struct ChoiceList {
    std::string name;
    bool flags = false;
    std::vector<std::string> members;
};

template<class T>
struct FieldText;

namespace detail {

template<class T>
concept DescribedRecord = Described<T> && !std::derived_from<T, Object>;

std::string QuotedText(std::string_view text);
/// With the classes that hold it and its template arguments, as `Owner::Mode`, but with no namespace: so that two
/// enumerations of one name stay apart.
std::string ScopedTypeName(const std::type_info& type);
std::string NumbersText(const float* numbers, std::size_t count);

} // namespace detail

/// `Type()` names the type in words (a class may name itself with `static std::string FieldTypeText()`), with class
/// names in backticks; `Value()` shows a value as content writes it, and is empty where a value says nothing (an empty
/// text, a null reference, an empty list). `Choices()` and `Record()` lead to what the type is made of: an enumeration,
/// or a structure with fields of its own.
template<class T>
struct FieldText {
    static std::string Type()
    {
        if constexpr (std::is_same_v<T, bool>)
            return "flag";
        else if constexpr (std::is_enum_v<T>)
            return (FlagEnum<T> ? "flags `" : "choice `") + detail::ScopedTypeName(typeid(T)) + "`";
        else if constexpr (std::is_integral_v<T>)
            return "whole number";
        else if constexpr (std::is_floating_point_v<T>)
            return "number";
        else if constexpr (std::is_same_v<T, std::string>)
            return "text";
        else if constexpr (std::is_same_v<T, Json>)
            return "JSON";
        else if constexpr (std::is_same_v<T, Color>)
            return "colour";
        else if constexpr (std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> || std::is_same_v<T, Vector4>)
            return std::to_string(T::length()) + " numbers";
        else if constexpr (std::is_same_v<T, Vector2Int>)
            return "2 whole numbers";
        else if constexpr (detail::NameMap<T>)
            return "map of text to " + FieldText<typename T::mapped_type>::Type();
        else if constexpr (requires { T::FieldTypeText(); })
            return T::FieldTypeText();
        else
            return "`" + detail::ScopedTypeName(typeid(T)) + "`";
    }

    static std::string Value([[maybe_unused]] const T& value)
    {
        if constexpr (std::is_same_v<T, bool>)
            return value ? "true" : "false";
        else if constexpr (NamedEnum<T>)
            return EnumName(value);
        else if constexpr (std::is_enum_v<T>)
            return std::to_string(static_cast<long long>(value));
        else if constexpr (std::is_integral_v<T>)
            return std::to_string(value);
        else if constexpr (std::is_same_v<T, float>)
            return Text::FromFloat(value);
        else if constexpr (std::is_same_v<T, double>)
            return Text::FromDouble(value);
        else if constexpr (std::is_same_v<T, std::string>)
            return value.empty() ? "" : detail::QuotedText(value);
        else if constexpr (std::is_same_v<T, Json>)
            return value.IsNull() ? "" : value.ToString();
        else if constexpr (std::is_same_v<T, Color>)
            return detail::NumbersText(&value.r, 4);
        else if constexpr (std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> || std::is_same_v<T, Vector4>)
            return detail::NumbersText(&value.x, T::length());
        else if constexpr (std::is_same_v<T, Vector2Int>)
            return "[" + std::to_string(value.x) + ", " + std::to_string(value.y) + "]";
        else
            return "";
    }

    static std::optional<ChoiceList> Choices()
    {
        if constexpr (NamedEnum<T>) {
            ChoiceList list{detail::ScopedTypeName(typeid(T)), FlagEnum<T>, {}};
            for (const T member : EnumValues<T>())
                list.members.push_back(EnumName(member));
            return list;
        } else if constexpr (detail::NameMap<T>) {
            return FieldText<typename T::mapped_type>::Choices();
        } else {
            return std::nullopt;
        }
    }

    static const TypeInfo* Record()
    {
        if constexpr (detail::DescribedRecord<T>)
            return &TypeOf<T>();
        else if constexpr (detail::NameMap<T>)
            return FieldText<typename T::mapped_type>::Record();
        else
            return nullptr;
    }
};

template<class T>
struct FieldText<Ref<T>> {
    static std::string Type() { return "reference to `" + PlainTypeName(typeid(T)) + "`"; }
    static std::string Value(const Ref<T>&) { return ""; }
    static std::optional<ChoiceList> Choices() { return std::nullopt; }
    static const TypeInfo* Record() { return nullptr; }
};

template<class T>
struct FieldText<Shared<T>> {
    static std::string Type() { return "`" + PlainTypeName(typeid(T)) + "` (a path or an object)"; }
    static std::string Value(const Shared<T>&) { return ""; }
    static std::optional<ChoiceList> Choices() { return std::nullopt; }
    static const TypeInfo* Record() { return nullptr; }
};

template<class T>
struct FieldText<std::optional<T>> {
    static std::string Type() { return FieldText<T>::Type() + " or null"; }
    static std::string Value(const std::optional<T>& value) { return value ? FieldText<T>::Value(*value) : ""; }
    static std::optional<ChoiceList> Choices() { return FieldText<T>::Choices(); }
    static const TypeInfo* Record() { return FieldText<T>::Record(); }
};

template<class T>
struct FieldText<std::vector<T>> {
    static std::string Type() { return "list of " + FieldText<T>::Type(); }
    static std::string Value(const std::vector<T>& list)
    {
        return list.empty() ? "" : std::to_string(list.size()) + (list.size() == 1 ? " entry" : " entries");
    }
    static std::optional<ChoiceList> Choices() { return FieldText<T>::Choices(); }
    static const TypeInfo* Record() { return FieldText<T>::Record(); }
};

template<class T, std::size_t Size>
struct FieldText<std::array<T, Size>> {
    static std::string Type() { return "list of " + std::to_string(Size) + " × " + FieldText<T>::Type(); }
    static std::string Value(const std::array<T, Size>&) { return ""; }
    static std::optional<ChoiceList> Choices() { return FieldText<T>::Choices(); }
    static const TypeInfo* Record() { return FieldText<T>::Record(); }
};

} // namespace engine
