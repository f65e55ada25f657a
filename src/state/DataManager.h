#pragma once
// The player record: batteries, items, volumes, mode scores, every arcade level's best score and
// stars, open areas, dismissed instruction panels, consent flags, and the fixed economy numbers.
// One long-lived object, reached through `data`; saved to "/PlayerInfo13.dat".

#include <array>
#include <string>

#include "platform/core/Core.h"
#include "state/SaveFile.h"

namespace gb {

struct PlayerData;

class DataManager : public Single<DataManager> {
public:
    static constexpr const char* kFileName = "/PlayerInfo13.dat";
    static constexpr int kAreaSlots = 200;  // the record's arrays are larger than the 10 areas
    static constexpr int kLevelSlots = 20;
    static constexpr int kPanelSlots = 20;
    /// The one player record (the single instance under the name the game uses).
    static inline Ref<DataManager>& data = instance;

    int lastScene = 0;
    std::array<bool, kPanelSlots> instPanelsActive{};
    int adBoostCounter = 0;
    bool tutActive = false;
    int coins = 50;
    float soundSetting = 7;
    float musicSetting = 7;
    int slowBalls = 0;
    int bigPaddles = 0;
    int blockRings = 0;
    int extraBalls = 0;
    int magnets = 0;
    int paddleShots = 0;
    float zenSliderPosition = 1;
    float zenScore = 0;
    float cmScore = 0;
    std::array<std::array<float, kLevelSlots>, kAreaSlots> ArcScores{};
    std::array<std::array<int, kLevelSlots>, kAreaSlots> ArcCompletionRank{};
    std::array<int, kAreaSlots> AreaStars{};
    int TotalStars = 0;
    std::array<bool, kAreaSlots> AreasComplete{};
    std::array<bool, kAreaSlots> AreaUnlocked{};
    bool policyAgreed = false;
    bool termsAgreed = false;
    bool uninstallLostProgressCheck = false;
    int lastArea = 10;
    int arcadeStartLevel = 6;
    int normalAdLimit = 3;
    int normalAdReward = 20;
    int heartCost = 25;
    int dailyReward = 100;
    int itemCost = 25;
    int arcadeLife = 10;
    int batteriesPerStar = 10;
    float puChargeTime = 4;
    float badRingChargeTime = 5;

    GB_INSPECT(DataManager, lastScene, instPanelsActive, adBoostCounter, tutActive, coins,
               soundSetting, musicSetting, slowBalls, bigPaddles, blockRings, extraBalls, magnets,
               paddleShots, zenSliderPosition, zenScore, cmScore, ArcScores, ArcCompletionRank,
               AreaStars, TotalStars, AreasComplete, AreaUnlocked, policyAgreed, termsAgreed,
               uninstallLostProgressCheck, lastArea, arcadeStartLevel, normalAdLimit,
               normalAdReward, heartCost, dailyReward, itemCost, arcadeLife, batteriesPerStar,
               puChargeTime, badRingChargeTime)

    void Awake() override;
    void OnApplicationQuit() override { Save(); }
    void OnApplicationFocus(bool focused) override {
        if (!focused) Save();
    }

    /// Writes the saved fields to the save file, replacing it atomically.
    void Save();
    /// Reads the save file into the record and rebuilds the derived fields.
    void Load();
    /// Sets every field to its first-run value.
    void ApplyFirstRunValues();

    /// Copies the saved fields to and from the file record.
    PlayerData ToRecord() const;
    void CopyFrom(const PlayerData& record);

private:
    SaveFile file_{kFileName};
};

}  // namespace gb
