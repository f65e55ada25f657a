#pragma once
// A painter that lays text out with a real painter's fonts and draws nothing: a layout pass
// through it fills every label's lines as a frame would, at a fraction of a frame's cost.

#include "platform/render/Painter.h"

namespace gb::test {

class MeasuringPainter final : public Painter {
public:
    explicit MeasuringPainter(Painter& fonts) : fonts_(fonts) {}

    int Width() const override { return fonts_.Width(); }
    int Height() const override { return fonts_.Height(); }
    // The transform reaches the real painter: its glyph size, and so each width, follows it.
    void SetTransform(const Transform2D& t) override { fonts_.SetTransform(t); }
    const Transform2D& GetTransform() const override { return fonts_.GetTransform(); }
    void SetBlend(BlendMode) override {}
    void SetClip(Rect) override {}
    void Clear(Color) override {}
    void FillCircle(Vec2, float, Color) override {}
    void Annulus(Vec2, float, float, Color) override {}
    void Arc(Vec2, float, float, float, float, Color) override {}
    void RoundedRect(Rect, float, Color) override {}
    void Line(Vec2, Vec2, float, Color) override {}
    void ConvexPolygon(const Vec2*, int, Color) override {}
    void Text(std::string_view, Vec2, const TextStyle&, Color) override {}
    Vec2 MeasureText(std::string_view utf8, const TextStyle& style) override {
        return fonts_.MeasureText(utf8, style);
    }
    void Present() override {}

private:
    Painter& fonts_;
};

}  // namespace gb::test
