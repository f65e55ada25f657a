#pragma once
// Reads an MS-NRBF stream (what .NET's and Mono's BinaryFormatter write) into a Graph.

#include <cstdint>
#include <span>

#include "state/nrbf/Graph.h"
#include "state/nrbf/Types.h"

namespace gb::nrbf {

class Reader {
public:
    /// Objects nested inside one another deeper than this are refused.
    static constexpr int kMaxDepth = 64;

    /// Reads the serialization header and then records in any order up to MessageEnd; bytes
    /// after MessageEnd are ignored. Library names and object ids are taken as given, never
    /// assumed. Every allocation is bounded by what the remaining bytes can hold, so memory
    /// stays proportional to the stream's size. A malformed stream, a dangling reference or a
    /// root id naming no object is an Error with the byte offset of the fault.
    static Result<Graph> Read(std::span<const uint8_t> bytes, int maxDepth = kMaxDepth);
};

}  // namespace gb::nrbf
