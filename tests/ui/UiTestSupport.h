#pragma once
// Shared by the interface tests: a painter that records what it is asked to draw, with a
// predictable text measure, and a fixture holding an engine with one canvas.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Utf8.h"
#include "platform/render/Painter.h"
#include "platform/ui/Canvas.h"

namespace gb::test {

/// Text is kCharWidth x size per code point and kLineHeight x size per line.
class RecordingPainter final : public Painter {
public:
    static constexpr float kCharWidth = 0.5f;
    static constexpr float kLineHeight = 1.25f;

    struct Shape {
        std::string kind;  // "rrect", "circle", "text", ...
        Vec2 at;  // window pixels: a rectangle's top-left, a circle's centre, a text anchor
        std::string text;
        Color color;
        Rect clip;
    };

    RecordingPainter(int w, int h) : w_(w), h_(h) {}
    std::vector<Shape> shapes;

    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (auto& s : shapes)
            if (s.kind == "text") out.push_back(s.text);
        return out;
    }

    int Width() const override { return w_; }
    int Height() const override { return h_; }
    void SetTransform(const Transform2D& t) override { t_ = t; }
    const Transform2D& GetTransform() const override { return t_; }
    void SetBlend(BlendMode) override {}
    void SetClip(Rect pixels) override { clip_ = pixels; }
    void Clear(Color) override {}
    void FillCircle(Vec2 c, float, Color col) override { Add("circle", c, col); }
    void Annulus(Vec2 c, float, float, Color col) override { Add("annulus", c, col); }
    void Arc(Vec2 c, float, float, float, float, Color col) override { Add("arc", c, col); }
    void RoundedRect(Rect r, float, Color col) override {
        Vec2 a = t_.Apply({r.x, r.y}), b = t_.Apply({r.x + r.w, r.y + r.h});
        shapes.push_back({"rrect", {std::min(a.x, b.x), std::min(a.y, b.y)}, "", col, clip_});
    }
    void Line(Vec2 a, Vec2, float, Color col) override { Add("line", a, col); }
    void ConvexPolygon(const Vec2* p, int, Color col) override { Add("polygon", p[0], col); }
    void Text(std::string_view s, Vec2 anchor, const TextStyle&, Color col) override {
        shapes.push_back({"text", t_.Apply(anchor), std::string(s), col, clip_});
    }
    Vec2 MeasureText(std::string_view s, const TextStyle& st) override {
        return {static_cast<float>(CountCodePoints(s)) * st.size * kCharWidth,
                st.size * kLineHeight};
    }
    void Present() override {}

private:
    void Add(const char* kind, Vec2 p, Color c) {
        shapes.push_back({kind, t_.Apply(p), "", c, clip_});
    }
    int w_, h_;
    Transform2D t_;
    Rect clip_;
};

/// An engine with a window of the reference size and one canvas root named "canvas".
class UiTest : public ::testing::Test {
protected:
    Engine engine{7};
    Object* root = nullptr;
    Canvas* canvas = nullptr;

    void SetUp() override {
        Canvas::SetTranslator(nullptr);
        Canvas::SetParameterTest(nullptr);
        SetScreen(1080, 1920);
        root = engine.Create("canvas");
        canvas = root->Add<Canvas>();
        engine.Awaken();
    }
    void TearDown() override {
        Canvas::SetTranslator(nullptr);
        Canvas::SetParameterTest(nullptr);
    }

    void SetScreen(int w, int h) {
        engine.input().screenWidth = w;
        engine.input().screenHeight = h;
    }
    /// Creates `name` under `parent` (the canvas by default) with widget T.
    template <class T>
    T* Make(const std::string& name, Object* parent = nullptr) {
        Object* o = engine.Create(name, parent ? parent : root);
        T* t = o->Add<T>();
        engine.Awaken();
        return t;
    }
    void Press(Vec2 pixel, int64_t id = 0) {
        engine.QueueInput({InputEvent::Type::PointerDown, id, pixel});
    }
    void Move(Vec2 pixel, int64_t id = 0) {
        engine.QueueInput({InputEvent::Type::PointerMove, id, pixel});
    }
    void Release(Vec2 pixel, int64_t id = 0) {
        engine.QueueInput({InputEvent::Type::PointerUp, id, pixel});
    }
    void Tap(Vec2 pixel) {
        Press(pixel);
        Release(pixel);
        Step();
    }
    void Step(float seconds = 1.0f / 60) { engine.Frame(seconds); }
};

}  // namespace gb::test
