/*
 * Plays the part of a rewarded-video service with one card and a queue of notes. Requests, taps
 * and scripted outcomes change the state at once but only post notes; Pump runs the clocks and
 * then hands the notes to the listener. Endings pass through Finish, so the result log and the
 * finish notes agree. Show needs readiness, reached by Initialize plus pumped time or by a script,
 * unless a scripted result is waiting.
 */
#include "platform/ads/SimulatedAdService.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace gb {

namespace {

// After a 2 s stall the countdown moves on by only a third of a second, so a hitch cannot swallow
// it.
constexpr float kMaxPumpSeconds = 1.0f / 3.0f;

const char* ResultName(ShowResult r) {
    switch (r) {
        case ShowResult::Failed:
            return "failed";
        case ShowResult::Skipped:
            return "skipped";
        case ShowResult::Finished:
            return "finished";
    }
    return "unknown";
}

}  // namespace

SimulatedAdService::SimulatedAdService(Mode mode) : mode_(mode) {}

void SimulatedAdService::SetListener(AdListener* listener) {
    // Setting the same listener again does not repeat the ready note.
    bool fresh = listener && listener != listener_;
    listener_ = listener;
    if (fresh && ready_) Post({Note::Kind::Ready, kPlacement});
}

void SimulatedAdService::Initialize(const std::string& gameId, bool testMode) {
    if (initialized_) return;
    initialized_ = true;
    gameId_ = gameId;
    testMode_ = testMode;
    // If a script has already made the service ready, no load is started, which avoids a second
    // ready note.
    if (mode_ != Mode::Offline && !ready_) readyIn_ = kReadyDelay;
}

void SimulatedAdService::Show(const std::string& placementId) {
    // Logged before any check, so refused requests appear as well.
    shown_.push_back(placementId);
    // Tested before the scripted results, so a refused request does not use one up.
    if (card_) {
        Post({Note::Kind::Error, "a video is already showing"});
        return;
    }
    if (!scripted_.empty()) {
        ShowResult r = scripted_.front();
        scripted_.pop_front();
        if (r == ShowResult::Failed) Post({Note::Kind::Error, "the video failed to show"});
        Finish(placementId, r);
        return;
    }
    if (placementId != kPlacement) return Fail(placementId, "no such placement: " + placementId);
    if (!ready_) return Fail(placementId, "no video is ready");
    if (mode_ == Mode::Fail) return Fail(placementId, "the video failed to show");
    card_.emplace(placementId, testMode_);
    // Drops a press left over from a card that a script ended while a finger was down.
    press_.reset();
    Post({Note::Kind::Start, placementId});
}

void SimulatedAdService::SetMetaData(const std::string& category, const std::string& key,
                                     const std::string& value) {
    consent_.push_back({{"category", category}, {"key", key}, {"value", value}});
}

void SimulatedAdService::Fail(const std::string& placementId, const std::string& why) {
    Post({Note::Kind::Error, why});
    Finish(placementId, ShowResult::Failed);
}

void SimulatedAdService::Finish(const std::string& placementId, ShowResult result) {
    results_.push_back({{"placement", placementId}, {"result", ResultName(result)}});
    Post({Note::Kind::Finish, placementId, result});
}

bool SimulatedAdService::Script(std::string_view outcome) {
    std::optional<ShowResult> result;
    if (outcome == "ready") {
        ready_ = true;
        readyIn_ = -1;
        Post({Note::Kind::Ready, kPlacement});
        return true;
    }
    if (outcome == "finished") result = ShowResult::Finished;
    if (outcome == "skipped") result = ShowResult::Skipped;
    if (outcome == "failed") result = ShowResult::Failed;
    if (!result) return false;
    if (card_) {
        // Copied because placementId() refers into the card, which the next line destroys.
        std::string placement = card_->placementId();
        card_.reset();
        Finish(placement, *result);
    } else {
        scripted_.push_back(*result);
    }
    return true;
}

void SimulatedAdService::Pump(float seconds) {
    // Negative and non-finite times count as 0; a NaN would otherwise spread into the countdown.
    float dt = std::isfinite(seconds) ? std::clamp(seconds, 0.0f, kMaxPumpSeconds) : 0.0f;
    if (readyIn_ >= 0) {
        readyIn_ -= dt;
        if (readyIn_ <= 0) {
            readyIn_ = -1;
            // ready_ is not cleared after a video, so later requests need no new load.
            ready_ = true;
            Post({Note::Kind::Ready, kPlacement});
        }
    }
    if (card_) card_->Advance(dt);

    // A listener may call Show from a notification: what that posts waits for the next pump.
    std::deque<Note> due;
    due.swap(notes_);
    for (const Note& n : due) {
        // Without a listener the note is dropped, not kept. The test is made per note because a
        // callback may change the listener.
        if (!listener_) continue;
        switch (n.kind) {
            case Note::Kind::Ready:
                listener_->OnAdReady(n.text);
                break;
            case Note::Kind::Error:
                listener_->OnAdError(n.text);
                break;
            case Note::Kind::Start:
                listener_->OnAdStart(n.text);
                break;
            case Note::Kind::Finish:
                listener_->OnAdFinish(n.text, n.result);
                break;
        }
    }
}

void SimulatedAdService::PointerDown(int64_t pointerId, Vec2 pixel, Vec2 screen) {
    if (!card_) return;
    AdCard::Control c = card_->ControlAt(pixel, screen);
    if (c != AdCard::Control::None) press_ = std::make_pair(pointerId, c);
}

void SimulatedAdService::PointerUp(int64_t pointerId, Vec2 pixel, Vec2 screen) {
    // Only the pointer that pressed last on an active control can trigger it.
    if (!card_ || !press_ || press_->first != pointerId) return;
    AdCard::Control pressed = press_->second;
    press_.reset();
    // The control may change under a held finger: pressing Skip at 4.9 s and releasing at 5.1 s
    // finds Close, so nothing happens and a new tap is needed.
    if (card_->ControlAt(pixel, screen) != pressed) return;
    std::string placement = card_->placementId();
    card_.reset();
    Finish(placement,
           pressed == AdCard::Control::Close ? ShowResult::Finished : ShowResult::Skipped);
}

void SimulatedAdService::Draw(Painter& p) const {
    if (card_) card_->Draw(p);
}

nlohmann::json SimulatedAdService::Log() const {
    return {{"ready", ready_}, {"gameId", gameId_},   {"testMode", testMode_},
            {"shown", shown_}, {"results", results_}, {"consent", consent_}};
}

}  // namespace gb
