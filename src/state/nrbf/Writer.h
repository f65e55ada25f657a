#pragma once
// Writes MS-NRBF records into a byte buffer. Each call emits one record, or one value inside
// the record before it; the caller writes records in a valid order (header first, a class's
// member values right after its record, MessageEnd last), as a real BinaryFormatter does.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "state/nrbf/DateTime.h"
#include "state/nrbf/Graph.h"
#include "state/nrbf/Types.h"

namespace gb::nrbf {

/// One member of a class record with types.
struct MemberSpec {
    std::string_view name;
    BinaryType type = BinaryType::Primitive;
    PrimitiveType primitive = PrimitiveType::Null;  ///< for Primitive and PrimitiveArray
    std::string_view className = {};                ///< for SystemClass and Class
    int32_t libraryId = 0;                          ///< for Class
};

class Writer {
public:
    /// Starts an empty buffer with room for `reserve` bytes.
    explicit Writer(size_t reserve = 256) { out_.reserve(reserve); }

    /// The bytes written so far; the writer is left empty.
    std::vector<uint8_t> Take() { return std::move(out_); }
    const std::vector<uint8_t>& bytes() const { return out_; }

    // Records. A BinaryFormatter starts with Header(1, -1) and numbers libraries and objects
    // from there.
    void Header(int32_t rootId, int32_t headerId = -1);
    void Library(int32_t id, std::string_view name);
    void ClassWithMembersAndTypes(int32_t id, std::string_view name,
                                  std::span<const MemberSpec> members, int32_t libraryId);
    void SystemClassWithMembersAndTypes(int32_t id, std::string_view name,
                                        std::span<const MemberSpec> members);
    /// Member values of the untyped forms are all records (MemberPrimitiveTyped for numbers).
    void ClassWithMembers(int32_t id, std::string_view name,
                          std::span<const std::string_view> members, int32_t libraryId);
    void SystemClassWithMembers(int32_t id, std::string_view name,
                                std::span<const std::string_view> members);
    /// Another object of the class whose record had object id `metadataId`.
    void ClassWithId(int32_t id, int32_t metadataId);
    void ObjectString(int32_t id, std::string_view value);
    void MemberPrimitiveTyped(const Primitive& value);
    void MemberReference(int32_t id);
    void ObjectNull();
    /// Writes ObjectNullMultiple256 for runs below 256, else ObjectNullMultiple.
    void ObjectNullRun(int32_t count);
    void ObjectNullMultiple(int32_t count);
    /// Elements follow with the value calls below (raw, no record per element).
    void ArraySinglePrimitive(int32_t id, int32_t length, PrimitiveType type);
    /// Elements follow as records.
    void ArraySingleObject(int32_t id, int32_t length);
    void ArraySingleString(int32_t id, int32_t length);
    /// Lower bounds are written for the Offset shapes only. Primitive elements follow raw, others
    /// as records.
    void BinaryArray(int32_t id, ArrayShape shape, std::span<const int32_t> lengths,
                     std::span<const int32_t> lowerBounds, BinaryType elementType,
                     PrimitiveType primitive = PrimitiveType::Null, std::string_view className = {},
                     int32_t libraryId = 0);
    void MessageEnd();

    // Values, written inline: class members of primitive type and primitive array elements.
    void Boolean(bool value) { Byte(value ? 1 : 0); }
    void Byte(uint8_t value) { out_.push_back(value); }
    void Int32(int32_t value) { Fixed(static_cast<uint32_t>(value), 4); }
    void Int64(int64_t value) { Fixed(static_cast<uint64_t>(value), 8); }
    void Single(float value);
    void Double(double value);
    void DateTime(gb::DateTime value) { Fixed(value.raw, 8); }
    /// Any primitive by its type: fixed-width from `bits`, Char as UTF-8, String and Decimal
    /// as length-prefixed text.
    void PrimitiveValue(const Primitive& value);
    /// Length-prefixed UTF-8, as names and string values are written.
    void String(std::string_view text);
    // Bulk element writers for primitive arrays.
    void Booleans(std::span<const bool> values);
    void Int32s(std::span<const int32_t> values);
    void Singles(std::span<const float> values);

private:
    void Record(RecordType type) { out_.push_back(static_cast<uint8_t>(type)); }
    void Fixed(uint64_t bits, size_t size);
    void Raw(const void* data, size_t size);
    void Char(uint32_t code);
    void MemberTypes(std::span<const MemberSpec> members);
    void TypeInfo(BinaryType type, PrimitiveType primitive, std::string_view className,
                  int32_t libraryId);

    std::vector<uint8_t> out_;
};

}  // namespace gb::nrbf
