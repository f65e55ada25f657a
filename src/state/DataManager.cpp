/*
 * Keeps the player's progress in memory and moves it to and from the save file. On start in scene
 * 0 the fields get first-run values, then a readable save is decoded into a PlayerData and copied
 * over them. Star totals and area completion are not stored but worked out from the level ranks
 * during that copy. Saving goes the other way, from the fields through a PlayerData to encoded
 * bytes that replace the file.
 */
#include "state/DataManager.h"

#include <cstdio>

#include "state/PlayerData.h"
#include "state/SaveCodec.h"

namespace gb {

namespace {
// A real save is about 32 KB; anything far larger is not one of ours.
constexpr size_t kMaxSaveBytes = 1 << 20;
}  // namespace

void DataManager::Awake() {
    if (ClaimInstance()) object()->keepAcrossScenes = true;
    engine().targetFrameRate = 60;
    // Only scene 0 resets and loads; waking in another scene leaves the fields as they are.
    if (engine().activeScene() != 0) return;
    // Defaults must come first: Load returns early when there is no usable save and leaves these
    // values standing, and CopyFrom adds its star sums to the zeros set here.
    ApplyFirstRunValues();
    Load();
}

void DataManager::ApplyFirstRunValues() {
    lastScene = 0;
    instPanelsActive.fill(true);
    instPanelsActive[0] = false;
    adBoostCounter = 0;
    tutActive = false;
    coins = 50;
    soundSetting = musicSetting = 7;
    slowBalls = bigPaddles = blockRings = extraBalls = magnets = paddleShots = 0;
    zenSliderPosition = 1;
    zenScore = cmScore = 0;
    for (auto& row : ArcScores) row.fill(0);
    for (auto& row : ArcCompletionRank) row.fill(0);
    AreaStars.fill(0);
    TotalStars = 0;
    AreasComplete.fill(false);
    AreaUnlocked.fill(false);
    // The first area is open from the start, and CopyFrom forces the same after a load.
    AreaUnlocked[0] = true;
    policyAgreed = termsAgreed = uninstallLostProgressCheck = false;
}

void DataManager::Load() {
    std::vector<uint8_t> bytes;
    if (file_.Load(&bytes, kMaxSaveBytes) != SaveFile::Read::Ok) return;
    auto decoded = DecodePlayerData(bytes);
    if (!decoded.ok()) {
        std::fprintf(stderr, "gyrebound: %s is not a readable save (%s); starting afresh\n",
                     kFileName, decoded.error().Describe().c_str());
        // Reached only when the file was read but did not decode; a failed read has already
        // returned above.
        file_.MarkUnreadable();
        return;
    }
    CopyFrom(decoded.value());
}

void DataManager::CopyFrom(const PlayerData& d) {
    coins = d.coins;
    for (int i = 0; i < kPanelSlots; ++i) instPanelsActive[i] = d.instPanelsActive[i];
    instPanelsActive[0] = false;
    soundSetting = d.soundSetting;
    musicSetting = d.musicSetting;
    slowBalls = d.slowBalls;
    bigPaddles = d.bigPaddles;
    blockRings = d.blockRings;
    extraBalls = d.extraBalls;
    magnets = d.magnets;
    paddleShots = d.paddleShots;
    zenSliderPosition = d.zenSliderPosition;
    zenScore = d.zenScore;
    cmScore = d.cmScore;
    // Ranks are 0..3, but a damaged file may hold any: the sums stop at the range of int.
    int64_t total = 0;
    // Sums are kept in 64 bits, since twenty ranks near the limit of int would overflow 32. Ranks
    // 3, 2 and 1 with the rest 0 give 6 stars, and the area is not complete, because every slot
    // needs a rank of at least 1.
    for (int a = 0; a < kAreaSlots; ++a) {
        bool complete = true;
        int64_t area = 0;
        for (int l = 0; l < kLevelSlots; ++l) {
            ArcScores[a][l] = d.ArcScores[a][l];
            ArcCompletionRank[a][l] = d.ArcCompletionRank[a][l];
            area += ArcCompletionRank[a][l];
            if (ArcCompletionRank[a][l] < 1) complete = false;
        }
        AreaStars[a] = AddClamped(AreaStars[a], area);
        total += AreaStars[a];
        AreasComplete[a] = complete;
        AreaUnlocked[a] = d.AreaUnlocked[a];
    }
    TotalStars = AddClamped(TotalStars, total);
    AreaUnlocked[0] = true;
    policyAgreed = d.policyAgreed;
    termsAgreed = d.termsAgreed;
    uninstallLostProgressCheck = d.uninstallLostProgressCheck;
}

// The counterpart of CopyFrom: a new saved field must be added to both. Derived values such as
// AreaStars, TotalStars and AreasComplete are left out, as are lastScene, adBoostCounter and
// tutActive.
PlayerData DataManager::ToRecord() const {
    PlayerData d;
    d.coins = coins;
    for (int i = 0; i < kPanelSlots; ++i) d.instPanelsActive[i] = instPanelsActive[i];
    d.soundSetting = soundSetting;
    d.musicSetting = musicSetting;
    d.slowBalls = slowBalls;
    d.bigPaddles = bigPaddles;
    d.blockRings = blockRings;
    d.extraBalls = extraBalls;
    d.magnets = magnets;
    d.paddleShots = paddleShots;
    d.zenSliderPosition = zenSliderPosition;
    d.zenScore = zenScore;
    d.cmScore = cmScore;
    for (int a = 0; a < kAreaSlots; ++a) {
        for (int l = 0; l < kLevelSlots; ++l) {
            d.ArcScores[a][l] = ArcScores[a][l];
            d.ArcCompletionRank[a][l] = ArcCompletionRank[a][l];
        }
        d.AreaUnlocked[a] = AreaUnlocked[a];
    }
    d.policyAgreed = policyAgreed;
    d.termsAgreed = termsAgreed;
    d.uninstallLostProgressCheck = uninstallLostProgressCheck;
    return d;
}

void DataManager::Save() {
    file_.Replace(EncodePlayerData(ToRecord()));
}

}  // namespace gb
