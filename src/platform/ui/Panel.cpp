/*
 * Fills the frame's rounded rectangle and then strokes the border over it, leaving out either part
 * when its own settings make it invisible.
 */
#include "platform/ui/Panel.h"

namespace gb {

void Panel::Paint(Painter& painter, const UIFrame& frame) {
    if (frame.alpha <= 0) return;
    if (color.a > 0)
        painter.RoundedRect(frame.rect, cornerRadius, color.WithAlpha(color.a * frame.alpha));
    if (borderWidth > 0 && borderColor.a > 0)
        Theme::StrokeRoundedRect(painter, frame.rect, cornerRadius, borderWidth,
                                 borderColor.WithAlpha(borderColor.a * frame.alpha));
}

}  // namespace gb
