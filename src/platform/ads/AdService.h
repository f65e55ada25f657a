#pragma once
// What the game asks of a rewarded-video advert service. Notifications arrive on the main
// thread, during the frame (the service is pumped by the app before the engine's frame).

#include <string>

namespace gb {

enum class ShowResult { Failed = 0, Skipped = 1, Finished = 2 };

/// Receives the service's notifications.
class AdListener {
public:
    virtual ~AdListener() = default;
    virtual void OnAdReady(const std::string& placementId) = 0;
    virtual void OnAdError(const std::string& message) = 0;
    virtual void OnAdStart(const std::string& placementId) = 0;
    virtual void OnAdFinish(const std::string& placementId, ShowResult result) = 0;
};

class AdService {
public:
    virtual ~AdService() = default;
    /// Sets the one receiver of notifications (null: none).
    virtual void SetListener(AdListener* listener) = 0;
    virtual void Initialize(const std::string& gameId, bool testMode) = 0;
    /// Shows the placement over the game; the finish notification tells how it ended.
    virtual void Show(const std::string& placementId) = 0;
    /// Passes one metadata record: a category holding a string key and value.
    virtual void SetMetaData(const std::string& category, const std::string& key,
                             const std::string& value) = 0;
};

}  // namespace gb
