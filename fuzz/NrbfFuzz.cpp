// Fuzzes the MS-NRBF reader, both save-record decoders and the loading of a decoded record
// into the player record and the timer holder (which rebuilds the star sums). Beyond "no
// crash, no sanitizer report, no huge allocation" it checks that errors point inside the
// input, that a record that decodes re-encodes to a stream that decodes to the same bytes
// again, and that loading keeps every saved field but the two that loading forces.

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <variant>

#include "state/DataManager.h"
#include "state/SaveCodec.h"
#include "state/TimerDataManager.h"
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
    if (player) {
        CheckRoundTrip(*player, gb::EncodePlayerData, gb::DecodePlayerData);
        // Loaded as the boot scene does; compared as bytes, since NaN scores equal nothing.
        auto holder = std::make_unique<gb::DataManager>();
        holder->ApplyFirstRunValues();
        holder->CopyFrom(*player);
        auto expected = std::make_unique<gb::PlayerData>(*player);
        expected->instPanelsActive[0] = false;
        expected->AreaUnlocked[0] = true;
        Check(gb::EncodePlayerData(holder->ToRecord()) == gb::EncodePlayerData(*expected));
    }

    const auto timers = gb::DecodeTimerData(bytes);
    CheckError(timers, size);
    if (timers) {
        CheckRoundTrip(*timers, gb::EncodeTimerData, gb::DecodeTimerData);
        gb::TimerDataManager holder;
        holder.CopyFrom(*timers);
        Check(gb::EncodeTimerData(holder.ToRecord()) == gb::EncodeTimerData(*timers));
    }
    return 0;
}
