/*
 * Maps one SDL event to at most one engine event. Translate fills a local event in the switch and
 * appends it at the end, while events the engine has no use for return early and leave the output
 * untouched. No state is kept between calls; the pixel scales are read for mouse positions alone.
 */
#include "platform/input/SdlInput.h"

namespace gb {

namespace {
// Touch fingers get ids above the mouse's 0; SDL finger ids may be any value, so offset them.
constexpr int64_t kFingerIdBase = 1;
}  // namespace

void SdlInput::Translate(const SDL_Event& e, int w, int h, std::vector<InputEvent>* out) {
    InputEvent ev;
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // SDL also reports touches as mouse events under this id; letting them through would
            // deliver a finger press twice.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
            ev.type = e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Type::PointerDown
                                                    : InputEvent::Type::PointerUp;
            // With a scale of 2, window x 100 becomes pixel 200.
            ev.pixel = {e.button.x * pixelScaleX, e.button.y * pixelScaleY};
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return;
            ev.type = InputEvent::Type::PointerMove;
            ev.pixel = {e.motion.x * pixelScaleX, e.motion.y * pixelScaleY};
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            ev.type = e.type == SDL_FINGERDOWN ? InputEvent::Type::PointerDown
                      : e.type == SDL_FINGERUP ? InputEvent::Type::PointerUp
                                               : InputEvent::Type::PointerMove;
            // Finger 0 becomes pointer 1, clear of the mouse.
            ev.pointerId = kFingerIdBase + static_cast<int64_t>(e.tfinger.fingerId);
            // SDL gives finger positions as fractions of the window, so 0.5 across 800 pixels is
            // 400.
            ev.pixel = {e.tfinger.x * static_cast<float>(w), e.tfinger.y * static_cast<float>(h)};
            break;
        case SDL_KEYDOWN:
            // Holding the key down must not send Escape again and again.
            if (e.key.repeat) return;
            if (e.key.keysym.sym != SDLK_ESCAPE && e.key.keysym.sym != SDLK_AC_BACK) return;
            ev.type = InputEvent::Type::KeyDown;
            ev.key = Key::Escape;
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                ev.type = InputEvent::Type::Focus;
                ev.focused = e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
                break;
            }
            return;
        // Going to the background counts as losing focus, as for a desktop window.
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERFOREGROUND:
            ev.type = InputEvent::Type::Focus;
            ev.focused = e.type == SDL_APP_DIDENTERFOREGROUND;
            break;
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            ev.type = InputEvent::Type::Quit;
            break;
        default:
            return;
    }
    out->push_back(ev);
}

}  // namespace gb
