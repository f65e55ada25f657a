/*
 * Builds the player record of a first start and turns any player record into JSON. The JSON keys
 * are spelled like the member names in the save file.
 */
#include "state/PlayerData.h"

#include <nlohmann/json.hpp>

namespace gb {

PlayerData PlayerData::FirstRun() {
    PlayerData data;
    data.coins = 50;
    // Fill first, then clear element 0; the other way round the fill would set it again.
    data.instPanelsActive.fill(true);
    data.instPanelsActive[0] = false;  // element 0 stands for "no panel"
    data.soundSetting = 7;
    data.musicSetting = 7;
    data.zenSliderPosition = 1;
    // Areas count from 0 here, so index 0 is area 1.
    data.AreaUnlocked[0] = true;
    return data;
}

// The two grids become nested arrays, read as ArcScores[area][level]. The default nlohmann object
// sorts its keys, so the order written here does not survive into the output.
void to_json(nlohmann::json& j, const PlayerData& d) {
    j = nlohmann::json{{"coins", d.coins},
                       {"instPanelsActive", d.instPanelsActive},
                       {"soundSetting", d.soundSetting},
                       {"musicSetting", d.musicSetting},
                       {"slowBalls", d.slowBalls},
                       {"bigPaddles", d.bigPaddles},
                       {"blockRings", d.blockRings},
                       {"extraBalls", d.extraBalls},
                       {"magnets", d.magnets},
                       {"paddleShots", d.paddleShots},
                       {"zenSliderPosition", d.zenSliderPosition},
                       {"zenScore", d.zenScore},
                       {"cmScore", d.cmScore},
                       {"ArcScores", d.ArcScores},
                       {"ArcCompletionRank", d.ArcCompletionRank},
                       {"AreaUnlocked", d.AreaUnlocked},
                       {"policyAgreed", d.policyAgreed},
                       {"termsAgreed", d.termsAgreed},
                       {"uninstallLostProgressCheck", d.uninstallLostProgressCheck}};
}

}  // namespace gb
