#pragma once
// A finger pressed and lifted at the centre of a shown button, as the test fixtures tap.

#include <string>

#include "app/Game.h"
#include "platform/ui/Canvas.h"

namespace gb {

/// Queues a press and a lift at the centre of the shown button bound to `calls`; false (and
/// nothing queued) if no such button is shown. The caller runs the frame.
inline bool QueueTap(Game& game, const std::string& calls) {
    auto centre = FindButtonCentre(game.engine(), calls);
    if (!centre) return false;
    InputEvent ev;
    ev.type = InputEvent::Type::PointerDown;
    ev.pixel = *centre;
    game.QueueInput(ev);
    ev.type = InputEvent::Type::PointerUp;
    game.QueueInput(ev);
    return true;
}

}  // namespace gb
