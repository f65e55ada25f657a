/*
 * Answers questions about the numeric codes of the stream format: whether a byte is a defined
 * primitive type, how wide its values are, and what a primitive or record is called in messages.
 * The functions keep no state, and the name lookups accept undefined codes, returning a fallback
 * text instead of failing. A size of 0 marks the types that need their own encoding.
 */
#include "state/nrbf/Types.h"

#include <iterator>

namespace gb::nrbf {

bool IsPrimitiveType(uint8_t value) {
    // The range must match PrimitiveType: 1 to 18 with a gap at 4, so 0, 4 and 19 are refused.
    return value >= 1 && value <= 18 && value != 4;
}

size_t FixedSize(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Boolean:
        case PrimitiveType::Byte:
        case PrimitiveType::SByte:
            return 1;
        case PrimitiveType::Int16:
        case PrimitiveType::UInt16:
            return 2;
        case PrimitiveType::Int32:
        case PrimitiveType::UInt32:
        case PrimitiveType::Single:
            return 4;
        case PrimitiveType::Double:
        case PrimitiveType::Int64:
        case PrimitiveType::UInt64:
        case PrimitiveType::TimeSpan:
        case PrimitiveType::DateTime:
            return 8;
        // Zero doubles as a signal: Writer::PrimitiveValue takes its fixed-width path only for a
        // nonzero size, so a type whose length varies must end up here.
        default:
            return 0;
    }
}

std::string_view PrimitiveName(PrimitiveType type) {
    static const char* const kNames[] = {nullptr,   "Boolean", "Byte",     "Char",     nullptr,
                                         "Decimal", "Double",  "Int16",    "Int32",    "Int64",
                                         "SByte",   "Single",  "TimeSpan", "DateTime", "UInt16",
                                         "UInt32",  "UInt64",  "Null",     "String"};
    const auto index = static_cast<size_t>(type);
    // The table is indexed by the enum's value, with nullptr holding the places of 0 and 4. Both
    // the bound and the null test are needed before a string_view is built from the entry.
    if (index < std::size(kNames) && kNames[index]) return kNames[index];
    return "unknown type";
}

std::string_view RecordName(uint8_t type) {
    static const char* const kNames[] = {"SerializationHeader",
                                         "ClassWithId",
                                         "SystemClassWithMembers",
                                         "ClassWithMembers",
                                         "SystemClassWithMembersAndTypes",
                                         "ClassWithMembersAndTypes",
                                         "BinaryObjectString",
                                         "BinaryArray",
                                         "MemberPrimitiveTyped",
                                         "MemberReference",
                                         "ObjectNull",
                                         "MessageEnd",
                                         "BinaryLibrary",
                                         "ObjectNullMultiple256",
                                         "ObjectNullMultiple",
                                         "ArraySinglePrimitive",
                                         "ArraySingleObject",
                                         "ArraySingleString"};
    // The table covers 0 to 17 without gaps. The codes 21 and 22 lie beyond it and are matched one
    // by one, so 18 to 20 get the fallback.
    if (type < std::size(kNames)) return kNames[type];
    if (type == 21) return "MethodCall";
    if (type == 22) return "MethodReturn";
    return "unknown record";
}

std::string Error::Describe() const {
    return "byte " + std::to_string(offset) + ": " + message;
}

}  // namespace gb::nrbf
