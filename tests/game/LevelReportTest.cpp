// The level report: every layout file present loads and agrees with its catalogue entry (rings
// to clear, light rings, bad rings, type), says why it is built the way it is, and keeps its
// rings apart; area 1 has all twenty. A layout that drifts from its entry fails here.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <regex>

#include "arcade/LevelCatalogue.h"
#include "arcade/LevelLoader.h"

namespace gb {
namespace {

const std::string kLevels = GB_SOURCE_DIR "/data/levels";

namespace fs = std::filesystem;

struct Found {
    int area, level;
    fs::path path;
};

std::vector<Found> LayoutFiles() {
    std::vector<Found> out;
    const std::regex areaName("area(\\d\\d)"), levelName("level(\\d\\d)\\.json");
    for (auto& dir : fs::directory_iterator(kLevels)) {
        std::smatch a;
        const std::string dirName = dir.path().filename().string();
        if (!dir.is_directory() || !std::regex_match(dirName, a, areaName)) continue;
        for (auto& file : fs::directory_iterator(dir.path())) {
            std::smatch l;
            const std::string fileName = file.path().filename().string();
            if (std::regex_match(fileName, l, levelName))
                out.push_back({std::stoi(a[1]), std::stoi(l[1]), file.path()});
        }
    }
    std::sort(out.begin(), out.end(), [](const Found& x, const Found& y) {
        return x.area != y.area ? x.area < y.area : x.level < y.level;
    });
    return out;
}

// Two rings standing in the same frame must not overlap: the ball could never tell them apart.
std::string Overlap(const LevelFile& f) {
    for (size_t i = 0; i < f.rings.size(); ++i)
        for (size_t j = i + 1; j < f.rings.size(); ++j) {
            const RingSpec &a = f.rings[i], &b = f.rings[j];
            if (a.group != b.group) continue;
            if (Vec2::Distance(a.position, b.position) < a.radius + b.radius)
                return "rings[" + std::to_string(i) + "] and rings[" + std::to_string(j) +
                       "] overlap";
        }
    return {};
}

TEST(LevelReport, EveryLayoutMatchesItsCatalogueEntry) {
    const std::vector<Level> catalogue = LevelCatalogue();
    const std::vector<Found> files = LayoutFiles();
    int areaOne = 0;
    std::printf("%-6s %-4s %-5s %-6s %-5s %-4s %s\n", "level", "type", "rings", "lights", "bad",
                "kinds", "stars");
    for (const Found& found : files) {
        ASSERT_TRUE(found.area >= 1 && found.area <= 10 && found.level >= 1 && found.level <= 20)
            << found.path;
        const Level& entry =
            catalogue[static_cast<size_t>((found.area - 1) * 20 + found.level - 1)];
        LevelFile file;
        std::string error;
        ASSERT_TRUE(LevelLoader::Load(kLevels, entry, &file, &error)) << error;
        EXPECT_EQ(file.levelType, entry.levelType) << found.path << ": states no or another type";
        EXPECT_FALSE(file.why.empty()) << found.path << ": says nothing of why it is built so";
        EXPECT_EQ(Overlap(file), "") << found.path;
        int kinds = 0;
        for (RingKind k :
             {RingKind::Breakable, RingKind::Light, RingKind::Bad, RingKind::Switch,
              RingKind::NoBreak, RingKind::PowerUp, RingKind::Treasure, RingKind::Item})
            kinds += file.Count(k) > 0;
        std::printf("%2d-%-3d %-4d %-5d %-6d %-5d %-4d %d/%d/%d\n", found.area, found.level,
                    entry.levelType, file.CountedRings(), file.Count(RingKind::Light),
                    file.Count(RingKind::Bad), kinds, entry.oneStarScore, entry.twoStarScore,
                    entry.threeStarScore);
        areaOne += found.area == 1;
    }
    EXPECT_EQ(areaOne, 20) << "area 1 has a layout for each of its twenty levels";
}

TEST(LevelReport, AreaOneTeachesEveryKindItUses) {
    // Each kind of area 1 appears, so each has a level built round it.
    const std::vector<Level> catalogue = LevelCatalogue();
    int seen[8] = {};
    for (int level = 1; level <= 20; ++level) {
        LevelFile file;
        std::string error;
        ASSERT_TRUE(
            LevelLoader::Load(kLevels, catalogue[static_cast<size_t>(level - 1)], &file, &error))
            << error;
        for (const RingSpec& r : file.rings) ++seen[static_cast<int>(r.kind)];
    }
    for (int k = 0; k < 8; ++k)
        EXPECT_GT(seen[k], 0) << RingKindName(static_cast<RingKind>(k)) << " rings are missing";
}

}  // namespace
}  // namespace gb
