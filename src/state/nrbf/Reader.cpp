/*
 * Turns a serialized .NET object stream (MS-NRBF) into a Graph, or into one Error with the offset
 * of the first fault. Parser walks the bytes once from front to back: the header, then records
 * until MessageEnd. ReadObject and ReadElement call each other for objects written inside other
 * objects, and each object enters the graph under its id once its contents are read. The reads
 * share one position, which moves only after a bounds check. References are resolved last, since a
 * record may point to an object that comes later.
 */
#include "state/nrbf/Reader.h"

#include <limits>
#include <memory>
#include <string>
#include <unordered_map>

namespace gb::nrbf {
namespace {

// Thrown only inside Parser and turned into an Error by Reader::Read: the recursive descent
// stays readable without a status check after every field.
struct Fault {
    size_t offset;
    std::string message;
};

constexpr int32_t kMaxRank = 32;

// Messages are built only when a read fails, so describing each read costs nothing otherwise.
template <class... Parts>
std::string Cat(const Parts&... parts) {
    std::string text;
    (text.append(std::string_view(parts)), ...);
    return text;
}

// Keep this list in step with the cases of ReadObject: a type listed only here would end in the
// default fault there, and one missing here is refused before it gets that far.
bool DefinesObject(RecordType type) {
    switch (type) {
        case RecordType::ClassWithId:
        case RecordType::SystemClassWithMembers:
        case RecordType::ClassWithMembers:
        case RecordType::SystemClassWithMembersAndTypes:
        case RecordType::ClassWithMembersAndTypes:
        case RecordType::BinaryObjectString:
        case RecordType::BinaryArray:
        case RecordType::ArraySinglePrimitive:
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString:
            return true;
        default:
            return false;
    }
}

// A value read in an array may stand for a run of nulls instead.
struct Element {
    Value value;
    // Zero means `value` is one element; otherwise the run covers this many elements and `value`
    // holds only the offset.
    size_t nulls = 0;
};

// Good for one Run, which moves the graph out and leaves the position at the end.
class Parser {
public:
    Parser(std::span<const uint8_t> bytes, int maxDepth) : bytes_(bytes), maxDepth_(maxDepth) {}

    Graph Run() {
        ReadHeader();
        for (;;) {
            const size_t start = pos_;
            const uint8_t type = U8("the next record (the stream ends before MessageEnd)");
            const auto record = static_cast<RecordType>(type);
            if (record == RecordType::MessageEnd) break;
            if (record == RecordType::BinaryLibrary) {
                ReadLibrary(start);
            } else if (DefinesObject(record)) {
                // Depth counts from 1, so with a limit of 2 a top-level object may hold an inline
                // one, but that one may not hold a third.
                ReadObject(record, start, 1);
            } else {
                Fail(start, Cat("unexpected ", RecordName(type), " between objects"));
            }
        }
        CheckReferences();
        return std::move(graph_);
    }

private:
    [[noreturn]] void Fail(size_t offset, std::string message) {
        throw Fault{offset, std::move(message)};
    }

    size_t Remaining() const { return bytes_.size() - pos_; }

    // Comparing with the bytes left, and not pos_ + n with the size, avoids a sum that could
    // overflow for a huge n.
    void Need(size_t n, std::string_view what) {
        if (n > Remaining()) {
            Fail(pos_, Cat("unexpected end of stream reading ", what, " (", std::to_string(n),
                           " bytes needed, ", std::to_string(Remaining()), " left)"));
        }
    }

    // Reads n little-endian bytes, zero-extended: 2C 01 00 00 gives 0x2C | 0x01 << 8 = 300. n must
    // be at most 8, or the shift would exceed the width of the value.
    uint64_t Fixed(size_t n, std::string_view what) {
        Need(n, what);
        uint64_t value = 0;
        for (size_t i = 0; i < n; ++i) value |= uint64_t{bytes_[pos_ + i]} << (8 * i);
        pos_ += n;
        return value;
    }

    uint8_t U8(std::string_view what) { return static_cast<uint8_t>(Fixed(1, what)); }
    int32_t I32(std::string_view what) {
        return static_cast<int32_t>(static_cast<uint32_t>(Fixed(4, what)));
    }

    // A length or count: an Int32 that must not be negative.
    size_t Count(std::string_view what) {
        // Taken before the read so that a fault points at the number itself and not at the byte
        // after it.
        const size_t start = pos_;
        const int32_t n = I32(what);
        if (n < 0) Fail(start, Cat("negative ", what, " ", std::to_string(n)));
        return static_cast<size_t>(n);
    }

    // LengthPrefixedString: a 7-bit-encoded byte length of at most five bytes, then UTF-8.
    std::string String(std::string_view what) {
        const size_t start = pos_;
        uint32_t length = 0;
        // Seven bits per byte, lowest group first: 80 01 gives 0 | 1 << 7 = 128.
        for (int i = 0;; ++i) {
            const uint8_t b = U8(what);
            // Four bytes carry 28 bits, so the fifth may add only three to stay within 31. The
            // test also refuses a set continuation bit there, which ends the loop at five bytes.
            if (i == 4 && b > 0x07) Fail(start, Cat("the length of ", what, " is not an Int32"));
            length |= uint32_t{b & 0x7fu} << (7 * i);
            if (!(b & 0x80)) break;
        }
        if (length > std::numeric_limits<int32_t>::max()) {
            Fail(start, Cat("negative length of ", what));
        }
        // Checked before the string is built, so a huge length in a short stream allocates
        // nothing.
        Need(length, what);
        std::string text(reinterpret_cast<const char*>(bytes_.data() + pos_), length);
        pos_ += length;
        return text;
    }

    // One UTF-8 encoded Char; the code point must fit one UTF-16 unit, as a .NET Char does.
    uint32_t Char() {
        const size_t start = pos_;
        const uint8_t lead = U8("a Char");
        if (lead < 0x80) return lead;
        // The lead byte tells how many bytes follow. 80 to BF are continuation bytes, C0 and C1
        // could only start overlong forms, and F0 and above start nothing that fits 16 bits, so
        // these give -1.
        const int extra = lead >= 0xe0 && lead < 0xf0 ? 2 : lead >= 0xc2 && lead < 0xe0 ? 1 : -1;
        if (extra < 0) Fail(start, "malformed UTF-8 in a Char");
        // Keeps the payload bits of the lead byte; each later byte adds six. E2 82 AC gives 0x2,
        // then 0x82, then 0x20AC.
        uint32_t code = lead & (extra == 1 ? 0x1fu : 0x0fu);
        for (int i = 0; i < extra; ++i) {
            const uint8_t next = U8("a Char");
            if ((next & 0xc0) != 0x80) Fail(start, "malformed UTF-8 in a Char");
            code = (code << 6) | (next & 0x3fu);
        }
        // Three bytes for a code below 0x800 are an overlong form; E0 80 80 would otherwise read
        // as 0.
        if (extra == 2 && code < 0x800) Fail(start, "malformed UTF-8 in a Char");
        return code;
    }

    // Validates the byte before it is used as a PrimitiveType, so the code that reads values by
    // type need not handle unknown types or Null.
    PrimitiveType PrimitiveTypeByte(std::string_view what, bool allowString) {
        const size_t start = pos_;
        const uint8_t value = U8(what);
        if (!IsPrimitiveType(value)) Fail(start, "unknown primitive type " + std::to_string(value));
        const auto type = static_cast<PrimitiveType>(value);
        if (type == PrimitiveType::Null || (type == PrimitiveType::String && !allowString)) {
            Fail(start, Cat(PrimitiveName(type), " is not allowed as ", what));
        }
        return type;
    }

    Primitive ReadPrimitive(PrimitiveType type) {
        Primitive p;
        p.type = type;
        if (const size_t size = FixedSize(type)) {
            p.bits = Fixed(size, "a primitive value");
        } else if (type == PrimitiveType::Char) {
            p.bits = Char();
        } else {
            p.text = String("a string or decimal value");
        }
        return p;
    }

    void ReadHeader() {
        if (bytes_.empty() || bytes_[0] != 0) {
            Fail(0, "not an MS-NRBF stream: it does not start with a serialization header");
        }
        // Steps past the type byte, which puts the root id at offset 1; CheckReferences reports a
        // missing root there.
        pos_ = 1;
        graph_.rootId = I32("the header's root id");
        I32("the header's header id");
        const size_t versionAt = pos_;
        const int32_t major = I32("the format version");
        const int32_t minor = I32("the format version");
        if (major != 1 || minor != 0) {
            Fail(versionAt, "unsupported format version " + std::to_string(major) + "." +
                                std::to_string(minor));
        }
    }

    void ReadLibrary(size_t start) {
        const int32_t id = I32("a BinaryLibrary id");
        std::string name = String("a library name");
        if (!graph_.libraries.emplace(id, std::move(name)).second) {
            Fail(start, "library id " + std::to_string(id) + " appears twice");
        }
    }

    // Called after the object's contents are read, so nested objects enter the graph before the
    // one that holds them, and a repeated id is noticed only then.
    void Add(int32_t id, Object object, size_t start) {
        if (!graph_.objects.emplace(id, ObjectEntry{std::move(object), start}).second) {
            Fail(start, "object id " + std::to_string(id) + " appears twice");
        }
    }

    // Reads one record that defines an object, stores the object and returns its id.
    int32_t ReadObject(RecordType type, size_t start, int depth) {
        // Each inline object passes through here one level deeper, so this test is what bounds the
        // recursion and the stack it uses.
        if (depth > maxDepth_) {
            Fail(start, "objects nested more than " + std::to_string(maxDepth_) + " deep");
        }
        const std::string_view what = RecordName(static_cast<uint8_t>(type));
        switch (type) {
            case RecordType::ClassWithId: {
                const int32_t id = I32("a ClassWithId object id");
                const size_t metaAt = pos_;
                const int32_t metadataId = I32("a ClassWithId metadata id");
                // Only records that spell out a class enter layouts_, so the metadata id must be
                // the object id of such a record, not of another ClassWithId.
                auto it = layouts_.find(metadataId);
                if (it == layouts_.end()) {
                    Fail(metaAt, "ClassWithId refers to class metadata " +
                                     std::to_string(metadataId) + " that precedes no object");
                }
                // Passing the shared_ptr by value keeps the layout alive while nested records add
                // or replace entries of layouts_.
                ReadClassValues(id, it->second, start, depth);
                return id;
            }
            case RecordType::SystemClassWithMembers:
            case RecordType::ClassWithMembers:
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes: {
                auto layout = std::make_shared<ClassLayout>();
                layout->system = type == RecordType::SystemClassWithMembers ||
                                 type == RecordType::SystemClassWithMembersAndTypes;
                layout->typed = type == RecordType::SystemClassWithMembersAndTypes ||
                                type == RecordType::ClassWithMembersAndTypes;
                const int32_t id = ReadClassInfo(*layout, what);
                // The order of these reads is that of the stream: names, then types if the record
                // has them, then the library id for classes that are not system classes.
                if (layout->typed) ReadMemberTypes(*layout);
                if (!layout->system) layout->libraryId = I32("a class's library id");
                // Registered before the values are read, because a member may hold an inline
                // ClassWithId of this same class, as the next node of a linked list does.
                layouts_[id] = layout;
                ReadClassValues(id, std::move(layout), start, depth);
                return id;
            }
            case RecordType::BinaryObjectString: {
                const int32_t id = I32("a BinaryObjectString id");
                Add(id, StringObject{String("a string value")}, start);
                return id;
            }
            case RecordType::ArraySinglePrimitive: {
                const int32_t id = I32("an array id");
                PrimitiveArray array;
                array.count = Count("array length");
                array.lengths = {static_cast<int32_t>(array.count)};
                array.type = PrimitiveTypeByte("an array element type", false);
                ReadPrimitiveElements(array);
                Add(id, std::move(array), start);
                return id;
            }
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString: {
                const int32_t id = I32("an array id");
                ObjectArray array;
                array.elementType =
                    type == RecordType::ArraySingleString ? BinaryType::String : BinaryType::Object;
                array.count = Count("array length");
                array.lengths = {static_cast<int32_t>(array.count)};
                ReadObjectElements(array, depth);
                Add(id, std::move(array), start);
                return id;
            }
            case RecordType::BinaryArray:
                return ReadBinaryArray(start, depth);
            default:
                Fail(start, Cat("unexpected ", what));
        }
    }

    int32_t ReadClassInfo(ClassLayout& layout, std::string_view what) {
        const int32_t id = I32(what);
        layout.name = String("a class name");
        const size_t countAt = pos_;
        const size_t count = Count("member count");
        // Every member name takes at least one byte, which bounds the allocation.
        if (count > Remaining()) {
            Fail(countAt, "member count " + std::to_string(count) + " exceeds the bytes left");
        }
        layout.members.resize(count);
        for (MemberInfo& m : layout.members) m.name = String("a member name");
        return id;
    }

    void ReadMemberTypes(ClassLayout& layout) {
        // Two passes, because the stream holds the type bytes of all members first and then the
        // details of those that have any, in the same order. For a Primitive, an Object and a
        // Class member that is three type bytes, one primitive type byte, then a class name and
        // library id.
        for (MemberInfo& m : layout.members) {
            const size_t at = pos_;
            const uint8_t type = U8("the member types");
            if (type > static_cast<uint8_t>(BinaryType::PrimitiveArray)) {
                Fail(at, "unknown member type " + std::to_string(type) + " for " + m.name);
            }
            m.type = static_cast<BinaryType>(type);
        }
        for (MemberInfo& m : layout.members)
            ReadTypeInfo(m.type, &m.primitive, &m.className, &m.libraryId);
    }

    void ReadTypeInfo(BinaryType type, PrimitiveType* primitive, std::string* className,
                      int32_t* libraryId) {
        switch (type) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                *primitive = PrimitiveTypeByte("a member's primitive type", false);
                break;
            case BinaryType::SystemClass:
                *className = String("a system class name");
                break;
            case BinaryType::Class:
                *className = String("a class name");
                *libraryId = I32("a class's library id");
                break;
            default:
                break;
        }
    }

    // Reads one value per member, in layout order; ClassObject::Find relies on the two lists
    // running in parallel.
    void ReadClassValues(int32_t id, std::shared_ptr<const ClassLayout> layout, size_t start,
                         int depth) {
        // Each member value takes at least one byte.
        if (layout->members.size() > Remaining()) {
            Fail(pos_, "the stream ends inside the members of " + layout->name);
        }
        ClassObject object;
        object.values.reserve(layout->members.size());
        for (const MemberInfo& m : layout->members) {
            // A value is written bare only when the layout gives its primitive type. With an
            // untyped layout, or for another member type, it is a record that starts with its own
            // type byte.
            if (layout->typed && m.type == BinaryType::Primitive) {
                Value v;
                v.offset = pos_;
                v.kind = Value::Kind::Primitive;
                v.primitive = ReadPrimitive(m.primitive);
                object.values.push_back(std::move(v));
            } else {
                // With inArray false a run of nulls is a fault, so the element is a single value
                // and dropping `nulls` loses nothing.
                object.values.push_back(ReadElement(depth, false).value);
            }
        }
        object.layout = std::move(layout);
        Add(id, std::move(object), start);
    }

    // A member or element value written as a record of its own.
    Element ReadElement(int depth, bool inArray) {
        for (;;) {
            const size_t start = pos_;
            const uint8_t type = U8("a value record");
            const auto record = static_cast<RecordType>(type);
            Element e;
            e.value.offset = start;
            switch (record) {
                case RecordType::BinaryLibrary:
                    // A library record may come ahead of the value that needs it; it is stored,
                    // and the loop goes on to the value itself.
                    ReadLibrary(start);
                    continue;
                case RecordType::ObjectNull:
                    return e;
                case RecordType::MemberReference:
                    e.value.kind = Value::Kind::Reference;
                    e.value.id = I32("a MemberReference id");
                    return e;
                case RecordType::MemberPrimitiveTyped:
                    e.value.kind = Value::Kind::Primitive;
                    e.value.primitive =
                        ReadPrimitive(PrimitiveTypeByte("a MemberPrimitiveTyped type", false));
                    return e;
                case RecordType::ObjectNullMultiple256:
                case RecordType::ObjectNullMultiple:
                    if (!inArray) Fail(start, Cat(RecordName(type), " outside an array"));
                    e.nulls = record == RecordType::ObjectNullMultiple256 ? U8("a null count")
                                                                          : Count("null count");
                    // Zero is how Element marks a single value, so letting it through would make
                    // ReadObjectElements take the record as one null.
                    if (e.nulls == 0) Fail(start, "a run of zero nulls");
                    return e;
                default:
                    if (!DefinesObject(record)) {
                        Fail(start, Cat("unexpected ", RecordName(type), " where a value belongs"));
                    }
                    e.value.kind = Value::Kind::Reference;
                    // The only place where the depth grows; the member and element readers pass
                    // theirs on unchanged.
                    e.value.id = ReadObject(record, start, depth + 1);
                    return e;
            }
        }
    }

    void ReadPrimitiveElements(PrimitiveArray& array) {
        const std::string_view what = "the elements of a primitive array";
        if (const size_t size = FixedSize(array.type)) {
            Need(array.count * size, what);  // count < 2^31 and size <= 8: no overflow
            array.raw.assign(bytes_.begin() + pos_, bytes_.begin() + pos_ + array.count * size);
            pos_ += array.count * size;
            return;
        }
        Need(array.count, what);  // at least one byte each
        for (size_t i = 0; i < array.count; ++i) {
            if (array.type == PrimitiveType::Char) {
                const uint32_t code = Char();
                // Lowest byte first: 0x20AC is stored as AC 20 00 00, so element i starts at byte
                // 4 * i.
                for (int b = 0; b < 4; ++b)
                    array.raw.push_back(static_cast<uint8_t>(code >> 8 * b));
            } else {
                array.texts.push_back(String(what));
            }
        }
    }

    // The count cannot be held against the bytes left, since a few bytes may stand for a long run
    // of nulls. Nothing is reserved from it, and memory grows only with the elements stored.
    void ReadObjectElements(ObjectArray& array, int depth) {
        for (size_t i = 0; i < array.count;) {
            Element e = ReadElement(depth, true);
            // i is below the count here, so the subtraction cannot wrap. With 10 elements and i at
            // 7, a run of 3 ends the array and a run of 4 is a fault.
            if (e.nulls > array.count - i) {
                Fail(e.value.offset,
                     "a run of " + std::to_string(e.nulls) + " nulls overflows an array of " +
                         std::to_string(array.count) + " at element " + std::to_string(i));
            }
            if (e.nulls) {
                i += e.nulls;
                continue;
            }
            // Items are appended with i rising, which gives the ascending order that
            // ObjectArray::At searches by.
            if (e.value.kind != Value::Kind::Null) array.items.emplace_back(i, std::move(e.value));
            ++i;
        }
    }

    int32_t ReadBinaryArray(size_t start, int depth) {
        const int32_t id = I32("a BinaryArray id");
        const size_t shapeAt = pos_;
        const uint8_t shapeByte = U8("a BinaryArray type");
        if (shapeByte > static_cast<uint8_t>(ArrayShape::RectangularOffset)) {
            Fail(shapeAt, "unknown BinaryArray type " + std::to_string(shapeByte));
        }
        const auto shape = static_cast<ArrayShape>(shapeByte);
        const size_t rankAt = pos_;
        const int32_t rank = I32("a BinaryArray rank");
        const bool multi =
            shape == ArrayShape::Rectangular || shape == ArrayShape::RectangularOffset;
        // Only the rectangular shapes may have more than one dimension; a jagged array has rank 1,
        // its elements being arrays of their own. The upper limit also bounds the vector sized
        // from the rank below.
        if (rank < 1 || rank > kMaxRank || (!multi && rank != 1)) {
            Fail(rankAt, "BinaryArray rank " + std::to_string(rank) + " is not valid here");
        }
        std::vector<int32_t> lengths(static_cast<size_t>(rank));
        uint64_t count = 1;
        for (int32_t& length : lengths) {
            length = static_cast<int32_t>(Count("array length"));
            count *= static_cast<uint64_t>(length);
            // Tested after each factor: both are below 2^31, so the product cannot wrap before it
            // is compared. Lengths 3 and 4 give 12; 65536 and 65536 give 2^32 and fail.
            if (count > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) {
                Fail(rankAt, "BinaryArray of more than 2^31 elements");
            }
        }
        std::vector<int32_t> lowerBounds;
        if (shape == ArrayShape::SingleOffset || shape == ArrayShape::JaggedOffset ||
            shape == ArrayShape::RectangularOffset) {
            lowerBounds.resize(lengths.size());
            for (int32_t& bound : lowerBounds) bound = I32("an array lower bound");
        }
        const size_t typeAt = pos_;
        const uint8_t typeByte = U8("a BinaryArray element type");
        if (typeByte > static_cast<uint8_t>(BinaryType::PrimitiveArray)) {
            Fail(typeAt, "unknown array element type " + std::to_string(typeByte));
        }
        const auto elementType = static_cast<BinaryType>(typeByte);
        PrimitiveType primitive = PrimitiveType::Null;
        std::string className;
        int32_t libraryId = 0;
        // Must run for every element type, even where the details are not kept, because the
        // elements start right after them.
        ReadTypeInfo(elementType, &primitive, &className, &libraryId);
        if (elementType == BinaryType::Primitive) {
            // These initialisers are positional and must follow the field order of PrimitiveArray,
            // as those below follow that of ObjectArray.
            PrimitiveArray array{primitive,
                                 shape,
                                 std::move(lengths),
                                 std::move(lowerBounds),
                                 static_cast<size_t>(count),
                                 {},
                                 {}};
            ReadPrimitiveElements(array);
            Add(id, std::move(array), start);
        } else {
            ObjectArray array{elementType,
                              std::move(className),
                              shape,
                              std::move(lengths),
                              std::move(lowerBounds),
                              static_cast<size_t>(count),
                              {}};
            ReadObjectElements(array, depth);
            Add(id, std::move(array), start);
        }
        return id;
    }

    void CheckReference(const Value& v) {
        if (v.kind == Value::Kind::Reference && !graph_.Find(v.id)) {
            Fail(v.offset, "reference to object " + std::to_string(v.id) +
                               ", which is not in "
                               "the stream");
        }
    }

    // Real readers refuse a stream whose references do not all resolve; so do we.
    void CheckReferences() {
        // Only class members and object array elements can hold references, so strings and
        // primitive arrays are passed over.
        for (const auto& [id, entry] : graph_.objects) {
            if (const auto* object = std::get_if<ClassObject>(&entry.object)) {
                for (const Value& v : object->values) CheckReference(v);
            } else if (const auto* array = std::get_if<ObjectArray>(&entry.object)) {
                for (const auto& item : array->items) CheckReference(item.second);
            }
        }
        // The root need only exist here; Graph::Root gives null if it is not a class.
        if (!graph_.Find(graph_.rootId)) {
            Fail(1, "the root object " + std::to_string(graph_.rootId) + " is not in the stream");
        }
    }

    std::span<const uint8_t> bytes_;
    // Offset of the next unread byte. It must not pass bytes_.size(), or Remaining would wrap to a
    // huge number.
    size_t pos_ = 0;
    int maxDepth_;
    Graph graph_;
    // Layouts by the id of the object whose record spelled them out, shared with that object and
    // with later ones of its class.
    std::unordered_map<int32_t, std::shared_ptr<const ClassLayout>> layouts_;
};

}  // namespace

// Only a Fault becomes an Error; other exceptions, such as std::bad_alloc, reach the caller. On a
// fault the graph built so far is dropped with the Parser. The graph holds copies of its text and
// data, so `bytes` need not outlive the call.
Result<Graph> Reader::Read(std::span<const uint8_t> bytes, int maxDepth) {
    try {
        return Parser(bytes, maxDepth).Run();
    } catch (const Fault& fault) {
        return Error{fault.offset, fault.message};
    }
}

}  // namespace gb::nrbf
