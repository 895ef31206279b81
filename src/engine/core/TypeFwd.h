#pragma once

namespace engine {

template<class T>
class Type;

class FieldReader;
class TypeInfo;

} // namespace engine
