/*
 * Collects what can be seen of a running game into one JSON object, for the simulator's state file
 * and the web page's test hook. It reads the engine, the live single objects, the interface,
 * sound, adverts and settings between frames. Sections with nothing to report are still present as
 * empty objects or arrays, so a reader need not test for the keys.
 */
#include "app/StateDump.h"

#include "app/Game.h"
#include "platform/audio/NullAudio.h"
#include "platform/core/Core.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Inspection.h"

namespace gb {

namespace {

// Entries are keyed by type name, so if two live objects shared one, the later would replace the
// earlier.
nlohmann::json Singles() {
    nlohmann::json out = nlohmann::json::object();
    for (Behaviour* b : LiveSingles()) {
        nlohmann::json fields = nlohmann::json::object();
        b->Inspect(fields);
        out[b->TypeName()] = std::move(fields);
    }
    return out;
}

}  // namespace

nlohmann::json BuildStateDump(Game& game) {
    Engine& e = game.engine();
    nlohmann::json j;
    j["scene"] = e.activeScene();
    j["frame"] = Time::frameCount;
    j["time"] = Time::time;
    j["timeScale"] = Time::timeScale;
    nlohmann::json singles = Singles();
    // The player, timer and countdown sections are copies taken out of singles, so they must be
    // built before singles is moved into the result.
    j["player"] =
        singles.contains("DataManager") ? singles["DataManager"] : nlohmann::json::object();
    j["timer"] = singles.contains("TimerDataManager") ? singles["TimerDataManager"]
                                                      : nlohmann::json::object();
    nlohmann::json countdown = nlohmann::json::object();
    if (singles.contains("LifeTimerRewards")) {
        // A field the object did not report becomes an empty string.
        for (const char* k : {"timerString", "adTimerString", "dailyTimerString"})
            countdown[k] = singles["LifeTimerRewards"].value(k, "");
    }
    j["countdown"] = std::move(countdown);
    j["singles"] = std::move(singles);

    j["shown"] = CollectShownUI(e);
    nlohmann::json texts = nlohmann::json::array();
    for (auto& [name, text] : CollectShownLabels(e))
        texts.push_back({{"name", name}, {"text", text}});
    j["texts"] = std::move(texts);
    nlohmann::json buttons = nlohmann::json::array();
    for (auto& b : CollectButtons(e))
        buttons.push_back({{"name", b.name}, {"calls", b.calls}, {"shown", b.shown}});
    j["buttons"] = std::move(buttons);

    nlohmann::json sounds = nlohmann::json::array();
    // Only the silent backend is asked for its plays; with any other the cast gives null and the
    // list stays empty.
    if (auto* audio = dynamic_cast<NullAudio*>(&game.audio()))
        for (auto& p : audio->Plays()) sounds.push_back(p);
    j["sounds"] = std::move(sounds);

    j["ads"] = game.AdLog();
    nlohmann::json settings = nlohmann::json::object();
    for (auto& [k, v] : SettingsStore::Game().Values()) settings[k] = v;
    j["settings"] = std::move(settings);

    nlohmann::json pending = nlohmann::json::array();
    for (auto& p : e.PendingSteps())
        pending.push_back({{"object", p.object}, {"step", p.step}, {"due", p.due}});
    j["pending"] = std::move(pending);
    return j;
}

}  // namespace gb
