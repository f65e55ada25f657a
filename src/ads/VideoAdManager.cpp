/*
 * Keeps one manager registered with the advert service across scene changes and turns what the
 * service reports into flags. Start does the registering and OnDestroy undoes it; calls to the
 * service are skipped when the platform has none.
 */
#include "ads/VideoAdManager.h"

#include "platform/core/Services.h"

namespace gb {

void VideoAdManager::Start() {
    if (!instance) {
        object()->keepAcrossScenes = true;
        ClaimInstance();
    } else if (instance.get() != this) {
        // A later scene's copy: the first manager stays the service's one listener.
        object()->Remove();
        return;
    }
    gameID = GB_AD_GAME_ID;
    if (AdService* ads = Platform().ads) {
        // Listening comes first, so a notification raised during Initialize already reaches this
        // manager.
        ads->SetListener(this);
        registered_ = true;
        ads->Initialize(gameID, testMode);
    }
}

// A duplicate dropped by Start never set registered_, so destroying it leaves the first manager
// listening.
void VideoAdManager::OnDestroy() {
    // The service must never call into a freed manager.
    if (AdService* ads = Platform().ads; ads && registered_) ads->SetListener(nullptr);
    registered_ = false;
}

void VideoAdManager::ShowAd() {
    if (AdService* ads = Platform().ads) ads->Show(myPlacementID);
}

void VideoAdManager::SendConsent(const char* value) {
    AdService* ads = Platform().ads;
    if (!ads) return;
    ads->SetMetaData("gdpr", "consent", value);
    ads->SetMetaData("privacy", "consent", value);
}

void VideoAdManager::OnAdReady(const std::string& placementId) {
    allowButton = placementId == myPlacementID;
}

void VideoAdManager::OnAdFinish(const std::string&, ShowResult result) {
    switch (result) {
        case ShowResult::Finished:
            adSuccess = true;
            showAdFail = false;
            break;
        case ShowResult::Skipped:
            adSuccess = false;
            showAdFail = true;
            break;
        // adSuccess stays as it was, so a reward not yet collected survives a later failure.
        case ShowResult::Failed:
            showAdFail = true;
            break;
    }
}

}  // namespace gb
