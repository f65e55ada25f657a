#pragma once
// The game's one link to the rewarded-video advert service: asks for videos, turns the service's
// notifications into flags that the menus poll and clear, and passes on the player's advertising
// consent.

#include <string>

#include "platform/ads/AdService.h"
#include "platform/core/Core.h"

namespace gb {

class VideoAdManager : public Single<VideoAdManager>, public AdListener {
public:
    std::string myPlacementID = "rewardedVideo";
    bool adSuccess = false;    ///< a video was watched to the end; the menu that pays clears it
    bool showAdFail = false;   ///< the last video failed or was skipped; the menu clears it
    bool allowButton = false;  ///< a video is ready to show
    std::string gameID;
    bool testMode = false;

    GB_INSPECT(VideoAdManager, myPlacementID, adSuccess, showAdFail, allowButton, gameID, testMode)

    /// Claims the instance, then registers with the service and initialises it once.
    void Start() override;
    void OnDestroy() override;

    /// Asks the service to show `myPlacementID`; returns at once and resets no flag.
    void ShowAd();
    /// Sends consent "true" for categories "gdpr" then "privacy".
    void ConfirmConsent() { SendConsent("true"); }
    /// Sends consent "false" for categories "gdpr" then "privacy".
    void DeclineConsent() { SendConsent("false"); }

    void OnAdReady(const std::string& placementId) override;
    void OnAdError(const std::string&) override {}
    void OnAdStart(const std::string&) override {}
    void OnAdFinish(const std::string& placementId, ShowResult result) override;

private:
    void SendConsent(const char* value);
    bool registered_ = false;
};

}  // namespace gb
