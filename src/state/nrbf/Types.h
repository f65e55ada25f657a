#pragma once
// The MS-NRBF enumerations, and the error and result types every part of the codec returns.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace gb::nrbf {

enum class RecordType : uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
    MethodCall = 21,
    MethodReturn = 22,
};

/// How a class member or array element is typed (BinaryTypeEnumeration).
enum class BinaryType : uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

enum class PrimitiveType : uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

/// BinaryArrayTypeEnumeration; the Offset forms carry lower bounds.
enum class ArrayShape : uint8_t {
    Single = 0,
    Jagged = 1,
    Rectangular = 2,
    SingleOffset = 3,
    JaggedOffset = 4,
    RectangularOffset = 5,
};

/// True for the values PrimitiveTypeEnumeration defines (4 is unused).
bool IsPrimitiveType(uint8_t value);
/// Bytes one value takes in a stream; 0 for Char (UTF-8), Decimal and String (length-prefixed
/// text) and Null, whose size is not fixed.
size_t FixedSize(PrimitiveType type);
/// The .NET name of a primitive type ("Int32"), or "unknown type".
std::string_view PrimitiveName(PrimitiveType type);
/// The record's MS-NRBF name ("BinaryArray"), or "unknown record".
std::string_view RecordName(uint8_t type);

/// A malformed or unexpected stream: the byte offset where the fault was found and what it is.
struct Error {
    size_t offset = 0;
    std::string message;

    /// "byte N: message", for logs and test output.
    std::string Describe() const;
};

/// A value or the error that prevented it.
template <class T>
class Result {
public:
    Result(T value) : value_(std::move(value)) {}
    Result(Error error) : error_(std::move(error)) {}
    /// A default-constructed value, built in place (for large records filled field by field).
    explicit Result(std::in_place_t) : value_(std::in_place) {}

    bool ok() const { return value_.has_value(); }
    explicit operator bool() const { return ok(); }
    const T& value() const& { return *value_; }
    T& value() & { return *value_; }
    T&& value() && { return std::move(*value_); }
    const T& operator*() const { return *value_; }
    const T* operator->() const { return &*value_; }
    /// Meaningful only when !ok().
    const Error& error() const { return error_; }

private:
    std::optional<T> value_;
    Error error_;
};

}  // namespace gb::nrbf
