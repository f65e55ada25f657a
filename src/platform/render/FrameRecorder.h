#pragma once
// A painter that keeps a frame's drawing as a list and a signature of it, to be replayed onto
// a real painter. A window draws each frame here first and replays it only when the signature
// differs from the last frame shown: a screen where nothing moves costs no drawing at all.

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
    bool Changed() const { return invalid_ || signature_ != shown_; }
    /// Draws the recorded frame on the target and remembers it as the one shown.
    void Replay();
    /// The next frame is drawn whatever it holds (the window was uncovered or resized).
    void Invalidate() { invalid_ = true; }
    std::uint64_t Signature() const { return signature_; }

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
        Transform, Blend, Clip, Clear, Circle, Annulus, Arc, RoundedRect, Line, Polygon, Text,
        Picture, Blended, Backdrop
    };
    struct Command {
        Op op;
        std::uint8_t flags = 0;  // blend mode, text alignment and boldness, upright
        std::uint32_t index = 0;  // into points_ / texts_ / pictures_
        std::uint32_t count = 0;
        float f[8] = {};
        Color color;
        std::uint64_t key = 0;
    };
    Command& Add(Op op, Color c, std::initializer_list<float> values);
    Command& AddPicture(Op op, std::uint64_t key, Rect bounds, Color tint,
                        const PicturePainter& paint);
    void Mix(const void* bytes, std::size_t size);

    Painter& target_;
    Transform2D transform_;
    std::vector<Command> commands_;
    std::vector<Vec2> points_;
    std::vector<std::string> texts_;
    std::vector<PicturePainter> pictures_;
    std::uint64_t signature_ = 0, shown_ = 0;
    bool invalid_ = true;
};

}  // namespace gb
