/*
 * Builds binary streams with Writer, reads them back with Reader::Read and checks the resulting
 * graph or the reported error. Objects are found by the ids the test gave them when writing, and
 * the id passed to Header names the root. The order of Writer calls is the order of the records in
 * the stream, so values must follow the class or array record they belong to. The tests of bad
 * streams also pin the byte offset of the fault, which ties them to the exact size of each record.
 */
#include "state/nrbf/Reader.h"

#include <gtest/gtest.h>

#include <bit>
#include <functional>

#include "state/nrbf/Writer.h"

namespace gb::nrbf {
namespace {

// The bits are the value's own bytes, zero-extended to 64: Int32 -2 is 0xfffffffe, not
// 0xfffffffffffffffe. Many values have their top bit set so that a stray sign extension shows up.
// Decimal alone is carried as text.
const Primitive kPrimitives[] = {
    {PrimitiveType::Boolean, 1, {}},
    {PrimitiveType::Byte, 0xfe, {}},
    {PrimitiveType::Char, 'A', {}},
    {PrimitiveType::Char, 0xe9, {}},    // two UTF-8 bytes
    {PrimitiveType::Char, 0x20ac, {}},  // three
    {PrimitiveType::Decimal, 0, "-12.50"},
    {PrimitiveType::Double, std::bit_cast<uint64_t>(-0.1), {}},
    {PrimitiveType::Int16, 0x8001, {}},
    {PrimitiveType::Int32, 0xfffffffe, {}},
    {PrimitiveType::Int64, 0x8000000000000001, {}},
    {PrimitiveType::SByte, 0x80, {}},
    {PrimitiveType::Single, std::bit_cast<uint32_t>(1.5f), {}},
    {PrimitiveType::TimeSpan, 0xffffffffffffff00, {}},
    {PrimitiveType::DateTime, 0xc8dcfba708789c00, {}},
    {PrimitiveType::UInt16, 0xffff, {}},
    {PrimitiveType::UInt32, 0xffffffff, {}},
    {PrimitiveType::UInt64, 0xffffffffffffffff, {}},
};

void ExpectSame(const Primitive& got, const Primitive& want) {
    EXPECT_EQ(got.type, want.type);
    EXPECT_EQ(got.bits, want.bits) << PrimitiveName(want.type);
    EXPECT_EQ(got.text, want.text);
}

// ASSERT macros need a void function, so a missing id is recorded with EXPECT and a static empty
// entry is returned to keep the reference valid. Otherwise the reference points into the graph,
// which must outlive it.
const ObjectEntry& Entry(const Graph& g, int32_t id) {
    const ObjectEntry* e = g.Find(id);
    EXPECT_NE(e, nullptr) << id;
    static const ObjectEntry kNone;
    return e ? *e : kNone;
}

template <class T>
const T& As(const Graph& g, int32_t id) {
    static const T kNone{};
    // get_if gives null when the object is of another kind, which fails the check below instead of
    // throwing.
    const T* object = std::get_if<T>(&Entry(g, id).object);
    EXPECT_NE(object, nullptr) << id;
    return object ? *object : kNone;
}

// Every primitive type but String (which is written as a string object), as an inline member,
// as a MemberPrimitiveTyped array element and as a primitive array element.
TEST(NrbfReader, ReadsEveryPrimitiveEveryWay) {
    std::vector<MemberSpec> members;
    std::vector<std::string> names;
    // All names are in place before the first MemberSpec takes one, because a growing vector moves
    // its strings and would leave a view of them dangling.
    for (size_t i = 0; i < std::size(kPrimitives); ++i) names.push_back("m" + std::to_string(i));
    for (size_t i = 0; i < std::size(kPrimitives); ++i) {
        members.push_back({names[i], BinaryType::Primitive, kPrimitives[i].type});
    }
    Writer w;
    w.Header(1);
    w.SystemClassWithMembersAndTypes(1, "System.Everything", members);
    // Member values carry no type of their own; they must come in the order of the member list
    // above, which holds the types.
    for (const Primitive& p : kPrimitives) w.PrimitiveValue(p);
    w.ArraySingleObject(2, static_cast<int32_t>(std::size(kPrimitives)));
    for (const Primitive& p : kPrimitives) w.MemberPrimitiveTyped(p);
    int id = 3;
    for (const Primitive& p : kPrimitives) {
        // The 17 primitives get the ids 3 to 19, one array each with the value stored twice.
        w.ArraySinglePrimitive(id++, 2, p.type);
        w.PrimitiveValue(p);
        w.PrimitiveValue(p);
    }
    w.MessageEnd();

    auto graph = Reader::Read(w.bytes());
    ASSERT_TRUE(graph) << graph.error().Describe();
    const ClassObject* root = graph->Root();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->name(), "System.Everything");
    const auto& boxed = As<ObjectArray>(*graph, 2);
    ASSERT_EQ(boxed.items.size(), std::size(kPrimitives));
    // Starts again at 3 to walk the arrays in the order they were written.
    id = 3;
    for (size_t i = 0; i < std::size(kPrimitives); ++i) {
        const Primitive& want = kPrimitives[i];
        ASSERT_NE(root->Find(names[i]), nullptr);
        ExpectSame(root->Find(names[i])->primitive, want);
        ExpectSame(boxed.At(i).primitive, want);
        const auto& array = As<PrimitiveArray>(*graph, id++);
        EXPECT_EQ(array.count, 2u);
        if (want.type == PrimitiveType::Decimal) {
            EXPECT_EQ(array.texts, (std::vector<std::string>{want.text, want.text}));
        } else {
            // A Char takes one to three bytes in this stream but four per element in raw, so
            // elements have a fixed width once read.
            const size_t size = want.type == PrimitiveType::Char ? 4 : FixedSize(want.type);
            ASSERT_EQ(array.raw.size(), 2 * size);
            uint64_t bits = 0;
            // Rebuilds the second element, low byte first, so a wrong element width is noticed
            // too. For Int16 0x8001, raw[2] is 0x01 and raw[3] is 0x80, giving 0x01 | 0x80 << 8.
            for (size_t b = 0; b < size; ++b) bits |= uint64_t{array.raw[size + b]} << (8 * b);
            EXPECT_EQ(bits, want.bits) << PrimitiveName(want.type);
        }
    }
}

// Shared class metadata, inline objects, strings, null runs, jagged, rank-3 and offset arrays.
TEST(NrbfReader, BuildsTheObjectGraph) {
    const MemberSpec pointMembers[] = {{"x", BinaryType::Primitive, PrimitiveType::Int32},
                                       {"label", BinaryType::String}};
    const int32_t cube[] = {2, 3, 4};
    const int32_t one[] = {2}, bounds[] = {5};
    Writer w;
    w.Header(10);
    w.Library(3, "Lib");
    // The records up to the jagged array must fill exactly 600 elements: two objects, 200 and 300
    // nulls, one reference and 97 nulls. The reference therefore lands on 2 + 200 + 300 = 502.
    w.ArraySingleObject(10, 600);
    w.ClassWithMembersAndTypes(11, "Point", pointMembers, 3);  // inline, element 0
    w.Int32(7);
    w.ObjectString(12, "h\xc3\xa9llo, \xe2\x82\xac");
    w.ClassWithId(13, 11);  // element 1, sharing Point's metadata
    w.Int32(-7);
    w.MemberReference(12);
    w.ObjectNullRun(200);
    // 300 does not fit the one-byte count of the short null record, so this takes the long form.
    w.ObjectNullMultiple(300);
    w.MemberReference(20);  // element 502, defined later
    w.ObjectNullRun(97);
    w.BinaryArray(20, ArrayShape::Jagged, one, {}, BinaryType::PrimitiveArray,
                  PrimitiveType::Int16);
    w.ArraySinglePrimitive(21, 1, PrimitiveType::Int16);
    w.PrimitiveValue({PrimitiveType::Int16, 0x1234, {}});
    w.ObjectNull();
    w.BinaryArray(30, ArrayShape::Rectangular, cube, {}, BinaryType::Primitive,
                  PrimitiveType::Byte);
    // 2 * 3 * 4 = 24 elements, written as one flat run.
    for (uint8_t i = 0; i < 24; ++i) w.Byte(i);
    // Two elements with lower bound 5. The bound is only kept in lowerBounds: At counts from 0, so
    // the last element is At(1).
    w.BinaryArray(31, ArrayShape::SingleOffset, one, bounds, BinaryType::String);
    w.ArraySingleString(32, 0);  // an element of another type is the caller's concern
    w.ObjectString(33, "last");
    w.MessageEnd();

    auto graph = Reader::Read(w.bytes());
    ASSERT_TRUE(graph) << graph.error().Describe();
    EXPECT_EQ(graph->libraries.at(3), "Lib");
    const auto& root = As<ObjectArray>(*graph, 10);
    EXPECT_EQ(graph->Root(), nullptr);  // an array, not a class
    EXPECT_EQ(root.count, 600u);
    // Only the elements that are not null are stored, here 0, 1 and 502, while count keeps the
    // full length. At returns a Null value for an index that has no item.
    ASSERT_EQ(root.items.size(), 3u);
    EXPECT_EQ(root.At(0).id, 11);
    EXPECT_EQ(root.At(1).id, 13);
    EXPECT_EQ(root.At(2).kind, Value::Kind::Null);
    EXPECT_EQ(root.At(502).id, 20);
    const auto& first = As<ClassObject>(*graph, 11);
    const auto& second = As<ClassObject>(*graph, 13);
    EXPECT_EQ(second.layout, first.layout);
    EXPECT_EQ(second.Find("x")->primitive.AsInt32(), -7);
    // The label was written inline in the first Point; the second one only refers to string 12.
    EXPECT_EQ(As<StringObject>(*graph, second.Find("label")->id).value, "h\xc3\xa9llo, \xe2\x82\xac");
    const auto& jagged = As<ObjectArray>(*graph, 20);
    EXPECT_EQ(jagged.At(0).id, 21);
    EXPECT_EQ(jagged.At(1).kind, Value::Kind::Null);
    const auto& bytes = As<PrimitiveArray>(*graph, 30);
    EXPECT_EQ(bytes.lengths, (std::vector<int32_t>{2, 3, 4}));
    EXPECT_EQ(bytes.raw[23], 23);
    const auto& offset = As<ObjectArray>(*graph, 31);
    EXPECT_EQ(offset.lowerBounds, (std::vector<int32_t>{5}));
    EXPECT_EQ(As<StringObject>(*graph, offset.At(1).id).value, "last");
}

// A stream of `n` nested one-element object arrays.
std::vector<uint8_t> Nested(int n) {
    Writer w;
    w.Header(1);
    // Each array is the single element of the one before it, and the null fills the innermost. An
    // array record takes 9 bytes: one for the kind, four for the id and four for the length.
    for (int i = 1; i <= n; ++i) w.ArraySingleObject(i, 1);
    w.ObjectNull();
    w.MessageEnd();
    return w.Take();
}

// Wraps the records of body in a header and an end mark. The header takes 17 bytes, so the first
// record of body starts at offset 17. Object 1 is declared as the root whether or not body writes
// it.
std::vector<uint8_t> Stream(const std::function<void(Writer&)>& body) {
    Writer w;
    w.Header(1);
    body(w);
    w.MessageEnd();
    return w.Take();
}

// Hostile and broken streams: each fails with its fault and offset, allocating no more than
// the bytes present could fill.
TEST(NrbfReader, RefusesMalformedStreams) {
    const MemberSpec intMember[] = {{"x", BinaryType::Primitive, PrimitiveType::Int32}};
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        size_t offset;
        const char* message;
    };
    std::vector<uint8_t> badVersion = Stream([](Writer&) {});
    // Byte 9 is the low byte of the major version, after the record kind and two four-byte ids.
    badVersion[9] = 2;
    // A 17-byte header, a string record with id 1, and a length in groups of seven bits, low group
    // first: four times 0x7f, then 7 << 28, which makes 2^31-1. The stream ends there, at offset
    // 27, with no text.
    std::vector<uint8_t> hugeString = {0, 1, 0, 0, 0, 0, 0, 0, 0,    1,    0,    0,    0,   0,
                                       0, 0, 0, 6, 1, 0, 0, 0, 0xff, 0xff, 0xff, 0xff, 0x07};
    std::vector<uint8_t> longLength = hugeString;
    // The fifth group now adds 0x10 << 28 = 2^32, too large for an Int32. The error points at the
    // start of the length, offset 22.
    longLength.back() = 0x10;
    std::vector<uint8_t> manyMembers =
        Stream([](Writer& w) { w.SystemClassWithMembers(1, "C", {}); });
    // The count follows the record kind (17), the id (18 to 21) and the name "C" with its length
    // byte (22 and 23).
    manyMembers[24] = manyMembers[25] = manyMembers[26] = 0xff;  // member count 2^31-1
    manyMembers[27] = 0x7f;
    // An offset names the field at fault where there is one, otherwise the start of the record. In
    // the Int64 array the length sits at 22, the element type at 26 and the data would start at
    // 27; 2147483647 * 8 gives the 17179869176 bytes.
    const Case cases[] = {
        {"empty", {}, 0, "does not start with a serialization header"},
        {"format 2.0", badVersion, 9, "unsupported format version 2.0"},
        {"a string longer than the stream", hugeString, 27, "end of stream reading a string"},
        {"a length of more than 32 bits", longLength, 22, "is not an Int32"},
        {"2^31-1 Int64s",
         Stream([](Writer& w) { w.ArraySinglePrimitive(1, 0x7fffffff, PrimitiveType::Int64); }), 27,
         "17179869176 bytes needed"},
        {"a negative array length",
         Stream([](Writer& w) { w.ArraySinglePrimitive(1, -1, PrimitiveType::Int64); }), 22,
         "negative array length"},
        {"2^31-1 members", manyMembers, 24, "member count 2147483647 exceeds the bytes left"},
        {"2^32 elements", Stream([](Writer& w) {
             // The product is 2^32, which would wrap to 0 in 32 bits and pass for an empty array.
             const int32_t lengths[] = {65536, 65536};
             w.BinaryArray(1, ArrayShape::Rectangular, lengths, {}, BinaryType::Primitive,
                           PrimitiveType::Byte);
         }),
         23, "more than 2^31 elements"},
        {"rank 33", Stream([](Writer& w) {
             // All lengths are 1, so the array has a single element and only the rank can be
             // refused.
             w.BinaryArray(1, ArrayShape::Rectangular, std::vector<int32_t>(33, 1), {},
                           BinaryType::Primitive, PrimitiveType::Byte);
         }),
         23, "rank 33"},
        {"a null run past the end", Stream([](Writer& w) {
             // One element is filled by the single null, leaving room for two, so a run of 3 does
             // not fit.
             w.ArraySingleObject(1, 3);
             w.ObjectNull();
             w.ObjectNullRun(3);
         }),
         27, "a run of 3 nulls overflows an array of 3 at element 1"},
        {"too deep", Nested(65), 17 + 64 * 9, "nested more than 64 deep"},
        {"a duplicate id", Stream([](Writer& w) {
             // The first string takes 7 bytes, so the second record, which repeats the id, starts
             // at 17 + 7 = 24.
             w.ObjectString(1, "a");
             w.ObjectString(1, "b");
         }),
         24, "object id 1 appears twice"},
        {"unknown metadata", Stream([](Writer& w) { w.ClassWithId(1, 5); }), 22, "metadata 5"},
        {"an unknown record", Stream([](Writer& w) { w.Byte(0x30); }), 17, "unknown record"},
        {"a remoting call", Stream([](Writer& w) { w.Byte(21); }), 17, "MethodCall"},
        {"a reference between objects", Stream([](Writer& w) { w.MemberReference(1); }), 17,
         "unexpected MemberReference between objects"},
        {"a null run as a member", Stream([](Writer& w) {
             w.SystemClassWithMembers(1, "C", std::vector<std::string_view>{"m"});
             w.ObjectNullRun(1);
         }),
         30, "ObjectNullMultiple256 outside an array"},
        {"a member of primitive type Null", Stream([](Writer& w) {
             const MemberSpec m[] = {{"m", BinaryType::Primitive, PrimitiveType::Null}};
             w.SystemClassWithMembersAndTypes(1, "C", m);
         }),
         31, "Null is not allowed"},
        {"malformed UTF-8", Stream([](Writer& w) {
             w.ArraySinglePrimitive(1, 1, PrimitiveType::Char);
             w.Byte(0xff);
         }),
         27, "malformed UTF-8"},
        {"a dangling reference", Stream([](Writer& w) {
             // A reference may point forward, so a missing target is certain only after the last
             // record; the error still gives the offset of the reference, 26.
             w.ArraySingleObject(1, 1);
             w.MemberReference(2);
         }),
         26, "reference to object 2"},
        {"no root", Stream([&](Writer& w) {
             // The class is well formed but has id 2. The offset is that of the root id in the
             // header, which follows the first byte.
             w.ClassWithMembersAndTypes(2, "C", intMember, 0);
             w.Int32(0);
         }),
         1, "the root object 1 is not in the stream"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto graph = Reader::Read(c.bytes);
        // Must hold before error() is used below, since a result that succeeded has no error to
        // read.
        ASSERT_FALSE(graph);
        EXPECT_EQ(graph.error().offset, c.offset) << graph.error().Describe();
        EXPECT_NE(graph.error().message.find(c.message), std::string::npos)
            << graph.error().Describe();
    }
}

// Limits that only refuse what is malformed: 64 levels nest, a 2^31-1 element array of nulls
// costs nothing, and trailing bytes after MessageEnd are ignored.
TEST(NrbfReader, AcceptsLargeButHonestStreams) {
    // The deepest nesting accepted; the case with 65 above is refused at its last array.
    EXPECT_TRUE(Reader::Read(Nested(64)));
    auto nulls = Stream([](Writer& w) {
        w.ArraySingleObject(1, 0x7fffffff);
        // One short record fills the whole array, so the element count may far exceed the bytes in
        // the stream. That is why a length of object elements cannot be refused up front the way
        // the Int64 array is.
        w.ObjectNullMultiple(0x7fffffff);
    });
    nulls.push_back(0x99);
    auto graph = Reader::Read(nulls);
    ASSERT_TRUE(graph) << graph.error().Describe();
    EXPECT_EQ(As<ObjectArray>(*graph, 1).count, 0x7fffffffu);
    // With an item for each null, this array would need gigabytes of memory.
    EXPECT_TRUE(As<ObjectArray>(*graph, 1).items.empty());
}

}  // namespace
}  // namespace gb::nrbf
