// Power-up icons: wide and narrow bars with arrows, a ball with short or long speed lines, a
// bowl under a ball, three balls, a magnet, three rising shots.

#include "scenes/templates/Icons.h"

namespace gb {

namespace {
void Arrow(ShapeSprite& s, Vec2 at, float pointingDeg, float size, Color c) {
    s.Add(VectorShape::Polygon(3, size, c, pointingDeg, at));
}
}  // namespace

Color PowerUpColor(int kind) {
    return kind == 3 || kind == 5 ? Color::Rgb(0xff5a5a) : Color::Rgb(0x5dffb0);
}

void AddPowerUpIcon(ShapeSprite& s, int kind, Color c, float k) {
    auto P = [k](float x, float y) { return Vec2{x * k, y * k}; };
    switch (kind) {
        case 2:  // wide: a long bar with arrows pointing out
            s.Add(VectorShape::RoundedRect(P(12, 3.2f), 1.6f * k, c));
            Arrow(s, P(8.5f, 0), 0, 3.2f * k, c);
            Arrow(s, P(-8.5f, 0), 180, 3.2f * k, c);
            break;
        case 3:  // narrow: a short bar with arrows pointing in
            s.Add(VectorShape::RoundedRect(P(5, 3.2f), 1.6f * k, c));
            Arrow(s, P(8, 0), 180, 3.2f * k, c);
            Arrow(s, P(-8, 0), 0, 3.2f * k, c);
            break;
        case 4:  // slow: a ball with one short trail
            s.Add(VectorShape::Circle(3.4f * k, c, P(3.5f, 0)));
            s.Add(VectorShape::Line(P(-7, 0), P(-1.5f, 0), 1.6f * k, c.WithAlpha(0.7f)));
            break;
        case 5:  // fast: a ball with three long trails
            s.Add(VectorShape::Circle(3.4f * k, c, P(5, 0)));
            for (float y : {-3.0f, 0.0f, 3.0f})
                s.Add(VectorShape::Line(P(-9, y), P(0.5f, y), 1.3f * k, c.WithAlpha(0.75f)));
            break;
        case 6:  // barrier: a bowl that catches a ball
            s.Add(VectorShape::Arc(7.5f * k, 2.4f * k, 200, 340, c));
            s.Add(VectorShape::Circle(2.6f * k, c, P(0, 1.5f)));
            break;
        case 7:  // multi-ball: three balls
            for (Vec2 at : {P(0, 4.2f), P(-4.4f, -3), P(4.4f, -3)})
                s.Add(VectorShape::Circle(2.9f * k, c, at));
            break;
        case 8:  // magnet: a U with pale tips
            s.Add(VectorShape::Arc(5.5f * k, 3.2f * k, 180, 360, c, P(0, 1)));
            s.Add(VectorShape::RoundedRect(P(3.4f, 3.2f), 0.6f * k, Color::Rgb(0xf0f4ff),
                                           P(-5.5f, 2.6f)));
            s.Add(VectorShape::RoundedRect(P(3.4f, 3.2f), 0.6f * k, Color::Rgb(0xf0f4ff),
                                           P(5.5f, 2.6f)));
            break;
        case 9:  // shots: three rising bolts
            for (float x : {-5.0f, 0.0f, 5.0f}) {
                s.Add(VectorShape::Line(P(x, -6), P(x, 2), 1.6f * k, c));
                Arrow(s, P(x, 4), 90, 2.6f * k, c);
            }
            break;
        default:
            s.Add(VectorShape::Circle(2.5f * k, c));
            break;
    }
}

}  // namespace gb
