#pragma once
// A painter that keeps a frame's drawing as a list and a signature of it, to be replayed onto
// a real painter. A window draws each frame here first and replays it only when the signature
// differs from the last frame shown: a screen where nothing moves costs no drawing at all. Where
// only part of it moves, the recorder tells which pixels can differ from the frame shown (the
// places, old and new, of the drawing that changed) and replays only what touches them.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/render/Painter.h"

namespace gb {

class FrameRecorder final : public Painter {
public:
    /// Measures text with `target` (and reports its size), which must outlive the recorder.
    explicit FrameRecorder(Painter& target) : target_(target) {}

    /// Forgets the last frame's drawing and starts a new one (call before drawing a frame).
    void Begin();
    /// Whether this frame's drawing differs from the one last replayed (true after Invalidate).
    bool Changed() const { return invalid_ || now_.signature != shown_.signature; }
    /// Draws the recorded frame on the target and remembers it as the one shown.
    void Replay();
    /// Draws on the target only the recorded drawing that touches `within`, whole-pixel
    /// rectangles handed one at a time to `limit` before their drawing (and then an empty
    /// one), and remembers the frame as the one shown. With `clipped` that drawing is clipped to
    /// the rectangle, which the target is to limit its drawing to; without, the target is only
    /// to clear within it (the drawing may spill out).
    void Replay(const std::vector<Rect>& within, const std::function<void(Rect)>& limit,
                bool clipped = true);
    /// The whole-pixel rectangles, within the target, outside which this frame looks as the
    /// one last replayed; false when the whole frame is to be drawn (nothing kept to compare
    /// with, the size changed, Invalidate, or the rectangles would cover more than `maxArea`
    /// square pixels).
    bool Damage(std::vector<Rect>* out, float maxArea);
    /// The next frame is drawn whatever it holds (the window was uncovered or resized).
    void Invalidate() { invalid_ = true; }
    std::uint64_t Signature() const { return now_.signature; }

    int Width() const override { return target_.Width(); }
    int Height() const override { return target_.Height(); }
    void SetTransform(const Transform2D& t) override;
    const Transform2D& GetTransform() const override { return transform_; }
    void SetBlend(BlendMode mode) override;
    void SetClip(Rect pixels) override;
    void Clear(Color c) override;
    void FillCircle(Vec2 center, float radius, Color c) override;
    void Annulus(Vec2 center, float innerRadius, float outerRadius, Color c) override;
    void Arc(Vec2 center, float radius, float thickness, float startDeg, float endDeg,
             Color c) override;
    void RoundedRect(Rect r, float cornerRadius, Color c) override;
    void Line(Vec2 a, Vec2 b, float thickness, Color c) override;
    void ConvexPolygon(const Vec2* points, int count, Color c) override;
    void Text(std::string_view utf8, Vec2 anchor, const TextStyle& style, Color c) override;
    Vec2 MeasureText(std::string_view utf8, const TextStyle& style) override;
    void AdditivePicture(std::uint64_t key, Rect bounds, Color tint, const PicturePainter& paint,
                         bool upright = false) override;
    void Picture(std::uint64_t key, Rect bounds, Color tint, const PicturePainter& paint,
                 bool upright = false) override;
    void BackdropPicture(std::uint64_t key, Rect bounds, Color tint,
                         const PicturePainter& paint) override;
    /// Presenting is the window's business once it has replayed the frame.
    void Present() override {}

private:
    enum class Op : std::uint8_t {
        Transform,
        Blend,
        Clip,
        Clear,
        Circle,
        Annulus,
        Arc,
        RoundedRect,
        Line,
        Polygon,
        Text,
        Picture,
        Blended,
        Backdrop
    };
    struct Command {
        Op op;
        std::uint8_t flags = 0;   // blend mode, text alignment and boldness, upright
        std::uint32_t index = 0;  // into points / texts / pictures
        std::uint32_t count = 0;
        std::uint32_t state = 0;  // into states: the transform and clip it is drawn under
        float f[8] = {};
        Color color;
        std::uint64_t key = 0;
        std::uint64_t hash = 0;  // what it draws, and under which transform, clip and blend
    };
    struct State {
        Transform2D transform;
        Rect clip;
    };
    // One frame's drawing; the pixels each command may touch are found when first asked for.
    struct Frame {
        std::vector<Command> commands;
        std::vector<Vec2> points;
        std::vector<std::string> texts;
        std::vector<PicturePainter> pictures;
        std::vector<State> states;
        std::vector<Rect> boxes;  // per command; w < 0: not found yet
        std::uint64_t signature = 0;
        int width = 0, height = 0;
        void Clear();
    };
    Command& Add(Op op, Color c, std::initializer_list<float> values);
    Command& AddPicture(Op op, std::uint64_t key, Rect bounds, Color tint,
                        const PicturePainter& paint);
    // Completes the command last added: its hash joins the signature.
    void Finish(Command& cmd);
    void NewState();
    // The window pixels `frame`'s command `i` may touch, a little wide; empty if none.
    const Rect& Box(Frame& frame, std::size_t i);
    // Adds `r` (if it is not empty) to the damage in `out`, merging rectangles that meet.
    static void AddDamage(std::vector<Rect>* out, Rect r);
    // Replays every command, drawing those that touch `within` (all when null), clipped to it
    // or not.
    void ReplayCommands(const Rect* within, bool clipped);
    void Shown();

    Painter& target_;
    Transform2D transform_;
    Rect clip_;
    BlendMode blend_ = BlendMode::Alpha;
    std::uint64_t stateHash_ = 0;
    Frame now_, shown_;
    bool invalid_ = true;
};

}  // namespace gb
