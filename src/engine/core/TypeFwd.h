/*
 * Declares the description types by name only, which suffices for references to them.
 */
#pragma once

namespace engine {

template<class T>
class Type;

class FieldReader;
class Remapping;
class TypeInfo;

} // namespace engine
