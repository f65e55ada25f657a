// Fuzzes the MS-NRBF reader and both save-record decoders. Beyond "no crash, no sanitizer
// report, no huge allocation" it checks that errors point inside the input and that a record
// that decodes re-encodes to a stream that decodes to the same bytes again.

#include <cstdint>
#include <cstdlib>
#include <span>
#include <variant>

#include "state/SaveCodec.h"
#include "state/nrbf/Reader.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

template <class Result>
void CheckError(const Result& result, size_t size) {
    if (!result) Check(result.error().offset <= size && !result.error().message.empty());
}

template <class Record>
void CheckRoundTrip(const Record& record, std::vector<uint8_t> (*encode)(const Record&),
                    gb::nrbf::Result<Record> (*decode)(std::span<const uint8_t>)) {
    const auto bytes = encode(record);
    const auto again = decode(bytes);
    Check(again.ok() && encode(*again) == bytes);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> bytes(data, size);

    const auto graph = gb::nrbf::Reader::Read(bytes);
    CheckError(graph, size);
    if (graph) {
        // Walk every reference the reader accepted: each must resolve.
        for (const auto& [id, entry] : graph->objects) {
            if (const auto* object = std::get_if<gb::nrbf::ClassObject>(&entry.object)) {
                Check(object->values.size() == object->layout->members.size());
                for (const auto& v : object->values) {
                    if (v.kind == gb::nrbf::Value::Kind::Reference) Check(graph->Find(v.id));
                }
            }
        }
    }

    const auto player = gb::DecodePlayerData(bytes);
    CheckError(player, size);
    if (player) CheckRoundTrip(*player, gb::EncodePlayerData, gb::DecodePlayerData);

    const auto timers = gb::DecodeTimerData(bytes);
    CheckError(timers, size);
    if (timers) CheckRoundTrip(*timers, gb::EncodeTimerData, gb::DecodeTimerData);
    return 0;
}
