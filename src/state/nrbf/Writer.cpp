/*
 * Turns calls into bytes appended to one growing buffer, out_. A record method emits the record's
 * type byte and then its fields in the order the format fixes, using the value methods for numbers
 * and length-prefixed text. Nothing already written is revisited and no ids, counts or record
 * order are checked, so the caller must supply matching ids and follow each class or array record
 * with exactly the values it announces.
 */
#include "state/nrbf/Writer.h"

#include <bit>
#include <cstring>

#include "platform/core/BitCast.h"

namespace gb::nrbf {

// Emits the lowest byte first whatever the host's byte order, so 0x01020304 with size 4 becomes 04
// 03 02 01. Bits above the requested size are dropped. The size may be at most 8, since a larger
// one would shift past the 64-bit value.
void Writer::Fixed(uint64_t bits, size_t size) {
    for (size_t i = 0; i < size; ++i) out_.push_back(static_cast<uint8_t>(bits >> (8 * i)));
}

void Writer::Raw(const void* data, size_t size) {
    const auto* p = static_cast<const uint8_t*>(data);
    out_.insert(out_.end(), p, p + size);
}

// The float's bit pattern is written, not a converted number, so 1.0f goes out as 00 00 80 3F.
void Writer::Single(float value) {
    Fixed(BitCast<uint32_t>(value), 4);
}
void Writer::Double(double value) {
    Fixed(BitCast<uint64_t>(value), 8);
}

void Writer::String(std::string_view text) {
    // 7 bits per byte, low bits first, high bit set while more follow.
    auto length = static_cast<uint32_t>(text.size());
    // The test comes last so that an empty text still gets its single length byte, 0. A length of
    // 300 leaves 0x2C in the low seven bits and 2 above them, giving AC 02. The length counts
    // bytes, not characters.
    do {
        const auto low = static_cast<uint8_t>(length & 0x7f);
        length >>= 7;
        out_.push_back(length ? low | 0x80 : low);
    } while (length);
    Raw(text.data(), text.size());
}

// Encodes one code of up to 16 bits as one, two or three UTF-8 bytes. For example, 0x20AC takes
// the last branch and becomes E2 82 AC.
void Writer::Char(uint32_t code) {
    if (code < 0x80) {
        Byte(static_cast<uint8_t>(code));
    } else if (code < 0x800) {
        Byte(static_cast<uint8_t>(0xc0 | (code >> 6)));
        Byte(static_cast<uint8_t>(0x80 | (code & 0x3f)));
    } else {
        Byte(static_cast<uint8_t>(0xe0 | ((code >> 12) & 0x0f)));
        Byte(static_cast<uint8_t>(0x80 | ((code >> 6) & 0x3f)));
        Byte(static_cast<uint8_t>(0x80 | (code & 0x3f)));
    }
}

void Writer::PrimitiveValue(const Primitive& value) {
    // Fixed-width types are handled first, so only Char, Decimal, String and Null reach the later
    // branches. Null falls through all of them and writes nothing, as its type byte already says
    // everything.
    if (const size_t size = FixedSize(value.type)) {
        Fixed(value.bits, size);
    } else if (value.type == PrimitiveType::Char) {
        Char(static_cast<uint32_t>(value.bits));
    } else if (value.type != PrimitiveType::Null) {
        String(value.text);
    }
}

void Writer::Booleans(std::span<const bool> values) {
    static_assert(sizeof(bool) == 1);  // and a bool's byte is 0 or 1, as the stream wants
    Raw(values.data(), values.size());
}

void Writer::Int32s(std::span<const int32_t> values) {
    // On a little-endian host the array's memory already has the stream's byte order and can be
    // copied in one block. Elsewhere each value must go through Fixed to be reordered.
    if constexpr (std::endian::native == std::endian::little) {
        Raw(values.data(), values.size_bytes());
    } else {
        for (int32_t v : values) Int32(v);
    }
}

void Writer::Singles(std::span<const float> values) {
    if constexpr (std::endian::native == std::endian::little) {
        Raw(values.data(), values.size_bytes());
    } else {
        for (float v : values) Single(v);
    }
}

void Writer::Header(int32_t rootId, int32_t headerId) {
    Record(RecordType::SerializedStreamHeader);
    Int32(rootId);
    Int32(headerId);
    Int32(1);  // format version 1.0
    Int32(0);
}

void Writer::Library(int32_t id, std::string_view name) {
    Record(RecordType::BinaryLibrary);
    Int32(id);
    String(name);
}

// Writes the extra data that a BinaryType calls for. String, Object, ObjectArray and StringArray
// are complete in their type byte, so they add nothing here.
void Writer::TypeInfo(BinaryType type, PrimitiveType primitive, std::string_view className,
                      int32_t libraryId) {
    switch (type) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray:
            Byte(static_cast<uint8_t>(primitive));
            break;
        case BinaryType::SystemClass:
            String(className);
            break;
        case BinaryType::Class:
            String(className);
            Int32(libraryId);
            break;
        default:
            break;
    }
}

// Two passes are required because the format puts the type bytes of all members before any extra
// data. An Int32 member followed by a String member gives 0, 1 and then 8, not 0, 8, 1.
void Writer::MemberTypes(std::span<const MemberSpec> members) {
    for (const MemberSpec& m : members) Byte(static_cast<uint8_t>(m.type));
    for (const MemberSpec& m : members) TypeInfo(m.type, m.primitive, m.className, m.libraryId);
}

void Writer::ClassWithMembersAndTypes(int32_t id, std::string_view name,
                                      std::span<const MemberSpec> members, int32_t libraryId) {
    Record(RecordType::ClassWithMembersAndTypes);
    Int32(id);
    String(name);
    Int32(static_cast<int32_t>(members.size()));
    for (const MemberSpec& m : members) String(m.name);
    MemberTypes(members);
    // The library id closes the record, after the member types. The system class form has no such
    // field, and this is the only difference in layout between the two.
    Int32(libraryId);
}

void Writer::SystemClassWithMembersAndTypes(int32_t id, std::string_view name,
                                            std::span<const MemberSpec> members) {
    Record(RecordType::SystemClassWithMembersAndTypes);
    Int32(id);
    String(name);
    Int32(static_cast<int32_t>(members.size()));
    for (const MemberSpec& m : members) String(m.name);
    MemberTypes(members);
}

void Writer::ClassWithMembers(int32_t id, std::string_view name,
                              std::span<const std::string_view> members, int32_t libraryId) {
    Record(RecordType::ClassWithMembers);
    Int32(id);
    String(name);
    Int32(static_cast<int32_t>(members.size()));
    for (std::string_view m : members) String(m);
    Int32(libraryId);
}

void Writer::SystemClassWithMembers(int32_t id, std::string_view name,
                                    std::span<const std::string_view> members) {
    Record(RecordType::SystemClassWithMembers);
    Int32(id);
    String(name);
    Int32(static_cast<int32_t>(members.size()));
    for (std::string_view m : members) String(m);
}

// Carries no names or types: the member values that follow must match, in order and form, the
// class record that metadataId points to.
void Writer::ClassWithId(int32_t id, int32_t metadataId) {
    Record(RecordType::ClassWithId);
    Int32(id);
    Int32(metadataId);
}

void Writer::ObjectString(int32_t id, std::string_view value) {
    Record(RecordType::BinaryObjectString);
    Int32(id);
    String(value);
}

void Writer::MemberPrimitiveTyped(const Primitive& value) {
    Record(RecordType::MemberPrimitiveTyped);
    // The type byte precedes the value because an untyped member or object element gives the
    // reader no other way to know how to decode it.
    Byte(static_cast<uint8_t>(value.type));
    PrimitiveValue(value);
}

void Writer::MemberReference(int32_t id) {
    Record(RecordType::MemberReference);
    Int32(id);
}

void Writer::ObjectNull() {
    Record(RecordType::ObjectNull);
}

void Writer::ObjectNullRun(int32_t count) {
    // The short form holds its count in one byte, so 255 is the longest run it can carry. A run of
    // 256 would wrap to 0 there and needs the four-byte count.
    if (count < 256) {
        Record(RecordType::ObjectNullMultiple256);
        Byte(static_cast<uint8_t>(count));
    } else {
        ObjectNullMultiple(count);
    }
}

void Writer::ObjectNullMultiple(int32_t count) {
    Record(RecordType::ObjectNullMultiple);
    Int32(count);
}

// The length is written as given and not compared with what follows. Exactly that many elements of
// this type must come next, or the reader will take later records for elements.
void Writer::ArraySinglePrimitive(int32_t id, int32_t length, PrimitiveType type) {
    Record(RecordType::ArraySinglePrimitive);
    Int32(id);
    Int32(length);
    Byte(static_cast<uint8_t>(type));
}

void Writer::ArraySingleObject(int32_t id, int32_t length) {
    Record(RecordType::ArraySingleObject);
    Int32(id);
    Int32(length);
}

void Writer::ArraySingleString(int32_t id, int32_t length) {
    Record(RecordType::ArraySingleString);
    Int32(id);
    Int32(length);
}

void Writer::BinaryArray(int32_t id, ArrayShape shape, std::span<const int32_t> lengths,
                         std::span<const int32_t> lowerBounds, BinaryType elementType,
                         PrimitiveType primitive, std::string_view className, int32_t libraryId) {
    Record(RecordType::BinaryArray);
    Int32(id);
    Byte(static_cast<uint8_t>(shape));
    // The rank is the number of lengths given, so a 2 by 3 array passes {2, 3} and writes 2 first.
    Int32(static_cast<int32_t>(lengths.size()));
    for (int32_t length : lengths) Int32(length);
    if (shape == ArrayShape::SingleOffset || shape == ArrayShape::JaggedOffset ||
        shape == ArrayShape::RectangularOffset) {
        // One bound per dimension must be present, so missing ones are filled with 0: lengths {2,
        // 3} with bounds {1} write 1 and 0.
        for (size_t i = 0; i < lengths.size(); ++i)
            Int32(i < lowerBounds.size() ? lowerBounds[i] : 0);
    }
    Byte(static_cast<uint8_t>(elementType));
    TypeInfo(elementType, primitive, className, libraryId);
}

void Writer::MessageEnd() {
    Record(RecordType::MessageEnd);
}

}  // namespace gb::nrbf
