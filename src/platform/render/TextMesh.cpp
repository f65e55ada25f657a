#include "platform/render/TextMesh.h"

#include "platform/render/LocalDrawScope.h"

namespace gb {

void TextMesh::Draw(Painter& painter) {
    if (text.empty()) return;
    LocalDrawScope scope(painter, *object());
    TextStyle style{size, align, bold};
    Vec2 anchor;
    if (middle) {
        // The line box runs down the screen from its anchor: up in local units when the
        // transform flips y (the world camera), down otherwise.
        const Transform2D& t = painter.GetTransform();
        float half = painter.MeasureText(text, style).y / 2;
        anchor.y = t.a * t.d - t.b * t.c < 0 ? half : -half;
    }
    painter.Text(text, anchor, style, color);
}

}  // namespace gb
