#pragma once

// How a value of each type is read from content, and how the references inside it follow a copy.

#include "engine/core/Color.h"
#include "engine/core/Enum.h"
#include "engine/core/Geometry.h"
#include "engine/core/Json.h"
#include "engine/core/Math.h"
#include "engine/core/ObjectCast.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeFwd.h"
#include "engine/core/Wanted.h"

#include <array>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

template<class T>
const TypeInfo& TypeOf();

/// A mistake in a content file. Each level that it passes on its way out puts its own whereabouts in front.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What the names in a content file stand for. Each operation throws `ContentError` for a name that stands for nothing.
class ContentNames {
public:
    virtual Object& FindObject(std::string_view reference, Wanted wanted) = 0;
    virtual Shared<SharedObject> FindAsset(std::string_view path, Wanted wanted) = 0;
    virtual Color FindColor(std::string_view name) = 0;
    virtual const Json& FindStyle(std::string_view name) = 0;

    /// Told when an object that is authored in place has all its fields.
    virtual void FinishObject(SharedObject& object) = 0;

protected:
    ~ContentNames() = default;
};

/// One value of a content file. Unlike `Json` it is strict: a value of the wrong kind is a `ContentError`.
class FieldReader {
public:
    FieldReader(const Json& value, ContentNames& names) : _value(value), _names(names) {}

    const Json& Value() const { return _value; }
    ContentNames& Names() const { return _names; }

    template<class T>
    T As() const;

    FieldReader Member(std::string_view name) const;
    std::vector<std::string> MemberNames() const;
    std::size_t Length() const;
    FieldReader Item(std::size_t index) const;

    bool ReadBool() const;
    std::int64_t ReadInteger() const;
    double ReadNumber() const;
    /// An object reads as its JSON text, which is how a record is authored into a scene object.
    std::string ReadText() const;
    /// Fills `numbers` from a list of as many, or from one number that stands for all.
    void ReadNumbers(float* numbers, std::size_t count) const;
    Color ReadColor() const;
    Object* ReadReference(Wanted wanted) const;
    /// A resource path, or an object with "class" that is made on the spot.
    Shared<SharedObject> ReadShared(Wanted wanted) const;
    /// Applies "style", then the members in their order. "class" is passed over.
    void ReadFields(const TypeInfo& type, void* object) const;

    /// Throws a `ContentError` that says what should have stood here.
    [[noreturn]] void Expected(std::string_view what) const;

private:
    const Json& _value;
    ContentNames& _names;
};

/// Which object became which in a copy of a scene object tree: each original of the tree with its copy, kept sorted
/// by the original. A copy asks it once for every reference it holds, so it is a flat list searched by halves.
class Remapping {
public:
    using Pair = std::pair<const Object*, Object*>;

    /// Sorts the pairs where they lie, and reads them there for as long as it lives.
    explicit Remapping(std::span<Pair> pairs);

    /// The copy of `original`, or null when `original` lies outside the copied tree.
    Object* Find(const Object* original) const;

private:
    std::span<const Pair> _pairs;
};

/// A class that lists its fields.
template<class T>
concept Described = requires
{
    &T::Describe;
};

/// Says how a `T` is authored. Beyond the types below, a field may be of any type that has one of
///     static void Describe(Type<T>&);
///     static T FromJson(const Json&);
///     void Read(const FieldReader&);       and, when it holds references,  void Remap(const Remapping&);
template<class T>
struct FieldCodec {
    static void Read(T& value, const FieldReader& reader);
    static void Remap(T& value, const Remapping& remapping);
};

template<class T>
T FieldReader::As() const
{
    T value{};
    FieldCodec<T>::Read(value, *this);
    return value;
}

namespace detail {

void RemapFields(const TypeInfo& type, void* object, const Remapping& remapping);

template<class T>
T ReadEnum(const FieldReader& reader)
{
    if constexpr (NamedEnum<T>) {
        if (reader.Value().IsString()) {
            if (const std::optional<T> member = ParseEnum<T>(reader.ReadText()))
                return *member;
            reader.Expected("a member of " + PlainTypeName(typeid(T)));
        }
    }
    return static_cast<T>(reader.ReadInteger());
}

template<class T>
concept NameMap = std::same_as<typename T::key_type, std::string> && requires
{
    typename T::mapped_type;
};

void ReadValue(bool& value, const FieldReader& reader);
void ReadValue(std::string& value, const FieldReader& reader);
void ReadValue(Json& value, const FieldReader& reader);
void ReadValue(Vector2& value, const FieldReader& reader);
void ReadValue(Vector3& value, const FieldReader& reader);
void ReadValue(Vector4& value, const FieldReader& reader);
void ReadValue(Vector2Int& value, const FieldReader& reader);
void ReadValue(Quaternion& value, const FieldReader& reader);
void ReadValue(Color& value, const FieldReader& reader);
void ReadValue(Rect& value, const FieldReader& reader);
void ReadValue(Bounds& value, const FieldReader& reader);

} // namespace detail

template<class T>
void FieldCodec<T>::Read(T& value, const FieldReader& reader)
{
    if constexpr (requires { detail::ReadValue(value, reader); }) {
        detail::ReadValue(value, reader);
    } else if constexpr (std::is_enum_v<T>) {
        value = detail::ReadEnum<T>(reader);
    } else if constexpr (std::is_integral_v<T>) {
        value = static_cast<T>(reader.ReadInteger());
    } else if constexpr (std::is_floating_point_v<T>) {
        value = static_cast<T>(reader.ReadNumber());
    } else if constexpr (requires { value.Read(reader); }) {
        value.Read(reader);
    } else if constexpr (Described<T>) {
        reader.ReadFields(TypeOf<T>(), &value);
    } else if constexpr (detail::NameMap<T>) {
        value = {};
        for (const std::string& name : reader.MemberNames())
            FieldCodec<typename T::mapped_type>::Read(value[name], reader.Member(name));
    } else {
        value = T::FromJson(reader.Value());
    }
}

template<class T>
void FieldCodec<T>::Remap([[maybe_unused]] T& value, [[maybe_unused]] const Remapping& remapping)
{
    if constexpr (requires { value.Remap(remapping); }) {
        value.Remap(remapping);
    } else if constexpr (Described<T>) {
        detail::RemapFields(TypeOf<T>(), &value, remapping);
    } else if constexpr (detail::NameMap<T>) {
        for (auto& [name, item] : value)
            FieldCodec<typename T::mapped_type>::Remap(item, remapping);
    }
}

namespace detail {

template<class T>
concept RemapsItself = requires(T& value, const Remapping& remapping)
{
    value.Remap(remapping);
};

} // namespace detail

/// Whether a value of the type can hold a reference that a copy remaps. A copy passes over the fields that cannot.
template<class T>
struct HoldsReferences : std::bool_constant<detail::RemapsItself<T> || Described<T>> {};

template<class T>
requires(detail::NameMap<T> && !detail::RemapsItself<T> && !Described<T>) struct HoldsReferences<T>
    : HoldsReferences<typename T::mapped_type> {
};

template<class T>
struct HoldsReferences<Ref<T>> : std::true_type {};

template<class T>
struct HoldsReferences<Shared<T>> : std::false_type {};

template<class T>
struct HoldsReferences<std::optional<T>> : HoldsReferences<T> {};

template<class T>
struct HoldsReferences<std::vector<T>> : std::bool_constant<std::is_class_v<T> && HoldsReferences<T>::value> {};

template<class T, std::size_t Size>
struct HoldsReferences<std::array<T, Size>> : HoldsReferences<T> {};

template<class T>
struct FieldCodec<Ref<T>> {
    static void Read(Ref<T>& value, const FieldReader& reader)
    {
        value = dynamic_cast<T*>(reader.ReadReference(Wanted::Of<T>()));
    }

    static void Remap(Ref<T>& value, const Remapping& remapping)
    {
        if (Object* const copy = remapping.Find(dynamic_cast<const Object*>(value.Get())))
            value = ObjectCast<T>(copy);
    }
};

template<class T>
struct FieldCodec<Shared<T>> {
    static void Read(Shared<T>& value, const FieldReader& reader)
    {
        value = reader.ReadShared(Wanted::Of<T>()).template As<T>();
    }

    static void Remap(Shared<T>&, const Remapping&) {}
};

template<class T>
struct FieldCodec<std::optional<T>> {
    static void Read(std::optional<T>& value, const FieldReader& reader)
    {
        value = reader.Value().IsNull() ? std::nullopt : std::optional(reader.As<T>());
    }

    static void Remap(std::optional<T>& value, const Remapping& remapping)
    {
        if (value)
            FieldCodec<T>::Remap(*value, remapping);
    }
};

template<class T>
struct FieldCodec<std::vector<T>> {
    static void Read(std::vector<T>& list, const FieldReader& reader)
    {
        list.clear();
        for (std::size_t i = 0, length = reader.Length(); i < length; ++i)
            list.push_back(reader.Item(i).As<T>());
    }

    static void Remap([[maybe_unused]] std::vector<T>& list, [[maybe_unused]] const Remapping& remapping)
    {
        if constexpr (std::is_class_v<T>) {
            for (T& item : list)
                FieldCodec<T>::Remap(item, remapping);
        }
    }
};

template<class T, std::size_t Size>
struct FieldCodec<std::array<T, Size>> {
    static void Read(std::array<T, Size>& list, const FieldReader& reader)
    {
        if (reader.Length() != Size)
            reader.Expected("a list of " + std::to_string(Size));
        for (std::size_t i = 0; i < Size; ++i)
            FieldCodec<T>::Read(list[i], reader.Item(i));
    }

    static void Remap(std::array<T, Size>& list, const Remapping& remapping)
    {
        for (T& item : list)
            FieldCodec<T>::Remap(item, remapping);
    }
};

} // namespace engine
