#pragma once
// The advert service of this build: no advert network exists, so videos are our own house
// advert, shown as a full-screen card (AdCard). Nothing is ever sent over a network.
//
// Behaviour:
// - Initialize starts loading; the placement "rewardedVideo" reports ready kReadyDelay seconds
//   of pumped time later (Mode::Offline: never). A listener set while ready is told at once.
// - Show while ready shows the card (start notification); tapping skip ends it Skipped, tapping
//   close after the countdown ends it Finished. Show when not ready, of another placement,
//   or in Mode::Fail reports an error and then Failed. Show while a card shows reports an error
//   only.
// - Scripted outcomes (the simulator's "ad" events), which override the mode:
//   "ready"    reports readiness now and keeps the service ready, even offline;
//   "finished", "skipped", "failed"  end the showing card now with that result, or, with no
//              card showing, make the next Show end at once with it (several queue in order).
// - Notifications are queued and delivered by Pump, which the app calls on the main thread
//   once per frame before the engine's frame.

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/ads/AdCard.h"
#include "platform/ads/AdService.h"

namespace gb {

class Painter;

class SimulatedAdService final : public AdService {
public:
    enum class Mode { Normal, Offline, Fail };
    static constexpr float kReadyDelay = 1.5f;  ///< seconds from Initialize to ready
    static constexpr const char* kPlacement = "rewardedVideo";

    explicit SimulatedAdService(Mode mode = Mode::Normal);

    void SetListener(AdListener* listener) override;
    void Initialize(const std::string& gameId, bool testMode) override;
    void Show(const std::string& placementId) override;
    void SetMetaData(const std::string& category, const std::string& key,
                     const std::string& value) override;

    /// Advances by `seconds` of real time (capped at 1/3 s) and delivers queued notifications.
    void Pump(float seconds);
    /// Applies a scripted outcome ("ready", "finished", "skipped", "failed"); false if unknown.
    bool Script(std::string_view outcome);

    bool Ready() const { return ready_; }
    bool Showing() const { return card_.has_value(); }
    const AdCard* Card() const { return card_ ? &*card_ : nullptr; }

    /// Pointer events while the card shows, in window pixels of a `screen`-pixel window. A
    /// control acts when pressed and released on it by the same pointer.
    void PointerDown(int64_t pointerId, Vec2 pixel, Vec2 screen);
    void PointerUp(int64_t pointerId, Vec2 pixel, Vec2 screen);

    /// Draws the card, if one shows, over everything on the painter's target.
    void Draw(Painter& p) const;

    /// {"ready", "gameId", "testMode", "shown": [placement per request], "results": [{"placement",
    /// "result"} per finish notification], "consent": [{"category", "key", "value"}]}.
    nlohmann::json Log() const;

private:
    struct Note {
        enum class Kind { Ready, Error, Start, Finish } kind;
        std::string text;  // placement id, or the error message
        ShowResult result = ShowResult::Failed;
    };

    void Finish(const std::string& placementId, ShowResult result);
    void Fail(const std::string& placementId, const std::string& why);
    void Post(Note note) { notes_.push_back(std::move(note)); }

    Mode mode_;
    AdListener* listener_ = nullptr;
    bool initialized_ = false;
    bool ready_ = false;
    float readyIn_ = -1;  // seconds until ready; negative: not loading
    std::string gameId_;
    bool testMode_ = false;
    std::optional<AdCard> card_;
    std::optional<std::pair<int64_t, AdCard::Control>> press_;
    std::deque<ShowResult> scripted_;
    std::deque<Note> notes_;
    nlohmann::json shown_ = nlohmann::json::array();
    nlohmann::json results_ = nlohmann::json::array();
    nlohmann::json consent_ = nlohmann::json::array();
};

}  // namespace gb
