// Our side of the BinaryFormatter interop tests (the peer is NrbfPeer.cs under Mono):
//   nrbf_interop write DIR   writes ours_*.dat with our encoder, and beside each a .txt dump of
//                            the values written
//   nrbf_interop dump FILE   decodes a PlayerData or TimerData file, prints every field
// The dump format is the peer's, so the two sides' outputs compare as text.

#include <cstdio>
#include <fstream>
#include <string>

#include "../state/RecordSamples.h"
#include "state/SaveCodec.h"
#include "state/nrbf/Reader.h"

namespace {

using namespace gb;

bool WriteFile(const std::string& path, const void* data, size_t size) {
    std::ofstream out(path, std::ios::binary);
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    return static_cast<bool>(out);
}

template <class Record>
bool Write(const std::string& dir, const std::string& name, const Record& record,
           std::vector<uint8_t> (*encode)(const Record&)) {
    const auto bytes = encode(record);
    const std::string text = test::Dump(record);
    return WriteFile(dir + "/" + name + ".dat", bytes.data(), bytes.size()) &&
           WriteFile(dir + "/" + name + ".txt", text.data(), text.size());
}

int WriteAll(const std::string& dir) {
    TimerData bits = test::TimersA();
    bits.lastLifeReward = {0xc8dcfba708789c00};  // local, in the repeated hour: kind bits 3
    bits.adTimerStartTime = DateTime::FromTicks(638661942000000000, DateTimeKind::Local);
    bits.areaUnlockTime = DateTime::FromTicks(638661942000000000, DateTimeKind::Utc);
    bool ok = Write(dir, "ours_player_first", PlayerData::FirstRun(), EncodePlayerData) &&
              Write(dir, "ours_player_varied", test::VariedPlayer(), EncodePlayerData) &&
              Write(dir, "ours_timer_a", test::TimersA(), EncodeTimerData) &&
              Write(dir, "ours_timer_b", test::TimersB(), EncodeTimerData) &&
              Write(dir, "ours_timer_bits", bits, EncodeTimerData);
    if (!ok) std::fprintf(stderr, "nrbf_interop: cannot write to %s\n", dir.c_str());
    return ok ? 0 : 1;
}

int Dump(const std::string& path) {
    const auto bytes = test::ReadBytes(path);
    auto graph = nrbf::Reader::Read(bytes);
    const bool isTimer = graph && graph->Root() && graph->Root()->name() == "TimerData";
    std::string text, error;
    if (isTimer) {
        auto decoded = DecodeTimerData(bytes);
        if (decoded)
            text = test::Dump(*decoded);
        else
            error = decoded.error().Describe();
    } else {
        auto decoded = DecodePlayerData(bytes);
        if (decoded)
            text = test::Dump(*decoded);
        else
            error = decoded.error().Describe();
    }
    if (!error.empty()) {
        std::fprintf(stderr, "nrbf_interop: %s: %s\n", path.c_str(), error.c_str());
        return 1;
    }
    std::fwrite(text.data(), 1, text.size(), stdout);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc == 3 ? argv[1] : "";
    if (mode == "write") return WriteAll(argv[2]);
    if (mode == "dump") return Dump(argv[2]);
    std::fprintf(stderr, "usage: nrbf_interop write DIR | dump FILE\n");
    return 2;
}
