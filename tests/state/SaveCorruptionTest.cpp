#include <gtest/gtest.h>

#include <functional>

#include "RecordSamples.h"
#include "state/SaveCodec.h"

namespace gb {
namespace {

const std::string kData = GB_TEST_DIR "/state/data/";

template <class Decode>
void ExpectErrorOrRecord(const std::vector<uint8_t>& bytes, Decode decode, bool mustFail) {
    auto decoded = decode(bytes);
    if (decoded) {
        EXPECT_FALSE(mustFail) << "decoded " << bytes.size() << " bytes";
        return;
    }
    EXPECT_LE(decoded.error().offset, bytes.size());
    EXPECT_FALSE(decoded.error().message.empty());
}

struct SaveCase {
    const char* file;
    std::function<bool(const std::vector<uint8_t>&, bool)> check;
};

const SaveCase kSaves[] = {
    {"mono_player_varied.dat",
     [](const std::vector<uint8_t>& b, bool mustFail) {
         ExpectErrorOrRecord(b, DecodePlayerData, mustFail);
         return !::testing::Test::HasFailure();
     }},
    {"mono_timer_dst.dat",
     [](const std::vector<uint8_t>& b, bool mustFail) {
         ExpectErrorOrRecord(b, DecodeTimerData, mustFail);
         return !::testing::Test::HasFailure();
     }},
};

// A save cut short anywhere has no MessageEnd, so every prefix is an error.
TEST(SaveCorruption, EveryTruncationIsAnError) {
    for (const SaveCase& c : kSaves) {
        SCOPED_TRACE(c.file);
        const auto bytes = test::ReadBytes(kData + c.file);
        ASSERT_GT(bytes.size(), 200u);
        for (size_t length = 0; length < bytes.size(); ++length) {
            if (!c.check({bytes.begin(), bytes.begin() + length}, true)) break;
        }
    }
}

// Every bit of the record structure (header, class record, array heads) and a spread of the
// array contents, flipped one at a time and with whole-byte masks: an error or a valid record.
TEST(SaveCorruption, FlippedBytesGiveAnErrorOrARecord) {
    const uint8_t masks[] = {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80, 0x7f, 0xff};
    for (const SaveCase& c : kSaves) {
        SCOPED_TRACE(c.file);
        const auto bytes = test::ReadBytes(kData + c.file);
        ASSERT_GT(bytes.size(), 200u);
        for (size_t at = 0; at < bytes.size(); at += at < 560 ? 1 : 61) {
            for (uint8_t mask : masks) {
                auto flipped = bytes;
                flipped[at] ^= mask;
                if (!c.check(flipped, false)) return;
            }
        }
    }
}

}  // namespace
}  // namespace gb
