/*
 * Pins the byte stream of save records in the format of .NET's BinaryFormatter, in both
 * directions. Streams recorded from Mono must decode to known values, and encoding must give the
 * same bytes apart from the library name. Streams built by hand or edited byte by byte then go
 * through the decoders, to fix which variations are accepted and which are refused, and with what
 * message. The tests share no changing state, so they can run in any order.
 */
#include "state/SaveCodec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>

#include "RecordSamples.h"
#include "state/nrbf/Writer.h"

namespace gb {
namespace {

using namespace std::literals;
using nrbf::BinaryType;
using nrbf::MemberSpec;
using nrbf::PrimitiveType;
using nrbf::Writer;

const std::string kData = GB_TEST_DIR "/state/data/";

// Mono's stream with its BinaryLibrary name replaced by ours: the bytes our writer must give.
std::vector<uint8_t> WithOurLibraryName(const std::vector<uint8_t>& mono) {
    // The 17 header bytes are a record type and four 32-bit integers; with the next record's type
    // and id, the name's length byte sits at offset 22.
    const size_t nameAt = 17 + 1 + 4;  // header, record type, library id
    std::vector<uint8_t> out(mono.begin(), mono.begin() + nameAt);
    // One byte is enough only for names under 128 bytes, because the format stores lengths in
    // groups of 7 bits, with the top bit meaning that more follow.
    out.push_back(static_cast<uint8_t>(kSaveLibraryName.size()));
    out.insert(out.end(), kSaveLibraryName.begin(), kSaveLibraryName.end());
    // Skips the old length byte and name: with a 63-byte name the copy resumes at 22 + 1 + 63 =
    // 86.
    out.insert(out.end(), mono.begin() + nameAt + 1 + mono[nameAt], mono.end());
    return out;
}

// Files Mono's BinaryFormatter wrote (tests/interop/NrbfPeer.cs, in New York time), with the
// values they were written from.
TEST(SaveCodec, ReadsMonoFilesExactlyAndWritesTheSameBytes) {
    struct PlayerCase {
        const char* file;
        PlayerData data;
    };
    for (const PlayerCase& c : {PlayerCase{"mono_player_first.dat", PlayerData::FirstRun()},
                                PlayerCase{"mono_player_varied.dat", test::VariedPlayer()}}) {
        SCOPED_TRACE(c.file);
        const auto mono = test::ReadBytes(kData + c.file);
        // 32708 bytes are everything but the library name, which adds 63 here; our own files are
        // checked against the same 32708 plus the length of our name.
        ASSERT_EQ(mono.size(), 32708u + 63u);
        auto decoded = DecodePlayerData(mono);
        ASSERT_TRUE(decoded) << decoded.error().Describe();
        EXPECT_EQ(test::Dump(*decoded), test::Dump(c.data));
        // Encodes the source values, not the decoded record, so a reader mistake that the writer
        // mirrors cannot cancel out.
        EXPECT_EQ(EncodePlayerData(c.data), WithOurLibraryName(mono));
    }
    struct TimerCase {
        const char* file;
        TimerData data;
    };
    for (const TimerCase& c : {TimerCase{"mono_timer_a.dat", test::TimersA()},
                               TimerCase{"mono_timer_b.dat", test::TimersB()}}) {
        SCOPED_TRACE(c.file);
        const auto mono = test::ReadBytes(kData + c.file);
        auto decoded = DecodeTimerData(mono);
        ASSERT_TRUE(decoded) << decoded.error().Describe();
        EXPECT_EQ(test::Dump(*decoded), test::Dump(c.data));
        EXPECT_EQ(EncodeTimerData(c.data), WithOurLibraryName(mono));
    }
}

// Local times in the repeated hour carry kind bits 3; all 64 bits survive a read and a write.
TEST(SaveCodec, KeepsEveryDateTimeBit) {
    const auto mono = test::ReadBytes(kData + "mono_timer_dst.dat");
    auto decoded = DecodeTimerData(mono);
    ASSERT_TRUE(decoded) << decoded.error().Describe();
    EXPECT_EQ(test::Dump(*decoded), test::ReadText(kData + "mono_timer_dst.txt"));
    // kind() reports Local for the value 3, so the raw bits have to be compared to see that the
    // top two survived.
    EXPECT_EQ(decoded->lastLifeReward.raw >> 62, 3u);
    EXPECT_EQ(decoded->lastLifeReward.kind(), DateTimeKind::Local);
    EXPECT_EQ(EncodeTimerData(*decoded), WithOurLibraryName(mono));
}

TEST(SaveCodec, RoundTripsOurOwnFiles) {
    const PlayerData player = test::VariedPlayer();
    const auto bytes = EncodePlayerData(player);
    EXPECT_EQ(bytes.size(), 32708u + kSaveLibraryName.size());
    auto decoded = DecodePlayerData(bytes);
    ASSERT_TRUE(decoded) << decoded.error().Describe();
    EXPECT_EQ(test::Dump(*decoded), test::Dump(player));

    TimerData timers = test::TimersA();
    // The last tick .NET can hold, with kind bits 3.
    timers.dailyRewardTime = {(uint64_t{3} << 62) | uint64_t{DateTime::kMaxTicks}};
    auto decodedTimers = DecodeTimerData(EncodeTimerData(timers));
    ASSERT_TRUE(decodedTimers) << decodedTimers.error().Describe();
    EXPECT_EQ(*decodedTimers, timers);
}

// The members of a TimerData, for streams shaped differently from ours.
constexpr MemberSpec kTimerMembers[] = {
    {"lives", BinaryType::Primitive, PrimitiveType::Int32},
    {"lastLifeReward", BinaryType::Primitive, PrimitiveType::DateTime},
    {"adsWatched", BinaryType::Primitive, PrimitiveType::Int32},
    {"adTimerStartTime", BinaryType::Primitive, PrimitiveType::DateTime},
    {"areaUnlockable", BinaryType::Primitive, PrimitiveType::Boolean},
    {"areaUnlockTime", BinaryType::Primitive, PrimitiveType::DateTime},
    {"dailyRewardAvail", BinaryType::Primitive, PrimitiveType::Boolean},
    {"dailyRewardTime", BinaryType::Primitive, PrimitiveType::DateTime},
    {"roundEnded", BinaryType::Primitive, PrimitiveType::Boolean},
};

// Writes bare values in the sequence given by order, whose numbers index kTimerMembers. No name or
// type goes with a value, so the sequence must match the member list of the class record before
// it. Passing part of a sequence lets other records stand between two members; a number outside 0
// to 8 writes nothing.
void WriteTimerValues(Writer& w, const TimerData& t, std::span<const int> order) {
    for (int i : order) {
        switch (i) {
            case 0:
                w.Int32(t.lives);
                break;
            case 1:
                w.DateTime(t.lastLifeReward);
                break;
            case 2:
                w.Int32(t.adsWatched);
                break;
            case 3:
                w.DateTime(t.adTimerStartTime);
                break;
            case 4:
                w.Boolean(t.areaUnlockable);
                break;
            case 5:
                w.DateTime(t.areaUnlockTime);
                break;
            case 6:
                w.Boolean(t.dailyRewardAvail);
                break;
            case 7:
                w.DateTime(t.dailyRewardTime);
                break;
            case 8:
                w.Boolean(t.roundEnded);
                break;
        }
    }
}

// Streams a real reader accepts although no writer of ours makes them: other ids and library
// names, members in another order, unknown members, untyped members, libraries in odd places,
// bytes after MessageEnd.
TEST(SaveCodec, ReadsTimerStreamsOfOtherShapes) {
    const TimerData t = test::TimersB();
    const int fileOrder[] = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    const int reversed[] = {8, 7, 6, 5, 4, 3, 2, 1, 0};
    struct Case {
        const char* name;
        std::function<void(Writer&)> write;
    };
    const Case cases[] = {
        {"other ids and library name",
         [&](Writer& w) {
             // The root id in the header must equal the id of the class record, here 40, and the
             // class names its library by id, here -7. The reader has to follow these links rather
             // than expect fixed numbers.
             w.Header(40, 0);
             w.Library(-7, "Assembly-CSharp, Version=0.0.0.0, Culture=neutral");
             w.ClassWithMembersAndTypes(40, "TimerData", kTimerMembers, -7);
             WriteTimerValues(w, t, fileOrder);
             w.MessageEnd();
             w.Byte(0xee);
         }},
        {"members reversed, an extra member, library after the class",
         [&](Writer& w) {
             std::vector<MemberSpec> members(std::rbegin(kTimerMembers), std::rend(kTimerMembers));
             // Reversed, the list begins roundEnded, dailyRewardTime, dailyRewardAvail. The extra
             // member goes in fourth, so its value must come right after the first three.
             members.insert(members.begin() + 3, {"bonus", BinaryType::String});
             w.Header(1);
             w.ClassWithMembersAndTypes(1, "TimerData", members, 2);
             WriteTimerValues(w, t, std::span(reversed).first(3));
             // A String member's value is a record of its own, unlike the bare primitives around
             // it, so a library record can precede it. Library 2, which the class names, comes
             // only after the last member.
             w.Library(5, "Elsewhere");
             w.ObjectString(9, "not ours");
             WriteTimerValues(w, t, std::span(reversed).subspan(3));
             w.Library(2, "Game");
             w.MessageEnd();
         }},
        {"untyped members",
         [&](Writer& w) {
             std::vector<std::string_view> names;
             for (const MemberSpec& m : kTimerMembers) names.push_back(m.name);
             w.Header(1);
             w.Library(2, "Game");
             // This class record gives names but no types, so each value has to arrive in a record
             // that states its own primitive type.
             w.ClassWithMembers(1, "TimerData", names, 2);
             // The cast keeps a negative number within the low 32 bits: -1 becomes 0xffffffff,
             // with no sign bits above.
             w.MemberPrimitiveTyped({PrimitiveType::Int32, uint32_t(t.lives), {}});
             for (size_t i = 1; i < names.size(); ++i) {
                 Writer one;
                 WriteTimerValues(one, t, std::span(fileOrder).subspan(i, 1));
                 nrbf::Primitive p{kTimerMembers[i].primitive, 0, {}};
                 for (size_t b = 0; b < one.bytes().size(); ++b) {
                     // The scratch writer gives the value's raw bytes, lowest first, and they are
                     // put back into one number: 2a 01 gives 0x2a | 0x01 << 8 = 0x12a.
                     p.bits |= uint64_t{one.bytes()[b]} << (8 * b);
                 }
                 w.MemberPrimitiveTyped(p);
             }
             w.MessageEnd();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Writer w;
        c.write(w);
        auto decoded = DecodeTimerData(w.bytes());
        ASSERT_TRUE(decoded) << decoded.error().Describe();
        EXPECT_EQ(*decoded, t);
    }
}

// The same records in another order: the arrays first, then the class that refers to them.
TEST(SaveCodec, ReadsAPlayerWhoseArraysComeFirst) {
    const PlayerData player = test::VariedPlayer();
    const auto ours = EncodePlayerData(player);
    const auto classAt = std::search(ours.begin(), ours.end(), "\x05\x01\x00\x00\x00"sv.begin(),
                                     "\x05\x01\x00\x00\x00"sv.end());
    const auto arraysAt = std::search(ours.begin(), ours.end(), "\x0f\x03\x00\x00\x00"sv.begin(),
                                      "\x0f\x03\x00\x00\x00"sv.end());
    ASSERT_LT(classAt, arraysAt);
    std::vector<uint8_t> reordered(ours.begin(), classAt);
    // The last byte is MessageEnd. It is held back here and added after the class record, since in
    // the middle it would end the message before the class was read.
    reordered.insert(reordered.end(), arraysAt, ours.end() - 1);
    reordered.insert(reordered.end(), classAt, arraysAt);
    reordered.push_back(ours.back());
    ASSERT_EQ(reordered.size(), ours.size());
    auto decoded = DecodePlayerData(reordered);
    ASSERT_TRUE(decoded) << decoded.error().Describe();
    EXPECT_EQ(EncodePlayerData(*decoded), ours);
}

// Each case breaks the first-run player stream in one way; the decode names the fault.
TEST(SaveCodec, RefusesStreamsThatAreNotAPlayerRecord) {
    const auto good = EncodePlayerData(PlayerData::FirstRun());
    // Gives the offset of the first match in the unedited stream. A text that does not occur gives
    // good.size(), one past the last byte, so each case must look for bytes the stream holds.
    const auto at = [&](std::string_view text) {
        return std::search(good.begin(), good.end(), text.begin(), text.end()) - good.begin();
    };
    struct Case {
        const char* name;
        std::function<void(std::vector<uint8_t>&)> edit;
        const char* message;
    };
    // In the Single case, 26 is the length of the last member's name and 19 the number of members,
    // with one kind byte each.
    const Case cases[] = {
        {"another class", [&](auto& b) { b[at("PlayerData")] = 'X'; },
         "the root object is a XlayerData, not a PlayerData"},
        {"a member renamed", [&](auto& b) { b[at("magnets")] = 'M'; },
         "PlayerData.magnets is missing"},
        {"a member of another type",
         // the first member type byte after the 19 member kinds: coins as Single
         [&](auto& b) { b[at("uninstallLostProgressCheck") + 26 + 19] = 11; },
         "PlayerData.coins is Single, not Int32"},
        {"an array of other dimensions",
         [&](auto& b) {
             // The sv suffix keeps the zero bytes in the pattern; a plain literal would end at the
             // first one. The lengths start 10 bytes in, after the record type (1), id (4), array
             // kind (1) and rank (4).
             const auto lengths = at("\x07\x04\x00\x00\x00\x02"sv) + 10;
             // Both lengths are below 256, so changing their low bytes is enough. 20 x 200 is
             // still 4000 elements, so the data fits and only the shape is wrong.
             b[lengths] = 20;  // 20 x 200
             b[lengths + 4] = 200;
         },
         "PlayerData.ArcScores is a Single array of 20x200; expected a Single array of 200x20"},
        {"a dangling reference", [&](auto& b) { b[at("\x09\x05\x00\x00\x00"sv) + 1] = 9; },
         "reference to object 9, which is not in the stream"},
        {"no MessageEnd", [&](auto& b) { b.pop_back(); }, "stream ends before MessageEnd"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto bytes = good;
        c.edit(bytes);
        auto decoded = DecodePlayerData(bytes);
        ASSERT_FALSE(decoded);
        EXPECT_NE(decoded.error().message.find(c.message), std::string::npos)
            << decoded.error().Describe();
        // An offset equal to the size is allowed, since a stream that breaks off can fail just
        // past its last byte.
        EXPECT_LE(decoded.error().offset, bytes.size());
    }
    EXPECT_FALSE(DecodeTimerData(good));
    EXPECT_FALSE(DecodePlayerData(EncodeTimerData(TimerData{})));
}

TEST(SaveCodec, JsonNamesEveryField) {
    nlohmann::json player = PlayerData::FirstRun();
    EXPECT_EQ(player.size(), 19u);
    EXPECT_EQ(player["coins"], 50);
    EXPECT_EQ(player["ArcScores"].size(), 200u);
    EXPECT_EQ(player["ArcScores"][199].size(), 20u);
    EXPECT_EQ(player["instPanelsActive"][0], false);
    EXPECT_EQ(player["AreaUnlocked"][0], true);

    nlohmann::json timers = TimerData::FirstRun(DateTime::FromTicks(42, DateTimeKind::Local));
    EXPECT_EQ(timers.size(), 9u);
    EXPECT_EQ(timers["lives"], 3);
    // The outer parentheses keep the preprocessor from splitting the braces at their commas into
    // further macro arguments.
    EXPECT_EQ(timers["lastLifeReward"], (nlohmann::json{{"ticks", 42}, {"kind", "Local"}}));
    EXPECT_EQ(timers["areaUnlockTime"], (nlohmann::json{{"ticks", 0}, {"kind", "Unspecified"}}));
    EXPECT_EQ(nlohmann::json(test::TimersA())["adTimerStartTime"]["kind"], "Utc");
}

}  // namespace
}  // namespace gb
