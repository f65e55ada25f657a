#include "platform/render/FrameRecorder.h"

#include <cstring>

namespace gb {

void FrameRecorder::Begin() {
    commands_.clear();
    points_.clear();
    texts_.clear();
    pictures_.clear();
    signature_ = 0xcbf29ce484222325ull;
    transform_ = Transform2D::Identity();
    // The size is part of the picture: a resized target always gets a new frame.
    int size[2] = {Width(), Height()};
    Mix(size, sizeof size);
}

void FrameRecorder::Mix(const void* bytes, std::size_t size) {
    const auto* p = static_cast<const unsigned char*>(bytes);
    for (std::size_t i = 0; i < size; ++i) signature_ = (signature_ ^ p[i]) * 0x100000001b3ull;
}

FrameRecorder::Command& FrameRecorder::Add(Op op, Color c, std::initializer_list<float> values) {
    Command& cmd = commands_.emplace_back();
    cmd.op = op;
    cmd.color = c;
    std::size_t n = 0;
    for (float v : values) cmd.f[n++] = v;
    Mix(&op, sizeof op);
    Mix(cmd.f, n * sizeof(float));
    const float rgba[4] = {c.r, c.g, c.b, c.a};
    Mix(rgba, sizeof rgba);
    return cmd;
}

void FrameRecorder::SetTransform(const Transform2D& t) {
    transform_ = t;
    Add(Op::Transform, {}, {t.a, t.b, t.c, t.d, t.tx, t.ty});
}

void FrameRecorder::SetBlend(BlendMode mode) {
    Add(Op::Blend, {}, {static_cast<float>(mode)}).flags = static_cast<std::uint8_t>(mode);
}

void FrameRecorder::SetClip(Rect pixels) {
    Add(Op::Clip, {}, {pixels.x, pixels.y, pixels.w, pixels.h});
}

void FrameRecorder::Clear(Color c) {
    Add(Op::Clear, c, {});
}

void FrameRecorder::FillCircle(Vec2 center, float radius, Color c) {
    Add(Op::Circle, c, {center.x, center.y, radius});
}

void FrameRecorder::Annulus(Vec2 center, float innerRadius, float outerRadius, Color c) {
    Add(Op::Annulus, c, {center.x, center.y, innerRadius, outerRadius});
}

void FrameRecorder::Arc(Vec2 center, float radius, float thickness, float startDeg, float endDeg,
                        Color c) {
    Add(Op::Arc, c, {center.x, center.y, radius, thickness, startDeg, endDeg});
}

void FrameRecorder::RoundedRect(Rect r, float cornerRadius, Color c) {
    Add(Op::RoundedRect, c, {r.x, r.y, r.w, r.h, cornerRadius});
}

void FrameRecorder::Line(Vec2 a, Vec2 b, float thickness, Color c) {
    Add(Op::Line, c, {a.x, a.y, b.x, b.y, thickness});
}

void FrameRecorder::ConvexPolygon(const Vec2* points, int count, Color c) {
    if (!points || count < 1) return;
    Command& cmd = Add(Op::Polygon, c, {});
    cmd.index = static_cast<std::uint32_t>(points_.size());
    cmd.count = static_cast<std::uint32_t>(count);
    points_.insert(points_.end(), points, points + count);
    for (int i = 0; i < count; ++i) {
        const float xy[2] = {points[i].x, points[i].y};
        Mix(xy, sizeof xy);
    }
}

void FrameRecorder::Text(std::string_view utf8, Vec2 anchor, const TextStyle& style, Color c) {
    Command& cmd = Add(Op::Text, c, {anchor.x, anchor.y, style.size});
    cmd.flags = static_cast<std::uint8_t>(static_cast<int>(style.align) | (style.bold ? 4 : 0));
    cmd.index = static_cast<std::uint32_t>(texts_.size());
    texts_.emplace_back(utf8);
    Mix(&cmd.flags, 1);
    Mix(utf8.data(), utf8.size());
}

Vec2 FrameRecorder::MeasureText(std::string_view utf8, const TextStyle& style) {
    // Text is measured at the scale it will be drawn, as the target would.
    Transform2D saved = target_.GetTransform();
    target_.SetTransform(transform_);
    Vec2 size = target_.MeasureText(utf8, style);
    target_.SetTransform(saved);
    return size;
}

FrameRecorder::Command& FrameRecorder::AddPicture(Op op, std::uint64_t key, Rect bounds,
                                                  Color tint, const PicturePainter& paint) {
    Command& cmd = Add(op, tint, {bounds.x, bounds.y, bounds.w, bounds.h});
    cmd.key = key;
    cmd.index = static_cast<std::uint32_t>(pictures_.size());
    pictures_.push_back(paint);
    Mix(&key, sizeof key);
    return cmd;
}

void FrameRecorder::AdditivePicture(std::uint64_t key, Rect bounds, Color tint,
                                    const PicturePainter& paint, bool upright) {
    Command& cmd = AddPicture(Op::Picture, key, bounds, tint, paint);
    cmd.flags = upright ? 1 : 0;
    Mix(&cmd.flags, 1);
}

void FrameRecorder::Picture(std::uint64_t key, Rect bounds, Color tint,
                            const PicturePainter& paint, bool upright) {
    Command& cmd = AddPicture(Op::Blended, key, bounds, tint, paint);
    cmd.flags = upright ? 1 : 0;
    Mix(&cmd.flags, 1);
}

void FrameRecorder::BackdropPicture(std::uint64_t key, Rect bounds, Color tint,
                                    const PicturePainter& paint) {
    AddPicture(Op::Backdrop, key, bounds, tint, paint);
}

void FrameRecorder::Replay() {
    Painter& p = target_;
    for (const Command& c : commands_) {
        const float* f = c.f;
        switch (c.op) {
            case Op::Transform:
                p.SetTransform({f[0], f[1], f[2], f[3], f[4], f[5]});
                break;
            case Op::Blend:
                p.SetBlend(static_cast<BlendMode>(c.flags));
                break;
            case Op::Clip:
                p.SetClip({f[0], f[1], f[2], f[3]});
                break;
            case Op::Clear:
                p.Clear(c.color);
                break;
            case Op::Circle:
                p.FillCircle({f[0], f[1]}, f[2], c.color);
                break;
            case Op::Annulus:
                p.Annulus({f[0], f[1]}, f[2], f[3], c.color);
                break;
            case Op::Arc:
                p.Arc({f[0], f[1]}, f[2], f[3], f[4], f[5], c.color);
                break;
            case Op::RoundedRect:
                p.RoundedRect({f[0], f[1], f[2], f[3]}, f[4], c.color);
                break;
            case Op::Line:
                p.Line({f[0], f[1]}, {f[2], f[3]}, f[4], c.color);
                break;
            case Op::Polygon:
                p.ConvexPolygon(points_.data() + c.index, static_cast<int>(c.count), c.color);
                break;
            case Op::Text:
                p.Text(texts_[c.index], {f[0], f[1]},
                       {f[2], static_cast<TextAlign>(c.flags & 3), (c.flags & 4) != 0}, c.color);
                break;
            case Op::Picture:
                p.AdditivePicture(c.key, {f[0], f[1], f[2], f[3]}, c.color, pictures_[c.index],
                                  (c.flags & 1) != 0);
                break;
            case Op::Blended:
                p.Picture(c.key, {f[0], f[1], f[2], f[3]}, c.color, pictures_[c.index],
                          (c.flags & 1) != 0);
                break;
            case Op::Backdrop:
                p.BackdropPicture(c.key, {f[0], f[1], f[2], f[3]}, c.color, pictures_[c.index]);
                break;
        }
    }
    shown_ = signature_;
    invalid_ = false;
}

}  // namespace gb
