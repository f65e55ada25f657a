/*
 * Gives typed access by name to the members of one class object in a parsed stream. Each Get looks
 * the member up, checks its kind and type, and for arrays the dimensions, and only then writes to
 * the caller's field. The first mismatch is stored as the error with its stream offset; from then
 * on Member returns null, so the remaining calls do nothing. Callers can thus run a whole list of
 * Gets and check the error once at the end.
 */
#include "state/nrbf/ClassView.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string>

#include "platform/core/BitCast.h"

namespace gb::nrbf {
namespace {

// Joins the lengths for messages: {200, 20} gives "200x20".
std::string Dimensions(std::span<const int32_t> lengths) {
    std::string text;
    for (int32_t length : lengths) {
        if (!text.empty()) text += "x";
        text += std::to_string(length);
    }
    return text;
}

// Elements are 4 bytes, little-endian, as the stream holds them.
template <class T>
void CopyElements(const PrimitiveArray& array, size_t first, std::span<T> out) {
    // `first` counts elements, not bytes: row 2 of a grid 20 wide starts at element 40, byte 160.
    // The caller must have matched the type and dimensions already, since nothing is checked here.
    const uint8_t* from = array.raw.data() + first * sizeof(T);
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(out.data(), from, out.size_bytes());
    } else {
        for (size_t i = 0; i < out.size(); ++i) {
            uint32_t bits = 0;
            // Puts the lowest byte first whatever the host's order: 2C 01 00 00 becomes 0x012C, or
            // 300.
            for (size_t b = 0; b < 4; ++b) bits |= uint32_t{from[i * 4 + b]} << (8 * b);
            out[i] = BitCast<T>(bits);
        }
    }
}

}  // namespace

void ClassView::Fault(size_t offset, std::string message) {
    // Later faults are dropped, so the error names the first member that failed, as in
    // "PlayerData.coins is missing".
    if (!error_) error_ = Error{offset, object_.name() + "." + std::move(message)};
}

const Value* ClassView::Member(std::string_view name) {
    if (error_) return nullptr;
    const Value* value = object_.Find(name);
    // A missing member has no offset of its own, so the one given for the class object is
    // reported.
    if (!value) Fault(offset_, std::string(name) + " is missing");
    return value;
}

const Primitive* ClassView::FindPrimitive(std::string_view name, PrimitiveType type) {
    const Value* value = Member(name);
    if (!value) return nullptr;
    // The kind is tested first, as the primitive type only counts for a primitive value. There is
    // no conversion: an Int32 where a Single is wanted is a fault.
    if (value->kind != Value::Kind::Primitive || value->primitive.type != type) {
        const std::string_view found = value->kind == Value::Kind::Null ? "null"
                                       : value->kind == Value::Kind::Reference
                                           ? "an object"
                                           : PrimitiveName(value->primitive.type);
        Fault(value->offset, std::string(name) + " is " + std::string(found) + ", not " +
                                 std::string(PrimitiveName(type)));
        return nullptr;
    }
    return &value->primitive;
}

const PrimitiveArray* ClassView::Array(std::string_view name, PrimitiveType type,
                                       std::span<const int32_t> lengths) {
    const Value* value = Member(name);
    if (!value) return nullptr;
    auto expected = [&] {
        return std::string(PrimitiveName(type)) + " array of " + Dimensions(lengths);
    };
    // A null, a plain value and a reference to an unknown id all end up without an entry and share
    // the fault below.
    const ObjectEntry* entry =
        value->kind == Value::Kind::Reference ? graph_.Find(value->id) : nullptr;
    const auto* array = entry ? std::get_if<PrimitiveArray>(&entry->object) : nullptr;
    if (!array) {
        Fault(value->offset,
              std::string(name) + " is not a primitive array; expected a " + expected());
        return nullptr;
    }
    // An array without lower bounds passes, as does one whose bounds are all 0.
    bool zeroBased = true;
    for (int32_t bound : array->lowerBounds) zeroBased = zeroBased && bound == 0;
    // The four-iterator form of equal also compares the number of dimensions, so a flat array of
    // 4000 does not pass for 200x20.
    if (array->type != type || !zeroBased ||
        !std::equal(lengths.begin(), lengths.end(), array->lengths.begin(), array->lengths.end())) {
        Fault(entry->offset, std::string(name) + " is a " +
                                 std::string(PrimitiveName(array->type)) + " array of " +
                                 Dimensions(array->lengths) + (zeroBased ? "" : " (offset)") +
                                 "; expected a " + expected());
        return nullptr;
    }
    return array;
}

void ClassView::Get(std::string_view name, int32_t* out) {
    if (const Primitive* p = FindPrimitive(name, PrimitiveType::Int32)) *out = p->AsInt32();
}

void ClassView::Get(std::string_view name, float* out) {
    if (const Primitive* p = FindPrimitive(name, PrimitiveType::Single)) *out = p->AsSingle();
}

void ClassView::Get(std::string_view name, bool* out) {
    if (const Primitive* p = FindPrimitive(name, PrimitiveType::Boolean)) *out = p->AsBoolean();
}

void ClassView::Get(std::string_view name, DateTime* out) {
    const Primitive* p = FindPrimitive(name, PrimitiveType::DateTime);
    if (!p) return;
    // The bits carry both ticks and kind. Only the ticks are tested, and the copy below keeps
    // both.
    const DateTime time{p->bits};
    // BinaryFormatter refuses such a value when reading, so a stream holding one is damaged.
    if (time.ticks() > DateTime::kMaxTicks) {
        Fault(
            object_.Find(name)->offset,
            std::string(name) + " is " + std::to_string(time.ticks()) + " ticks, past 9999-12-31");
        return;
    }
    *out = time;
}

void ClassView::Get(std::string_view name, std::span<bool> out) {
    // The size of the caller's span is the length demanded: 20 for instPanelsActive, 200 for
    // AreaUnlocked. A shorter or longer array is a fault, not a partial copy.
    const int32_t length = static_cast<int32_t>(out.size());
    if (const PrimitiveArray* a = Array(name, PrimitiveType::Boolean, {&length, 1})) {
        // Any non-zero byte counts as true.
        for (size_t i = 0; i < out.size(); ++i) out[i] = a->raw[i] != 0;
    }
}

// float and int32_t are the two element types offered, both 4 bytes wide as CopyElements requires.
void ClassView::Copy(const PrimitiveArray& array, size_t first, std::span<float> out) {
    CopyElements(array, first, out);
}

void ClassView::Copy(const PrimitiveArray& array, size_t first, std::span<int32_t> out) {
    CopyElements(array, first, out);
}

}  // namespace gb::nrbf
