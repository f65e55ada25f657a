#pragma once
// Headless painter: draws nothing, counts what it was asked to draw.

#include "platform/render/Painter.h"

namespace gb {

/// Painter for the simulator and tests without a renderer. MeasureText approximates DejaVu
/// Sans (0.55 x size per character, 1.16 x size per line) so layout code gets sensible sizes.
class NullPainter final : public Painter {
public:
    struct Counts {
        int clears = 0, circles = 0, annuli = 0, arcs = 0, roundedRects = 0, lines = 0,
            polygons = 0, texts = 0, presents = 0;
        int Shapes() const {
            return circles + annuli + arcs + roundedRects + lines + polygons + texts;
        }
    };

    static constexpr float kCharWidth = 0.55f;   // of the font size, per character
    static constexpr float kLineHeight = 1.16f;  // of the font size

    NullPainter(int width = 1080, int height = 1920) : width_(width), height_(height) {}

    /// Approximate size of one line of text, for any painter that has no font.
    static Vec2 ApproximateText(std::string_view utf8, const TextStyle& style);

    const Counts& GetCounts() const { return counts_; }
    void ResetCounts() { counts_ = {}; }
    BlendMode Blend() const { return blend_; }
    Rect Clip() const { return clip_; }

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    void SetTransform(const Transform2D& t) override { transform_ = t; }
    const Transform2D& GetTransform() const override { return transform_; }
    void SetBlend(BlendMode mode) override { blend_ = mode; }
    void SetClip(Rect pixels) override { clip_ = pixels; }
    void Clear(Color) override { ++counts_.clears; }
    void FillCircle(Vec2, float, Color) override { ++counts_.circles; }
    void Annulus(Vec2, float, float, Color) override { ++counts_.annuli; }
    void Arc(Vec2, float, float, float, float, Color) override { ++counts_.arcs; }
    void RoundedRect(Rect, float, Color) override { ++counts_.roundedRects; }
    void Line(Vec2, Vec2, float, Color) override { ++counts_.lines; }
    void ConvexPolygon(const Vec2*, int, Color) override { ++counts_.polygons; }
    void Text(std::string_view, Vec2, const TextStyle&, Color) override { ++counts_.texts; }
    Vec2 MeasureText(std::string_view utf8, const TextStyle& style) override {
        return ApproximateText(utf8, style);
    }
    void Present() override { ++counts_.presents; }

private:
    int width_, height_;
    Transform2D transform_;
    BlendMode blend_ = BlendMode::Alpha;
    Rect clip_;
    Counts counts_;
};

}  // namespace gb
