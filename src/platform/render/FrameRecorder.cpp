/*
 * Records a frame's drawing calls as hashed commands, finds what differs from the frame shown
 * before, and replays them to the target painter, whole or by rectangles. Begin starts the frame
 * and must come before other calls, as commands refer to the state it creates. Drawing calls pass
 * through Add and Finish into `now_`, with points, texts and picture painters in side lists.
 * Damage compares `now_` with `shown_` and has to run before Replay, which swaps the two frames.
 */
#include "platform/render/FrameRecorder.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <utility>

namespace gb {

namespace {

// Hashes start from one shared value, so that equal commands in two frames hash equally.
constexpr std::uint64_t kHashStart = 0xcbf29ce484222325ull;

void Mix(std::uint64_t& h, const void* bytes, std::size_t size) {
    const auto* p = static_cast<const unsigned char*>(bytes);
    for (std::size_t i = 0; i < size; ++i) h = (h ^ p[i]) * 0x100000001b3ull;
}

void MixWord(std::uint64_t& h, std::uint64_t v) {
    h = (h ^ v) * 0x100000001b3ull;
    // Multiplying carries a change only towards higher bits; this folds the high bits back down.
    h ^= h >> 29;
}

// A word at a time: frames hold thousands of commands, each hashed every frame.
void MixFloats(std::uint64_t& h, const float* f, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
        std::uint32_t bits;
        // Hashes the bits, not the number: 0 and -0 count as different, which costs a redraw at
        // worst.
        std::memcpy(&bits, &f[i], sizeof bits);
        MixWord(h, bits);
    }
}

// Pixels round a shape's outline that drawing may still reach: the feathered edge, the
// software renderer's rounding, a kept picture's texel rounding and filtering.
constexpr float kMargin = 4;

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    // Rectangles that merely touch share nothing: 0..10 and 10..20 give x0 = x1 = 10 and an empty
    // result.
    if (!(x1 > x0 && y1 > y0)) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

bool Empty(const Rect& r) {
    return !(r.w > 0 && r.h > 0);
}

float Area(const Rect& r) {
    return r.w * r.h;
}

bool Draws(std::uint8_t op) {
    // Depends on the order of Op: a state command numbered above 2 would be hashed and skipped
    // like a shape.
    return op > 2;  // Transform, Blend and Clip only change how later commands draw
}

}  // namespace

// The vectors keep their memory when cleared, so later frames of similar size need few
// allocations.
void FrameRecorder::Frame::Clear() {
    commands.clear();
    points.clear();
    texts.clear();
    pictures.clear();
    states.clear();
    boxes.clear();
}

void FrameRecorder::Begin() {
    now_.Clear();
    now_.signature = kHashStart;
    transform_ = Transform2D::Identity();
    clip_ = {};
    blend_ = BlendMode::Alpha;
    // Add takes the index of the last state, so one must exist before the first command.
    NewState();
    // The size is part of the picture: a resized target always gets a new frame.
    now_.width = Width(), now_.height = Height();
    int size[2] = {now_.width, now_.height};
    Mix(now_.signature, size, sizeof size);
}

// Appends rather than overwrites, so that earlier commands still find the transform and clip they
// were drawn under. Blend goes into the hash alone, since it does not change where a shape lands.
void FrameRecorder::NewState() {
    now_.states.push_back({transform_, clip_});
    stateHash_ = kHashStart;
    const float f[] = {transform_.a,  transform_.b, transform_.c, transform_.d, transform_.tx,
                       transform_.ty, clip_.x,      clip_.y,      clip_.w,      clip_.h};
    MixFloats(stateHash_, f, std::size(f));
    MixWord(stateHash_, static_cast<std::uint64_t>(blend_));
}

// Appends a command and hashes its op, values and colour. The caller mixes in whatever else
// affects the look, then calls Finish. The reference holds until the next command is added, and
// `values` must fit in Command::f.
FrameRecorder::Command& FrameRecorder::Add(Op op, Color c, std::initializer_list<float> values) {
    Command& cmd = now_.commands.emplace_back();
    cmd.op = op;
    cmd.color = c;
    cmd.state = static_cast<std::uint32_t>(now_.states.size() - 1);
    std::size_t n = 0;
    for (float v : values) cmd.f[n++] = v;
    cmd.hash = kHashStart;
    MixWord(cmd.hash, static_cast<std::uint64_t>(op));
    MixFloats(cmd.hash, cmd.f, n);
    const float rgba[4] = {c.r, c.g, c.b, c.a};
    MixFloats(cmd.hash, rgba, 4);
    return cmd;
}

void FrameRecorder::Finish(Command& cmd) {
    // A shape looks as it does under the transform, clip and blend it is drawn with; Clear
    // ignores them all.
    if (Draws(static_cast<std::uint8_t>(cmd.op)) && cmd.op != Op::Clear)
        MixWord(cmd.hash, stateHash_);
    // Must be the last step for a command, since the signature takes its hash as it stands. The
    // order of commands counts too.
    MixWord(now_.signature, cmd.hash);
}

void FrameRecorder::SetTransform(const Transform2D& t) {
    transform_ = t;
    Finish(Add(Op::Transform, {}, {t.a, t.b, t.c, t.d, t.tx, t.ty}));
    // Comes after Finish: the new state is for the commands that follow.
    NewState();
}

void FrameRecorder::SetBlend(BlendMode mode) {
    blend_ = mode;
    Command& cmd = Add(Op::Blend, {}, {static_cast<float>(mode)});
    // The mode is stored twice: as a value, so that Add hashes it, and here, where replay reads
    // it.
    cmd.flags = static_cast<std::uint8_t>(mode);
    Finish(cmd);
    NewState();
}

void FrameRecorder::SetClip(Rect pixels) {
    // An empty clip means no clip, and Box reads the state that way. The command below keeps the
    // caller's own numbers for the target.
    clip_ = Empty(pixels) ? Rect{} : pixels;
    Finish(Add(Op::Clip, {}, {pixels.x, pixels.y, pixels.w, pixels.h}));
    NewState();
}

void FrameRecorder::Clear(Color c) {
    Finish(Add(Op::Clear, c, {}));
}

void FrameRecorder::FillCircle(Vec2 center, float radius, Color c) {
    Finish(Add(Op::Circle, c, {center.x, center.y, radius}));
}

void FrameRecorder::Annulus(Vec2 center, float innerRadius, float outerRadius, Color c) {
    Finish(Add(Op::Annulus, c, {center.x, center.y, innerRadius, outerRadius}));
}

void FrameRecorder::Arc(Vec2 center, float radius, float thickness, float startDeg, float endDeg,
                        Color c) {
    Finish(Add(Op::Arc, c, {center.x, center.y, radius, thickness, startDeg, endDeg}));
}

void FrameRecorder::RoundedRect(Rect r, float cornerRadius, Color c) {
    Finish(Add(Op::RoundedRect, c, {r.x, r.y, r.w, r.h, cornerRadius}));
}

void FrameRecorder::Line(Vec2 a, Vec2 b, float thickness, Color c) {
    Finish(Add(Op::Line, c, {a.x, a.y, b.x, b.y, thickness}));
}

void FrameRecorder::ConvexPolygon(const Vec2* points, int count, Color c) {
    // Box reads the first point without a check, so a polygon without points must not be recorded.
    if (!points || count < 1) return;
    Command& cmd = Add(Op::Polygon, c, {});
    cmd.index = static_cast<std::uint32_t>(now_.points.size());
    cmd.count = static_cast<std::uint32_t>(count);
    now_.points.insert(now_.points.end(), points, points + count);
    // The coordinates are hashed and `index` is not, so a polygon still matches when others before
    // it come or go.
    for (int i = 0; i < count; ++i) {
        const float xy[2] = {points[i].x, points[i].y};
        MixFloats(cmd.hash, xy, 2);
    }
    Finish(cmd);
}

void FrameRecorder::Text(std::string_view utf8, Vec2 anchor, const TextStyle& style, Color c) {
    Command& cmd = Add(Op::Text, c, {anchor.x, anchor.y, style.size});
    // Alignment takes the low two bits and bold the third: alignment 2 in bold is 6, which Box and
    // replay split again with & 3 and & 4.
    cmd.flags = static_cast<std::uint8_t>(static_cast<int>(style.align) | (style.bold ? 4 : 0));
    cmd.index = static_cast<std::uint32_t>(now_.texts.size());
    now_.texts.emplace_back(utf8);
    MixWord(cmd.hash, cmd.flags);
    Mix(cmd.hash, utf8.data(), utf8.size());
    Finish(cmd);
}

Vec2 FrameRecorder::MeasureText(std::string_view utf8, const TextStyle& style) {
    // Text is measured at the scale it will be drawn, as the target would.
    Transform2D saved = target_.GetTransform();
    target_.SetTransform(transform_);
    Vec2 size = target_.MeasureText(utf8, style);
    // The target gets its own transform back, so measuring while recording leaves no trace in it.
    target_.SetTransform(saved);
    return size;
}

FrameRecorder::Command& FrameRecorder::AddPicture(Op op, std::uint64_t key, Rect bounds, Color tint,
                                                  const PicturePainter& paint) {
    Command& cmd = Add(op, tint, {bounds.x, bounds.y, bounds.w, bounds.h});
    cmd.key = key;
    cmd.index = static_cast<std::uint32_t>(now_.pictures.size());
    now_.pictures.push_back(paint);
    // The key stands for the picture's content, as the painter itself is not hashed. If the
    // content changes under the same key, bounds and tint, Damage sees no difference. The painter
    // runs at replay, so what it refers to must live until then.
    MixWord(cmd.hash, key);
    return cmd;
}

void FrameRecorder::AdditivePicture(std::uint64_t key, Rect bounds, Color tint,
                                    const PicturePainter& paint, bool upright) {
    Command& cmd = AddPicture(Op::Picture, key, bounds, tint, paint);
    cmd.flags = upright ? 1 : 0;
    MixWord(cmd.hash, cmd.flags);
    Finish(cmd);
    // A picture leaves the blend as the painter's contract says, which later shapes draw in.
    blend_ = BlendMode::Additive;
    NewState();
}

void FrameRecorder::Picture(std::uint64_t key, Rect bounds, Color tint, const PicturePainter& paint,
                            bool upright) {
    Command& cmd = AddPicture(Op::Blended, key, bounds, tint, paint);
    cmd.flags = upright ? 1 : 0;
    MixWord(cmd.hash, cmd.flags);
    // Finished before the blend changes, so the picture is hashed under the blend it was called
    // with.
    Finish(cmd);
    blend_ = BlendMode::Alpha;
    NewState();
}

void FrameRecorder::BackdropPicture(std::uint64_t key, Rect bounds, Color tint,
                                    const PicturePainter& paint) {
    Finish(AddPicture(Op::Backdrop, key, bounds, tint, paint));
    blend_ = BlendMode::Alpha;
    NewState();
}

// Gives the screen pixels a command may touch, worked out on first use and cached in the frame.
// The box may be too big but must not be too small, or old pixels would stay on screen.
const Rect& FrameRecorder::Box(Frame& frame, std::size_t i) {
    if (frame.boxes.size() != frame.commands.size())
        frame.boxes.assign(frame.commands.size(), Rect{0, 0, -1, -1});
    Rect& box = frame.boxes[i];
    // A width of -1 marks a box not yet worked out; a finished one, even an empty one, has a width
    // of 0 or more.
    if (box.w >= 0) return box;
    const Command& c = frame.commands[i];
    const State& s = frame.states[c.state];
    const float* f = c.f;
    const Rect screen{0, 0, static_cast<float>(frame.width), static_cast<float>(frame.height)};
    box = {};
    // The shape's extent in the caller's units.
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    auto around = [&](float x, float y, float r) {
        // A negative radius would turn the box inside out.
        r = std::fabs(r);
        x0 = x - r, y0 = y - r, x1 = x + r, y1 = y + r;
    };
    switch (c.op) {
        case Op::Transform:
        case Op::Blend:
        case Op::Clip:
            return box;
        case Op::Clear:
            return box = screen;
        case Op::Circle:
            around(f[0], f[1], f[2]);
            break;
        case Op::Annulus:
            around(f[0], f[1], std::max(std::fabs(f[2]), std::fabs(f[3])));
            break;
        case Op::Arc:
            // Covers the whole ring whatever the angles. Half the thickness lies outside the
            // radius: radius 50 with thickness 10 reaches 55.
            around(f[0], f[1], std::fabs(f[2]) + std::fabs(f[3]) / 2);
            break;
        case Op::RoundedRect:
        case Op::Picture:
        case Op::Blended:
        case Op::Backdrop:
            // A negative size is allowed for: x 10 with width -4 spans 6 to 10.
            x0 = std::min(f[0], f[0] + f[2]), x1 = std::max(f[0], f[0] + f[2]);
            y0 = std::min(f[1], f[1] + f[3]), y1 = std::max(f[1], f[1] + f[3]);
            break;
        case Op::Line: {
            float r = std::fabs(f[4]) / 2;
            x0 = std::min(f[0], f[2]) - r, x1 = std::max(f[0], f[2]) + r;
            y0 = std::min(f[1], f[3]) - r, y1 = std::max(f[1], f[3]) + r;
            break;
        }
        case Op::Polygon: {
            const Vec2* p = frame.points.data() + c.index;
            x0 = x1 = p[0].x, y0 = y1 = p[0].y;
            for (std::uint32_t k = 1; k < c.count; ++k) {
                x0 = std::min(x0, p[k].x), x1 = std::max(x1, p[k].x);
                y0 = std::min(y0, p[k].y), y1 = std::max(y1, p[k].y);
            }
            break;
        }
        case Op::Text: {
            const TextStyle style{f[2], static_cast<TextAlign>(c.flags & 3), (c.flags & 4) != 0};
            const Transform2D saved = target_.GetTransform();
            // Measured under the transform recorded with the command, not the one the target has
            // now.
            target_.SetTransform(s.transform);
            const float width = target_.MeasureText(frame.texts[c.index], style).x;
            target_.SetTransform(saved);
            const float shift = style.align == TextAlign::Left     ? 0
                                : style.align == TextAlign::Center ? width / 2
                                                                   : width;
            // Glyphs may overhang their advance; the line box runs down the screen from the
            // anchor whichever way the transform turns y, and accents may rise above it.
            const float size = std::fabs(style.size);
            // Centred text of width 100 and size 20 at x = 200 spans 130 to 270: 50 to either side
            // and 20 more for overhang.
            x0 = f[0] - shift - size, x1 = f[0] - shift + width + size;
            y0 = f[1] - 2 * size, y1 = f[1] + 2 * size;
            break;
        }
    }
    const Transform2D& t = s.transform;
    // Any corner can become the outermost one once the transform turns or flips the box, so all
    // four are mapped.
    const Vec2 corners[4] = {t.Apply({x0, y0}), t.Apply({x1, y0}), t.Apply({x0, y1}),
                             t.Apply({x1, y1})};
    float px0 = corners[0].x, py0 = corners[0].y, px1 = px0, py1 = py0;
    for (Vec2 p : corners) {
        px0 = std::min(px0, p.x), py0 = std::min(py0, p.y);
        px1 = std::max(px1, p.x), py1 = std::max(py1, p.y);
    }
    if (!(std::isfinite(px0) && std::isfinite(py0) && std::isfinite(px1) && std::isfinite(py1)))
        return box = screen;  // nothing sure about where it draws: everywhere
    // Added after the transform because the margin is in pixels: 100..120 becomes 96..124 at any
    // scale.
    Rect r{px0 - kMargin, py0 - kMargin, px1 - px0 + 2 * kMargin, py1 - py0 + 2 * kMargin};
    if (!Empty(s.clip)) {
        // The painter rounds the clip to whole pixels.
        r = Intersect(r, {s.clip.x - 1, s.clip.y - 1, s.clip.w + 2, s.clip.h + 2});
    }
    // A shape wholly off screen or clipped away ends with an empty box, which AddDamage ignores.
    return box = Intersect(r, screen);
}

// Adds a rectangle while keeping the list to at most four that do not overlap.
void FrameRecorder::AddDamage(std::vector<Rect>* out, Rect r) {
    if (Empty(r)) return;
    // Whole pixels, so that what is redrawn and what is limited to agree exactly.
    float x0 = std::floor(r.x), y0 = std::floor(r.y);
    // Rounds outwards: x 10.4 with width 5.2 ends at 15.6 and becomes 10 to 16.
    r = {x0, y0, std::ceil(r.x + r.w) - x0, std::ceil(r.y + r.h) - y0};
    constexpr std::size_t kMaxRects = 4;
    // Repeated because a joined rectangle is bigger and may now meet one that it missed before.
    for (;;) {
        // Rectangles that meet or overlap are drawn as one: the parts they share once.
        auto meets = std::find_if(out->begin(), out->end(), [&r](const Rect& o) {
            return Rect{r.x - 1, r.y - 1, r.w + 2, r.h + 2}.Overlaps(o);
        });
        if (meets == out->end()) break;
        r = r.Joined(*meets);
        out->erase(meets);
    }
    if (out->size() < kMaxRects) return out->push_back(r);
    // Too many apart: joined to the one whose union grows least.
    auto best = out->begin();
    float grow = 1e30f;
    for (auto it = out->begin(); it != out->end(); ++it) {
        float g = Area(it->Joined(r)) - Area(*it);
        if (g < grow) grow = g, best = it;
    }
    Rect joined = best->Joined(r);
    out->erase(best);
    // Goes through the loop again, as the union may meet a third rectangle. The list is one
    // shorter by now, so there is room and the recursion ends.
    AddDamage(out, joined);
}

// Lists the rectangles that differ from the frame shown before. False asks for a full redraw:
// there is nothing to compare with, the size changed, or the changes cover too much or are too
// many. `out` may then hold a partial list that must not be used.
bool FrameRecorder::Damage(std::vector<Rect>* out, float maxArea) {
    out->clear();
    if (invalid_ || shown_.commands.empty() || shown_.width != now_.width ||
        shown_.height != now_.height)
        return false;
    const auto& a = shown_.commands;
    const auto& b = now_.commands;
    // The equal start and end of both lists are cut off, leaving [first, n) and [first, m). With
    // 100 commands and a change in number 40, first is 40 and n and m are 41.
    std::size_t n = a.size(), m = b.size(), first = 0;
    while (first < n && first < m && a[first].hash == b[first].hash) ++first;
    while (n > first && m > first && a[n - 1].hash == b[m - 1].hash) --n, --m;
    auto area = [out] {
        float sum = 0;
        // The rectangles do not overlap, so no pixel is counted twice.
        for (const Rect& r : *out) sum += Area(r);
        return sum;
    };
    auto add = [&](Frame& frame, std::size_t i) {
        // A changed state command adds nothing itself: the shapes drawn under it carry the state
        // in their hashes and differ on their own.
        if (Draws(static_cast<std::uint8_t>(frame.commands[i].op))) AddDamage(out, Box(frame, i));
    };
    if (n - first == m - first) {
        // As many commands as before: those that differ in place changed (a moving shape).
        for (std::size_t i = first; i < n; ++i) {
            if (a[i].hash == b[i].hash) continue;
            // Both places need redrawing: where the shape was, to uncover what lies behind it, and
            // where it is now.
            add(shown_, i);
            add(now_, i);
            if (area() > maxArea) return false;
        }
        return area() <= maxArea;
    }
    // Drawing was added or removed (a window opened or closed): the shortest edit from the old
    // list to the new, by the greedy diagonal search, gives the commands that came and went.
    const int na = static_cast<int>(n - first), nb = static_cast<int>(m - first);
    // Bounds the search, since each round copies `v` and tries one more diagonal. Lists further
    // apart than this are redrawn whole.
    constexpr int kMaxEdits = 96;
    const int maxD = std::min(na + nb, kMaxEdits);
    // Moves diagonal numbers into the array: with maxD = 96 the look-ups run from -97 to 97, which
    // become 0 to 194 in 195 entries.
    const int off = maxD + 1;
    std::vector<int> v(2 * static_cast<std::size_t>(maxD) + 3, 0);
    std::vector<std::vector<int>> trace;
    auto same = [&](int x, int y) { return a[first + x].hash == b[first + y].hash; };
    for (int d = 0; d <= maxD; ++d) {
        // Saved before round d changes it; the walk back reads the state each round started from.
        trace.push_back(v);
        for (int k = -d; k <= d; k += 2) {
            // v[off + k] is how many old commands the best path on diagonal k = x - y has used.
            // Coming from k + 1 keeps x and takes a new command, an insertion; coming from k - 1
            // uses up an old one, a removal.
            int x = (k == -d || (k != d && v[off + k - 1] < v[off + k + 1])) ? v[off + k + 1]
                                                                             : v[off + k - 1] + 1;
            int y = x - k;
            while (x < na && y < nb && same(x, y)) ++x, ++y;
            v[off + k] = x;
            if (x < na || y < nb) continue;
            // Reached the end: walk back through the edits.
            for (int e = d; e > 0; --e) {
                // Old A B C and new A X B C leave na = 0 and nb = 1. Round 1 ends at x = 0, y = 1
                // on diagonal -1; the step back is down, to px = 0 and py = 0, so now_ command
                // first + 0, the X, is added.
                const std::vector<int>& before = trace[e];
                const int kk = x - y;
                const bool down =
                    kk == -e || (kk != e && before[off + kk - 1] < before[off + kk + 1]);
                const int pk = down ? kk + 1 : kk - 1;
                const int px = before[off + pk], py = px - pk;
                if (down) {
                    add(now_, first + py);  // inserted
                } else {
                    add(shown_, first + px);  // removed
                }
                // Jumps to where the round before ended, passing over the equal commands between,
                // which need no redraw.
                x = px, y = py;
            }
            return area() <= maxArea;
        }
    }
    return false;
}

// Sends the recorded commands to the target. With `within` set, shapes outside it are skipped
// while state commands still run, as later shapes depend on them. `clipped` says whether the
// painter's clip is narrowed to it as well.
void FrameRecorder::ReplayCommands(const Rect* within, bool clipped) {
    Painter& p = target_;
    // Each frame starts from the same state, however the last one ended.
    p.SetTransform(Transform2D::Identity());
    p.SetBlend(BlendMode::Alpha);
    bool hidden = false;  // the clip and `within` share no pixel: nothing shows
    auto clip = [&](Rect r) {
        if (!within) return p.SetClip(r);
        Rect c = Empty(r) ? *within : Intersect(r, *within);
        hidden = Empty(c);
        // An empty clip would mean no clip at all, so when nothing is left `within` is set instead
        // and `hidden` holds the shapes back.
        p.SetClip(!clipped ? r : hidden ? *within : c);
    };
    // Drops any clip left by the last pass or frame before the first command.
    clip({});
    for (std::size_t i = 0; i < now_.commands.size(); ++i) {
        const Command& c = now_.commands[i];
        const float* f = c.f;
        // Box may measure text on this same painter in mid-replay, which works because it puts the
        // transform back.
        if (within && Draws(static_cast<std::uint8_t>(c.op)) &&
            (hidden || !Box(now_, i).Overlaps(*within))) {
            // Not drawn here, but the blend it would leave holds for what follows.
            if (c.op == Op::Picture) p.SetBlend(BlendMode::Additive);
            if (c.op == Op::Blended || c.op == Op::Backdrop) p.SetBlend(BlendMode::Alpha);
            continue;
        }
        switch (c.op) {
            case Op::Transform:
                p.SetTransform({f[0], f[1], f[2], f[3], f[4], f[5]});
                break;
            case Op::Blend:
                p.SetBlend(static_cast<BlendMode>(c.flags));
                break;
            case Op::Clip:
                clip({f[0], f[1], f[2], f[3]});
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
                p.ConvexPolygon(now_.points.data() + c.index, static_cast<int>(c.count), c.color);
                break;
            case Op::Text:
                p.Text(now_.texts[c.index], {f[0], f[1]},
                       {f[2], static_cast<TextAlign>(c.flags & 3), (c.flags & 4) != 0}, c.color);
                break;
            case Op::Picture:
                p.AdditivePicture(c.key, {f[0], f[1], f[2], f[3]}, c.color, now_.pictures[c.index],
                                  (c.flags & 1) != 0);
                break;
            case Op::Blended:
                p.Picture(c.key, {f[0], f[1], f[2], f[3]}, c.color, now_.pictures[c.index],
                          (c.flags & 1) != 0);
                break;
            case Op::Backdrop:
                p.BackdropPicture(c.key, {f[0], f[1], f[2], f[3]}, c.color, now_.pictures[c.index]);
                break;
        }
    }
}

void FrameRecorder::Shown() {
    // The frame drawn is kept to compare the next with; this one's lists are reused.
    std::swap(now_, shown_);
    now_.Clear();
    // The cleared frame keeps the signature and size of the one just shown until the next Begin.
    now_.signature = shown_.signature;
    now_.width = shown_.width, now_.height = shown_.height;
    invalid_ = false;
}

void FrameRecorder::Replay() {
    ReplayCommands(nullptr, false);
    Shown();
}

// Runs the whole command list once per rectangle, calling `limit` before each pass and with an
// empty rectangle at the end to lift it. The frames are swapped after the last pass, since the
// swap empties the list being replayed. An empty `within` draws nothing but still makes this the
// shown frame.
void FrameRecorder::Replay(const std::vector<Rect>& within, const std::function<void(Rect)>& limit,
                           bool clipped) {
    for (const Rect& r : within) {
        limit(r);
        ReplayCommands(&r, clipped);
    }
    limit({});
    Shown();
}

}  // namespace gb
