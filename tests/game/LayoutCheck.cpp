/*
 * Measures a laid-out interface in window pixels and returns each problem as a line of text, so an
 * empty list means the checks passed. The interface check walks the shown canvases once, testing
 * elements one at a time while gathering buttons, texts and opaque panels, then compares the
 * gathered boxes in pairs. The arena and single-control checks share its pixel slack, and touch
 * sizes are judged in dp through a ratio fixed at construction. Nothing here changes the scene:
 * the text checks read the lines each label last laid out, so they hold only if that layout was
 * made for the same window size.
 */
#include "LayoutCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "arcade/LevelFile.h"
#include "platform/core/Object.h"
#include "platform/render/WorldRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollText.h"
#include "scenes/templates/Templates.h"

namespace gb::test {

namespace {

// The arena's rim holds the paddles' outer edge, so the rim standing clear holds both paddles.
static_assert(arena::kPaddleRadius + arena::kPaddleThickness / 2 <= LevelFile::kArenaRadius);

constexpr float kSlack = 1;  // pixels of rounding a check forgives

std::string Px(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.0f", v);
    return buf;
}

// Both sides must overlap by more than the slack, so boxes that merely touch or share a rounded
// edge pass.
bool Overlap(Rect a, Rect b) {
    return std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x) > kSlack &&
           std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y) > kSlack;
}

bool Inside(Rect inner, Rect outer) {
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.x + inner.w <= outer.x + outer.w + kSlack &&
           inner.y + inner.h <= outer.y + outer.h + kSlack;
}

// The window an element belongs to: its nearest window cover, or null for the screen itself.
const Object* WindowOf(const Object* o) {
    for (const Object* p = o->parent(); p; p = p->parent())
        if (LayoutCheck::IsWindow(p)) return p;
    return nullptr;
}

// An object is not its own ancestor.
bool IsAncestor(const Object* a, const Object* of) {
    for (const Object* p = of->parent(); p; p = p->parent())
        if (p == a) return true;
    return false;
}

// The part of a label's box its laid-out lines cover, in local units.
Rect InkRect(const Label& l, Rect box) {
    // Width and height are capped at the box, so text too big for it is caught by the fit check
    // rather than by this rectangle. Scrolling text reports its whole box, since its lines move
    // through it. Local y grows upwards: in a box at y 0 with height 100, 40 units of top-aligned
    // lines start at y 60, middle-aligned at 30, bottom-aligned at 0.
    const Label::Lines& laid = l.lastLines();
    float w = std::min(laid.widest, box.w), h = laid.lineHeight * laid.lines.size();
    if (dynamic_cast<const ScrollText*>(&l)) return box;
    h = std::min(h, box.h);
    float x = l.align == TextAlign::Left     ? box.x
              : l.align == TextAlign::Center ? box.x + (box.w - w) / 2
                                             : box.x + box.w - w;
    float y = l.verticalAlign == VAlign::Top      ? box.y + box.h - h
              : l.verticalAlign == VAlign::Middle ? box.y + (box.h - h) / 2
                                                  : box.y;
    return {x, y, w, h};
}

struct Shown {
    const Object* object;
    const Object* window;
    Rect pixels;  // drawn box (a label's lines), window pixels
    bool label;
    size_t order;  // place in drawing order
};

// An opaque panel, such as a lock cover: what it covers and was drawn before it is hidden.
struct Cover {
    const Object* object;
    Rect pixels;
    size_t order;
};

// Meaningful only for rectangles that overlap; disjoint ones give a negative width or height.
Rect Intersection(Rect a, Rect b) {
    float x = std::max(a.x, b.x), y = std::max(a.y, b.y);
    return {x, y, std::min(a.x + a.w, b.x + b.w) - x, std::min(a.y + a.h, b.y + b.h) - y};
}

}  // namespace

// A window is recognised by shape and naming: it stretches over its whole parent and has a direct
// child called by its own name plus "Frame". Renaming either object alone makes its contents count
// as part of the surrounding window.
bool LayoutCheck::IsWindow(const Object* o) {
    auto* u = o->Get<UIElement>();
    if (!u || u->anchorMin != Vec2{0, 0} || u->anchorMax != Vec2{1, 1}) return false;
    for (const Object* c : o->children())
        if (c->name == o->name + "Frame") return true;
    return false;
}

// The aspect ratio picks the assumed short side, whichever way the screen is turned: below 1.5 it
// is 768 dp, otherwise 411. So 1536 x 2048 (ratio 1.33) gives 2 pixels per dp, and 1080 x 1920
// (1.78) gives about 2.63.
float LayoutCheck::PixelsPerDp(int width, int height) {
    float shortSide = static_cast<float>(std::min(width, height));
    float longSide = static_cast<float>(std::max(width, height));
    return shortSide / (longSide / shortSide < 1.5f ? 768.0f : 411.0f);
}

LayoutCheck::LayoutCheck(int width, int height)
    : width_(width), height_(height), dp_(PixelsPerDp(width, height)) {}

std::vector<std::string> LayoutCheck::Interface(Engine& engine) const {
    std::vector<std::string> faults;
    const Vec2 screenSize{static_cast<float>(width_), static_cast<float>(height_)};
    const Rect screen{0, 0, screenSize.x, screenSize.y};
    std::vector<Shown> shown;
    std::vector<Cover> covers;
    // Runs on across canvases, so everything on a later canvas counts as drawn over an earlier
    // one.
    size_t order = 0;
    for (Canvas* canvas : ShownCanvases(engine)) {
        const float scale = canvas->ScaleFor(screenSize);
        for (const Canvas::Placed& p : canvas->Layout(screenSize)) {
            const Object* o = p.element->object();
            const std::string& name = o->name;
            auto toPixels = [&](Rect local) {
                // Only the rectangle is swapped in a copy of the frame, so a hit area or a text's
                // lines get the same position and scale as the element itself.
                UIFrame f = p.frame;
                f.rect = local;
                return canvas->CanvasToPixelRect(f.CanvasRect());
            };
            const Rect box = toPixels(p.frame.rect);
            ++order;
            if (auto* panel = dynamic_cast<const Panel*>(p.element);
                panel && panel->color.a >= 1 && p.frame.alpha >= 1)
                covers.push_back({o, box, order});
            if (p.element->HandlesPointer() && !Inside(box, screen))
                faults.push_back("off screen: " + name);
            if (auto* b = dynamic_cast<const Button*>(p.element)) {
                Rect hit = toPixels(b->HitRectIn(p.frame));
                float side = std::min(hit.w, hit.h);
                if (side + 0.5f < kTouchDp * dp_)
                    faults.push_back("small target: " + name + " " + Px(side / dp_) + " dp");
                // The drawn box is kept, not the hit area, so touch margins that reach past a
                // button's picture are not reported as overlaps.
                shown.push_back({o, WindowOf(o), box, false, order});
            }
            auto* l = dynamic_cast<const Label*>(p.element);
            if (!l || l->text().empty() || p.frame.alpha <= 0) continue;
            const Label::Lines& laid = l->lastLines();
            const bool scrolls = dynamic_cast<const ScrollText*>(l) != nullptr;
            // Scrolling text may be taller than its box but not wider; other text has to fit both
            // ways.
            if (scrolls ? laid.widest > p.frame.rect.w + 1e-3f : !laid.fits)
                faults.push_back("text does not fit: " + name);
            if (laid.splitWord) faults.push_back("word split: " + name);
            // The size as seen: the font size the layout settled on, which may be smaller than the
            // one asked for, times the element's and the canvas's scale.
            float em = laid.fontSize * std::fabs(p.frame.scale.y) * scale;
            if (em + 0.25f < kLegibleDp * dp_)
                faults.push_back("text too small: " + name + " " + Px(em / dp_) + " dp");
            Rect ink = toPixels(InkRect(*l, p.frame.rect));
            if (!scrolls && ((p.clipped && !Inside(ink, p.clip)) || !Inside(ink, screen)))
                faults.push_back("text cut off: " + name);
            shown.push_back({o, WindowOf(o), ink, true, order});
        }
    }
    // Pairs wait until the walk is over because a cover may be drawn after both elements.
    for (size_t i = 0; i < shown.size(); ++i)
        for (size_t j = i + 1; j < shown.size(); ++j) {
            const Shown &a = shown[i], &b = shown[j];
            // Elements of different windows may overlap, since one window opens in front of
            // another, and a caption may lie on the button that holds it.
            if (a.window != b.window || IsAncestor(a.object, b.object) ||
                IsAncestor(b.object, a.object) || !Overlap(a.pixels, b.pixels))
                continue;
            const Shown& lower = a.order < b.order ? a : b;
            const Rect both = Intersection(a.pixels, b.pixels);
            bool covered = false;
            // One panel must cover the whole shared area and be drawn after the lower element; two
            // panels hiding half each do not count. An ancestor of the lower element is its
            // background, not a cover.
            for (const Cover& c : covers)
                covered = covered || (c.order > lower.order && !IsAncestor(c.object, lower.object) &&
                                      Inside(both, c.pixels));
            if (!covered) faults.push_back("overlap: " + a.object->name + " / " + b.object->name);
        }
    return faults;
}

std::vector<std::string> LayoutCheck::Arena(Engine& engine,
                                            const std::vector<std::string>& bars) const {
    std::vector<std::string> faults;
    // The camera and the bars are read as they stand, with no size passed in, so the engine must
    // already be at this check's width and height.
    const SceneCamera& camera = MainCamera();
    const Vec2 c = camera.WorldToScreen(arena::kCentre);
    const float r = LevelFile::kArenaRadius * camera.PixelsPerUnit();
    if (c.x - r < -kSlack || c.y - r < -kSlack || c.x + r > width_ + kSlack ||
        c.y + r > height_ + kSlack)
        faults.push_back("arena off screen");
    for (const std::string& name : bars) {
        Object* bar = engine.Find(name);
        auto* e = bar && bar->IsShown() ? bar->Get<UIElement>() : nullptr;
        // A bar that is missing or hidden takes no room and passes.
        if (!e) continue;
        Rect b = e->PixelRect();
        // The rectangle's point nearest the centre lies inside the circle: they meet.
        float nx = std::clamp(c.x, b.x, b.x + b.w), ny = std::clamp(c.y, b.y, b.y + b.h);
        // With the centre at (540, 960), a radius of 500 and a bar filling y 0 to 200 across the
        // width, the nearest point is (540, 200), 760 away, so the bar is clear.
        float d = std::hypot(nx - c.x, ny - c.y);
        if (d + kSlack < r) faults.push_back("arena under " + name);
    }
    return faults;
}

// Applies the interface check's screen and touch-size limits to a rectangle the caller supplies,
// for a control that is not looked up in the scene.
std::vector<std::string> LayoutCheck::Control(const std::string& name, Rect pixels) const {
    std::vector<std::string> faults;
    if (!Inside(pixels, Rect{0, 0, static_cast<float>(width_), static_cast<float>(height_)}))
        faults.push_back("off screen: " + name);
    float side = std::min(pixels.w, pixels.h);
    if (side + 0.5f < kTouchDp * dp_)
        faults.push_back("small target: " + name + " " + Px(side / dp_) + " dp");
    return faults;
}

}  // namespace gb::test
