#pragma once
// The generic object model a stream is read into: classes with named members whose values are
// primitives, nulls or references to other objects (arrays, strings, nested classes). Nothing
// the stream names is instantiated; callers pick members by name and type.

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "state/nrbf/Types.h"

namespace gb::nrbf {

/// One primitive value. Fixed-width types keep their value in `bits` (zero-extended, as the
/// little-endian bytes read); Char keeps its code point there; String and Decimal keep their
/// text (Decimal as .NET writes it, e.g. "-12.50").
struct Primitive {
    PrimitiveType type = PrimitiveType::Null;
    uint64_t bits = 0;
    std::string text;

    bool AsBoolean() const { return bits != 0; }
    int32_t AsInt32() const { return static_cast<int32_t>(static_cast<uint32_t>(bits)); }
    int64_t AsInt64() const { return static_cast<int64_t>(bits); }
    float AsSingle() const;
    double AsDouble() const;
};

/// A member or array element: null, an inline primitive, or a reference to an object by id.
/// Objects written inline in the stream are stored in the graph and referenced all the same.
struct Value {
    enum class Kind : uint8_t { Null, Primitive, Reference };
    Kind kind = Kind::Null;
    Primitive primitive;
    int32_t id = 0;
    size_t offset = 0;  ///< where the value starts in the stream, for error messages
};

struct MemberInfo {
    std::string name;
    BinaryType type = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::Null;  ///< for Primitive and PrimitiveArray
    std::string className;                          ///< for SystemClass and Class
    int32_t libraryId = 0;                          ///< for Class
};

/// A class's name and member list, shared by every object of that class (ClassWithId).
struct ClassLayout {
    std::string name;
    int32_t libraryId = 0;  ///< 0 for system classes
    bool system = false;
    bool typed = false;  ///< the record carried member types (the ...AndTypes forms)
    std::vector<MemberInfo> members;
};

struct ClassObject {
    std::shared_ptr<const ClassLayout> layout;
    std::vector<Value> values;  ///< one per layout member, in order

    const std::string& name() const { return layout->name; }
    /// The first member called `name`, or null.
    const Value* Find(std::string_view name) const;
};

/// An array of primitives, any rank. Fixed-width elements are kept as their stream bytes
/// (little-endian, row after row); Char elements as 4-byte code points; Decimal elements in
/// `texts`.
struct PrimitiveArray {
    PrimitiveType type = PrimitiveType::Null;
    ArrayShape shape = ArrayShape::Single;
    std::vector<int32_t> lengths;
    std::vector<int32_t> lowerBounds;  ///< empty unless the shape has offsets
    size_t count = 0;
    std::vector<uint8_t> raw;
    std::vector<std::string> texts;
};

/// An array whose elements are records: objects, strings, nested arrays. Only non-null
/// elements are stored, so a long run of nulls costs nothing.
struct ObjectArray {
    BinaryType elementType = BinaryType::Object;
    std::string elementClass;
    ArrayShape shape = ArrayShape::Single;
    std::vector<int32_t> lengths;
    std::vector<int32_t> lowerBounds;
    size_t count = 0;
    std::vector<std::pair<size_t, Value>> items;  ///< (element index, value), ascending

    /// The element at `index`: its value, or a null Value.
    Value At(size_t index) const;
};

struct StringObject {
    std::string value;
};

using Object = std::variant<ClassObject, PrimitiveArray, ObjectArray, StringObject>;

struct ObjectEntry {
    Object object;
    size_t offset = 0;  ///< where the object's record starts
};

/// Everything one stream held.
struct Graph {
    int32_t rootId = 0;
    std::map<int32_t, ObjectEntry> objects;
    std::map<int32_t, std::string> libraries;

    const ObjectEntry* Find(int32_t id) const;
    /// The root object if it is a class, else null.
    const ClassObject* Root() const;
};

}  // namespace gb::nrbf
