#pragma once

// Where data meets code. A class declares `static void Describe(Type<Class>&)` and lists there, once, its authored
// fields and the operations that content may call; loading, copying and checking all follow from that list.
// Headers need only "engine/core/TypeFwd.h"; this file belongs in the .cpp that defines `Describe`.

#include "engine/core/Argument.h"
#include "engine/core/FieldText.h"
#include "engine/core/Fields.h"
#include "engine/core/TypeFwd.h"

#include <memory>
#include <optional>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class FieldInfo {
public:
    explicit FieldInfo(std::string_view name) : _name(name) {}
    virtual ~FieldInfo() = default;

    std::string_view Name() const { return _name; }

    virtual const std::type_info& ValueType() const = 0;
    virtual void Read(void* object, const FieldReader& reader) const = 0;
    virtual void Copy(const void*, void*) const {}
    virtual void Remap(void*, const Remapping&) const {}
    /// False when `Remap` can have nothing to do, whatever the value.
    virtual bool HoldsReferences() const { return false; }

    // What the reference of content says of the field (see `FieldText`).
    virtual std::string TypeText() const = 0;
    /// The field's value in `object`; empty when the field cannot be read back.
    virtual std::string ValueText(const void*) const { return ""; }
    virtual std::optional<ChoiceList> Choices() const = 0;
    virtual const TypeInfo* Record() const = 0;

private:
    std::string_view _name;
};

class OperationInfo {
public:
    explicit OperationInfo(std::string_view name) : _name(name) {}
    virtual ~OperationInfo() = default;

    std::string_view Name() const { return _name; }

    /// Reads an authored constant as the type that the operation takes.
    virtual Argument ReadArgument(const FieldReader& reader) const = 0;
    /// The type of that constant in words (see `FieldText`), or empty when the operation takes none.
    virtual std::string ArgumentText() const = 0;
    /// `object` must be of the class that lists the operation, or of one derived from it.
    virtual void Invoke(Object& object, const Argument& argument) const = 0;

private:
    std::string_view _name;
};

/// What one class's `Describe` said. A `void*` here points to an object of exactly that class.
class TypeInfo {
public:
    explicit TypeInfo(const std::type_info& type);
    TypeInfo(TypeInfo&&) noexcept;
    ~TypeInfo();

    const std::string& Name() const { return _name; }
    const std::type_info& CppType() const { return *_type; }
    const TypeInfo* Base() const { return _base; }
    bool IsA(const TypeInfo& other) const;
    /// The same object as one of a base class; null when that is no base of this one.
    void* CastTo(const TypeInfo& base, void* object) const;

    /// The fields and operations that the class adds to those of its base.
    const std::vector<std::unique_ptr<FieldInfo>>& OwnFields() const { return _fields; }
    const std::vector<std::unique_ptr<OperationInfo>>& OwnOperations() const { return _operations; }

    const OperationInfo* FindOperation(std::string_view name) const;

    /// Answers false when the class has no such field.
    bool ReadField(void* object, std::string_view name, const FieldReader& reader) const;
    void CopyFields(const void* from, void* to) const;
    void RemapFields(void* object, const Remapping& remapping) const;

    bool CanCreate() const { return _create != nullptr; }
    /// Throws for an abstract class.
    std::unique_ptr<Object> Create() const;
    /// Throws unless the class is a `SharedObject`.
    Shared<SharedObject> CreateShared() const;
    /// An object of the class as its constructor leaves it, to show the defaults of its fields; null when the class
    /// cannot be made.
    std::shared_ptr<void> Sample() const { return _sample ? _sample() : nullptr; }

private:
    template<class>
    friend class Type;

    void Adopt(FieldInfo* field);
    void Adopt(OperationInfo* operation);

    const std::type_info* _type;
    std::string _name;
    const TypeInfo* _base = nullptr;
    void* (*_toBase)(void*) = nullptr;
    Object* (*_create)() = nullptr;
    std::shared_ptr<void> (*_sample)() = nullptr;
    std::vector<std::unique_ptr<FieldInfo>> _fields;
    /// Those of `_fields` that can hold references.
    std::vector<const FieldInfo*> _referringFields;
    std::vector<std::unique_ptr<OperationInfo>> _operations;
};

namespace detail {

template<class T, class Value>
class MemberField final : public FieldInfo {
public:
    MemberField(std::string_view name, Value T::*member) : FieldInfo(name), _member(member) {}

    const std::type_info& ValueType() const override { return typeid(Value); }
    void Read(void* object, const FieldReader& reader) const override { FieldCodec<Value>::Read(In(object), reader); }
    void Copy(const void* from, void* to) const override { In(to) = static_cast<const T*>(from)->*_member; }
    void Remap(void* object, const Remapping& remapping) const override
    {
        FieldCodec<Value>::Remap(In(object), remapping);
    }
    bool HoldsReferences() const override { return engine::HoldsReferences<Value>::value; }

    std::string TypeText() const override { return FieldText<Value>::Type(); }
    std::string ValueText(const void* object) const override
    {
        return FieldText<Value>::Value(static_cast<const T*>(object)->*_member);
    }
    std::optional<ChoiceList> Choices() const override { return FieldText<Value>::Choices(); }
    const TypeInfo* Record() const override { return FieldText<Value>::Record(); }

private:
    Value& In(void* object) const { return static_cast<T*>(object)->*_member; }

    Value T::*_member;
};

template<class T, class Parameter>
class ShorthandField final : public FieldInfo {
public:
    using Value = std::remove_cvref_t<Parameter>;

    ShorthandField(std::string_view name, void (T::*setter)(Parameter)) : FieldInfo(name), _setter(setter) {}

    const std::type_info& ValueType() const override { return typeid(Value); }
    void Read(void* object, const FieldReader& reader) const override
    {
        (static_cast<T*>(object)->*_setter)(reader.As<Value>());
    }

    std::string TypeText() const override { return FieldText<Value>::Type(); }
    std::optional<ChoiceList> Choices() const override { return FieldText<Value>::Choices(); }
    const TypeInfo* Record() const override { return FieldText<Value>::Record(); }

private:
    void (T::*_setter)(Parameter);
};

template<class T, class Method, class... Parameter>
class MemberOperation final : public OperationInfo {
public:
    static_assert(sizeof...(Parameter) <= 1, "content can hand an operation one argument at most");

    MemberOperation(std::string_view name, Method method) : OperationInfo(name), _method(method) {}

    Argument ReadArgument(const FieldReader& reader) const override
    {
        if constexpr (sizeof...(Parameter) == 0)
            reader.Expected("no argument");
        else
            return ToArgument(reader.As<std::remove_cvref_t<Parameter>>()...);
    }

    std::string ArgumentText() const override
    {
        if constexpr (sizeof...(Parameter) == 0)
            return "";
        else
            return (FieldText<std::remove_cvref_t<Parameter>>::Type(), ...);
    }

    void Invoke(Object& object, [[maybe_unused]] const Argument& argument) const override
    {
        (static_cast<T&>(object).*_method)(FromArgument<std::remove_cvref_t<Parameter>>(argument)...);
    }

private:
    Method _method;
};

template<class T>
T* DescribedBy(void (*)(Type<T>&));

} // namespace detail

/// The pen with which `T::Describe` writes its list. Names must be literals.
template<class T>
class Type {
public:
    /// Takes over the fields and operations of a base class. A class with no `Describe` of its own does so unasked.
    template<class Base>
    Type& Extends()
    {
        _info._base = &TypeOf<Base>();
        _info._toBase = [](void* object) -> void* { return static_cast<Base*>(static_cast<T*>(object)); };
        return *this;
    }

    /// The name that content uses, where it is not the class's plain C++ name.
    Type& Named(std::string_view name)
    {
        _info._name = name;
        return *this;
    }

    template<class Value, class Owner>
    Type& Field(std::string_view name, Value Owner::*member)
    {
        _info.Adopt(new detail::MemberField<T, Value>(name, member));
        return *this;
    }

    /// A key that is no field of its own but a short way to set others. Copies follow from those fields.
    template<class Parameter, class Owner>
    Type& Shorthand(std::string_view name, void (Owner::*setter)(Parameter))
    {
        _info.Adopt(new detail::ShorthandField<T, Parameter>(name, setter));
        return *this;
    }

    /// Its parameter, if any, is a bool, number, enumeration, `std::string`, `Vector2`, `Ref` or `Shared`.
    template<class Result, class Owner, class... Parameter>
    Type& Operation(std::string_view name, Result (Owner::*method)(Parameter...))
    {
        _info.Adopt(new detail::MemberOperation<T, decltype(method), Parameter...>(name, method));
        return *this;
    }

    template<class Result, class Owner, class... Parameter>
    Type& Operation(std::string_view name, Result (Owner::*method)(Parameter...) const)
    {
        _info.Adopt(new detail::MemberOperation<T, decltype(method), Parameter...>(name, method));
        return *this;
    }

    static TypeInfo Build()
    {
        TypeInfo info(typeid(T));
        if constexpr (std::derived_from<T, Object> && std::is_default_constructible_v<T>)
            info._create = []() -> Object* { return new T(); };
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
            info._sample = []() -> std::shared_ptr<void> { return std::make_shared<T>(); };

        Type type(info);
        if constexpr (requires { T::Describe(type); })
            T::Describe(type);
        else if constexpr (Described<T>)
            type.template Extends<std::remove_pointer_t<decltype(detail::DescribedBy(&T::Describe))>>();
        if constexpr (requires { typename T::FamilyRoot; }) {
            if constexpr (!std::is_same_v<T, typename T::FamilyRoot>) {
                if (!info._base)
                    type.template Extends<typename T::FamilyRoot>();
            }
        }
        return info;
    }

private:
    explicit Type(TypeInfo& info) : _info(info) {}

    TypeInfo& _info;
};

/// Never destroyed: objects that are destroyed while the process ends are still described.
template<class T>
const TypeInfo& TypeOf()
{
    static const TypeInfo& info = *new TypeInfo(Type<T>::Build());
    return info;
}

/// The classes that content can name: components, assets, and shared objects that are authored in place.
class Types {
public:
    /// Registering a class again does nothing; two classes of one name are an error.
    template<class... T>
    static void Register(std::source_location where = std::source_location::current())
    {
        (Register(TypeOf<T>(), where.file_name()), ...);
    }

    /// `file` is the source file that registers the class, for the reference of content.
    static void Register(const TypeInfo& type, const char* file = "");
    /// As the compiler named it when the class was first registered.
    static std::string_view RegisteredIn(const TypeInfo& type);

    static const TypeInfo* Find(std::string_view name);
    /// Null when the object's exact class is not registered.
    static const TypeInfo* Of(const Object& object);

    /// In the order of their names.
    static std::vector<const TypeInfo*> All();
};

/// Calls a listed operation by its name. Answers false when the object's class has none of that name.
bool InvokeOperation(Object& object, std::string_view name, const Argument& argument = {});

} // namespace engine
