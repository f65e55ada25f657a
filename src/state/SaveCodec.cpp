/*
 * Translates the player and timer records to and from the save stream. Encoding writes a header,
 * the library, a class record built from a member table and then the bare values, followed for the
 * player by the arrays that the class refers to by id. Decoding parses the whole stream into a
 * graph, checks the class name of the root and pulls each member out by name through a ClassView.
 * The member tables and the order of the writes must agree, while the order of the reads does not
 * matter.
 */
#include "state/SaveCodec.h"

#include "state/nrbf/ClassView.h"
#include "state/nrbf/Reader.h"
#include "state/nrbf/Writer.h"

namespace gb {
namespace {

using nrbf::BinaryType;
using nrbf::MemberSpec;
using nrbf::PrimitiveType;

// Ids as a BinaryFormatter numbers them: the root object first, then its library, then the
// referenced arrays in member order.
constexpr int32_t kRootId = 1;
constexpr int32_t kLibraryId = 2;
// Numbered in member order: instPanelsActive, ArcScores, ArcCompletionRank, AreaUnlocked.
// EncodePlayerData uses each id twice, once in the reference and once on the array itself, and the
// two must match.
constexpr int32_t kPanelsId = 3, kScoresId = 4, kRanksId = 5, kAreasId = 6;

constexpr MemberSpec Int32Member(std::string_view name) {
    return {name, BinaryType::Primitive, PrimitiveType::Int32};
}
constexpr MemberSpec SingleMember(std::string_view name) {
    return {name, BinaryType::Primitive, PrimitiveType::Single};
}
constexpr MemberSpec BooleanMember(std::string_view name) {
    return {name, BinaryType::Primitive, PrimitiveType::Boolean};
}
constexpr MemberSpec DateTimeMember(std::string_view name) {
    return {name, BinaryType::Primitive, PrimitiveType::DateTime};
}
constexpr MemberSpec BooleanArrayMember(std::string_view name) {
    return {name, BinaryType::PrimitiveArray, PrimitiveType::Boolean};
}
// A rank-2 array is declared as a system class with its .NET type name, such as
// "System.Single[,]", and has no primitive type at this level. The element type is given later, in
// the array's own record.
constexpr MemberSpec GridMember(std::string_view name, std::string_view className) {
    return {name, BinaryType::SystemClass, PrimitiveType::Null, className};
}

// The values follow the class record without names or type tags, so this table is all that tells a
// reader what each one is. A new, removed or moved entry needs the same change in the writes of
// EncodePlayerData, and in DecodePlayerData if the name or type changes.
constexpr MemberSpec kPlayerMembers[] = {
    Int32Member("coins"),
    BooleanArrayMember("instPanelsActive"),
    SingleMember("soundSetting"),
    SingleMember("musicSetting"),
    Int32Member("slowBalls"),
    Int32Member("bigPaddles"),
    Int32Member("blockRings"),
    Int32Member("extraBalls"),
    Int32Member("magnets"),
    Int32Member("paddleShots"),
    SingleMember("zenSliderPosition"),
    SingleMember("zenScore"),
    SingleMember("cmScore"),
    GridMember("ArcScores", "System.Single[,]"),
    GridMember("ArcCompletionRank", "System.Int32[,]"),
    BooleanArrayMember("AreaUnlocked"),
    BooleanMember("policyAgreed"),
    BooleanMember("termsAgreed"),
    BooleanMember("uninstallLostProgressCheck"),
};

// All nine members are primitives, so a timer stream needs no references and no arrays after the
// class record. The order must match the writes in EncodeTimerData.
constexpr MemberSpec kTimerMembers[] = {
    Int32Member("lives"),
    DateTimeMember("lastLifeReward"),
    Int32Member("adsWatched"),
    DateTimeMember("adTimerStartTime"),
    BooleanMember("areaUnlockable"),
    DateTimeMember("areaUnlockTime"),
    BooleanMember("dailyRewardAvail"),
    DateTimeMember("dailyRewardTime"),
    BooleanMember("roundEnded"),
};

template <class Grid>
void WriteGrid(nrbf::Writer& w, int32_t id, PrimitiveType type, const Grid& grid) {
    // Area comes first and level second, and the rows are written one after another, so element
    // [area, level] is number area * 20 + level: [2, 5] is number 45.
    const int32_t lengths[] = {PlayerData::kAreas, PlayerData::kLevels};
    // The lower bounds stay empty because a plain rectangular array starts at 0 and its record
    // holds none.
    w.BinaryArray(id, nrbf::ArrayShape::Rectangular, lengths, {}, BinaryType::Primitive, type);
    for (const auto& row : grid) {
        // The element type of the grid picks the write call at compile time, while `type` only
        // goes into the record. The caller must pass a `type` that fits the grid.
        if constexpr (std::is_same_v<typename Grid::value_type::value_type, float>) {
            w.Singles(row);
        } else {
            w.Int32s(row);
        }
    }
}

// The root class object of `graph` if it is called `name`, else an error.
nrbf::Result<const nrbf::ClassObject*> RootClass(const nrbf::Graph& graph, std::string_view name) {
    const nrbf::ClassObject* root = graph.Root();
    const size_t offset = graph.Find(graph.rootId)->offset;
    if (!root) return nrbf::Error{offset, "the root object is not a class"};
    // The comparison is exact, so a timer file handed to DecodePlayerData is turned down here with
    // both class names in the message, before any member is looked up.
    if (root->name() != name) {
        return nrbf::Error{offset,
                           "the root object is a " + root->name() + ", not a " + std::string(name)};
    }
    return root;
}

}  // namespace

std::vector<uint8_t> EncodePlayerData(const PlayerData& d) {
    // The two grids take 200 * 20 * 4 = 16,000 bytes each. With the flags, the other values and
    // the records around them the stream stays just under 33,000 bytes.
    nrbf::Writer w(33'000);
    w.Header(kRootId);
    w.Library(kLibraryId, kSaveLibraryName);
    w.ClassWithMembersAndTypes(kRootId, "PlayerData", kPlayerMembers, kLibraryId);
    w.Int32(d.coins);
    // Only the id goes here; the array itself follows after the last member of the class.
    w.MemberReference(kPanelsId);
    w.Single(d.soundSetting);
    w.Single(d.musicSetting);
    w.Int32(d.slowBalls);
    w.Int32(d.bigPaddles);
    w.Int32(d.blockRings);
    w.Int32(d.extraBalls);
    w.Int32(d.magnets);
    w.Int32(d.paddleShots);
    w.Single(d.zenSliderPosition);
    w.Single(d.zenScore);
    w.Single(d.cmScore);
    w.MemberReference(kScoresId);
    w.MemberReference(kRanksId);
    w.MemberReference(kAreasId);
    w.Boolean(d.policyAgreed);
    w.Boolean(d.termsAgreed);
    w.Boolean(d.uninstallLostProgressCheck);

    // The arrays come in the order of their ids, which the byte-for-byte match with
    // BinaryFormatter depends on.
    w.ArraySinglePrimitive(kPanelsId, PlayerData::kPanels, PrimitiveType::Boolean);
    w.Booleans(d.instPanelsActive);
    WriteGrid(w, kScoresId, PrimitiveType::Single, d.ArcScores);
    WriteGrid(w, kRanksId, PrimitiveType::Int32, d.ArcCompletionRank);
    w.ArraySinglePrimitive(kAreasId, PlayerData::kAreas, PrimitiveType::Boolean);
    w.Booleans(d.AreaUnlocked);
    w.MessageEnd();
    return w.Take();
}

std::vector<uint8_t> EncodeTimerData(const TimerData& d) {
    nrbf::Writer w(320);
    w.Header(kRootId);
    w.Library(kLibraryId, kSaveLibraryName);
    w.ClassWithMembersAndTypes(kRootId, "TimerData", kTimerMembers, kLibraryId);
    w.Int32(d.lives);
    w.DateTime(d.lastLifeReward);
    w.Int32(d.adsWatched);
    w.DateTime(d.adTimerStartTime);
    w.Boolean(d.areaUnlockable);
    w.DateTime(d.areaUnlockTime);
    w.Boolean(d.dailyRewardAvail);
    w.DateTime(d.dailyRewardTime);
    w.Boolean(d.roundEnded);
    w.MessageEnd();
    return w.Take();
}

nrbf::Result<PlayerData> DecodePlayerData(std::span<const uint8_t> bytes) {
    auto graph = nrbf::Reader::Read(bytes);
    if (!graph) return graph.error();
    auto root = RootClass(*graph, "PlayerData");
    if (!root) return root.error();

    // Filled in place and returned by name: the record is 32 KB, not worth copying around.
    nrbf::Result<PlayerData> result(std::in_place);
    PlayerData& d = result.value();
    // The view and `root` look into `graph`, so `graph` has to live until the last Get is done.
    // The offset of the root is what the view reports for a missing member.
    nrbf::ClassView v(*graph, **root, graph->Find(graph->rootId)->offset);
    // No check is needed after each Get: the view keeps its first error, and later lookups then
    // find nothing and leave their fields alone.
    v.Get("coins", &d.coins);
    v.Get("instPanelsActive", d.instPanelsActive);
    v.Get("soundSetting", &d.soundSetting);
    v.Get("musicSetting", &d.musicSetting);
    v.Get("slowBalls", &d.slowBalls);
    v.Get("bigPaddles", &d.bigPaddles);
    v.Get("blockRings", &d.blockRings);
    v.Get("extraBalls", &d.extraBalls);
    v.Get("magnets", &d.magnets);
    v.Get("paddleShots", &d.paddleShots);
    v.Get("zenSliderPosition", &d.zenSliderPosition);
    v.Get("zenScore", &d.zenScore);
    v.Get("cmScore", &d.cmScore);
    v.Get("ArcScores", &d.ArcScores);
    v.Get("ArcCompletionRank", &d.ArcCompletionRank);
    v.Get("AreaUnlocked", d.AreaUnlocked);
    v.Get("policyAgreed", &d.policyAgreed);
    v.Get("termsAgreed", &d.termsAgreed);
    v.Get("uninstallLostProgressCheck", &d.uninstallLostProgressCheck);
    // Replaces the partly filled record with the error, so a caller never sees half a save. `d`
    // refers into the old value and must not be used after this.
    if (v.error()) result = *v.error();
    return result;
}

nrbf::Result<TimerData> DecodeTimerData(std::span<const uint8_t> bytes) {
    auto graph = nrbf::Reader::Read(bytes);
    if (!graph) return graph.error();
    auto root = RootClass(*graph, "TimerData");
    if (!root) return root.error();

    TimerData d;
    nrbf::ClassView v(*graph, **root, graph->Find(graph->rootId)->offset);
    v.Get("lives", &d.lives);
    v.Get("lastLifeReward", &d.lastLifeReward);
    v.Get("adsWatched", &d.adsWatched);
    v.Get("adTimerStartTime", &d.adTimerStartTime);
    v.Get("areaUnlockable", &d.areaUnlockable);
    v.Get("areaUnlockTime", &d.areaUnlockTime);
    v.Get("dailyRewardAvail", &d.dailyRewardAvail);
    v.Get("dailyRewardTime", &d.dailyRewardTime);
    v.Get("roundEnded", &d.roundEnded);
    // The record is a local here, so returning the error simply drops whatever was filled in.
    if (v.error()) return *v.error();
    return d;
}

}  // namespace gb
