#pragma once
// Typed access to the members of one class object of a Graph, by member name. Record decoders
// use it to pick the fields they know; a missing member, a member of another type or an array
// of other dimensions is a fault. The first fault is kept and later calls leave their outputs
// untouched, so a decoder reads every field and checks once at the end.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "state/nrbf/DateTime.h"
#include "state/nrbf/Graph.h"
#include "state/nrbf/Types.h"

namespace gb::nrbf {

class ClassView {
public:
    /// `offset` is where the object's record starts, reported for faults of missing members.
    ClassView(const Graph& graph, const ClassObject& object, size_t offset)
        : graph_(graph), object_(object), offset_(offset) {}

    void Get(std::string_view name, int32_t* out);
    void Get(std::string_view name, float* out);
    void Get(std::string_view name, bool* out);
    /// A DateTime up to DateTime::kMaxTicks; a later one is a fault.
    void Get(std::string_view name, DateTime* out);
    /// A one-dimensional array (zero lower bound) of exactly out.size() elements.
    void Get(std::string_view name, std::span<bool> out);
    /// A rank-2 array of R x C elements (zero lower bounds), stored row after row.
    template <class T, size_t C, size_t R>
    void Get(std::string_view name, std::array<std::array<T, C>, R>* out) {
        const int32_t lengths[] = {static_cast<int32_t>(R), static_cast<int32_t>(C)};
        if (const PrimitiveArray* a = Array(name, TypeOf(T{}), lengths)) {
            for (size_t r = 0; r < R; ++r) Copy(*a, r * C, (*out)[r]);
        }
    }

    /// The primitive array member `name` with elements of `type` and exactly these lengths
    /// (zero lower bounds), or null after recording a fault.
    const PrimitiveArray* Array(std::string_view name, PrimitiveType type,
                                std::span<const int32_t> lengths);

    /// The first fault met, if any.
    const std::optional<Error>& error() const { return error_; }

private:
    const Value* Member(std::string_view name);
    const Primitive* FindPrimitive(std::string_view name, PrimitiveType type);
    static constexpr PrimitiveType TypeOf(float) { return PrimitiveType::Single; }
    static constexpr PrimitiveType TypeOf(int32_t) { return PrimitiveType::Int32; }
    /// Copies out.size() elements starting at element `first`.
    static void Copy(const PrimitiveArray& array, size_t first, std::span<float> out);
    static void Copy(const PrimitiveArray& array, size_t first, std::span<int32_t> out);
    void Fault(size_t offset, std::string message);

    const Graph& graph_;
    const ClassObject& object_;
    size_t offset_;
    std::optional<Error> error_;
};

}  // namespace gb::nrbf
