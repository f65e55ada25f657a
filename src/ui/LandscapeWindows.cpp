#include "ui/LandscapeWindows.h"

#include <algorithm>
#include <vector>

#include "platform/core/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/ScrollText.h"
#include "platform/ui/Theme.h"
#include "platform/ui/UIElement.h"

namespace gb {

namespace {

struct Extent {
    Object* child;
    float lo, hi;  // vertical span about the frame's centre, canvas units
};

// A window's frame: named after its cover, which fills the screen.
bool IsWindowFrame(const Object* o) {
    if (o->IsGone() || !o->parent() || o->name != o->parent()->name + "Frame") return false;
    const auto* cover = o->parent()->Get<UIElement>();
    return cover && cover->anchorMax == Vec2{1, 1};
}

}  // namespace

// A window that cannot be cut (a document whose text runs through its middle) gives up `excess`
// of its height from its scrolling text and that text's bar; the pieces above and below it
// close up, so the window fits whole at its own size. False when it has no such text.
bool LandscapeWindows::Compress(Object* frame, float excess) {
    const ScrollText* text = nullptr;
    for (Object* c : frame->children())
        if ((text = c->Get<ScrollText>())) break;
    if (!text || text->sizeDelta.y <= excess + Theme::kFontBody * 4) return false;
    const float middle = text->anchoredPosition.y;
    Compressed done{Ref<Object>(frame), excess, {}};
    for (Object* c : frame->children()) {
        auto* u = c->Get<UIElement>();
        if (!u) continue;
        Moved m{Ref<Object>(c), 0, 0};
        if (c->Get<ScrollText>() || c->Get<ScrollBar>())
            m.dh = -excess;
        else if (u->anchorMin.y == 0.5f && u->anchorMax.y == 0.5f)
            m.dy = u->anchoredPosition.y > middle ? -excess / 2 : excess / 2;
        else
            continue;
        u->sizeDelta.y += m.dh;
        u->anchoredPosition.y += m.dy;
        done.moved.push_back(m);
    }
    frame->Get<UIElement>()->sizeDelta.y -= excess;
    compressed_.push_back(std::move(done));
    return true;
}

// A window frame taller than the screen becomes two columns side by side: its pieces above the
// most even horizontal cut go into a left half, those below into a right half. Each half is a
// group as large as the old frame, so the pieces keep the places the game's code gives them.
void LandscapeWindows::FoldFrame(Engine& e, Object* frame, float roomHeight) {
    auto* f = frame->Get<UIElement>();
    if (!f || f->anchorMin != f->anchorMax) return;
    const Vec2 size = f->sizeDelta;
    if (size.y <= roomHeight) return;
    UIFrame parent;
    parent.rect = {-size.x / 2, -size.y / 2, size.x, size.y};
    std::vector<Extent> pieces;
    std::vector<Object*> others;  // pieces that draw nothing go with the left half
    for (Object* c : frame->children()) {
        auto* u = c->Get<UIElement>();
        if (!u) {
            others.push_back(c);
            continue;
        }
        if (u->anchorMin != u->anchorMax) return;  // a stretched piece cannot move
        Rect r = u->Resolve(parent).CanvasRect();
        pieces.push_back({c, r.y, r.y + r.h});
    }
    // The cut that leaves the taller half shortest, between pieces only.
    float bestCut = 0, bestHeight = size.y, upperLo = 0, upperHi = 0, lowerLo = 0, lowerHi = 0;
    bool found = false;
    for (const Extent& at : pieces) {
        const float cut = at.lo;
        float uLo = 1e9f, uHi = -1e9f, lLo = 1e9f, lHi = -1e9f;
        bool straddles = false;
        for (const Extent& p : pieces) {
            if (p.lo >= cut) {
                uLo = std::min(uLo, p.lo), uHi = std::max(uHi, p.hi);
            } else if (p.hi <= cut) {
                lLo = std::min(lLo, p.lo), lHi = std::max(lHi, p.hi);
            } else {
                straddles = true;
            }
        }
        if (straddles || uLo > uHi || lLo > lHi) continue;
        float taller = std::max(uHi - uLo, lHi - lLo);
        if (taller < bestHeight) {
            found = true;
            bestCut = cut, bestHeight = taller;
            upperLo = uLo, upperHi = uHi, lowerLo = lLo, lowerHi = lHi;
        }
    }
    constexpr float kPad = 50;
    // A cut whose taller half still overflows helps less than a scrolling text giving way.
    if ((!found || bestHeight + 2 * kPad > roomHeight) && Compress(frame, size.y - roomHeight))
        return;
    if (!found) return;
    Folded done{Ref<Object>(frame), size, {}, {}, {}};
    for (Object* c : frame->children()) done.pieces.emplace_back(c);
    auto half = [&](const char* side, float x, float lo, float hi) {
        Object* o = e.Create(frame->name + side, frame);
        o->Add<UIElement>()->Place({0.5f, 0.5f}, {x, -(lo + hi) / 2}, size);
        return o;
    };
    Object* upper = half("Left", -size.x / 2, upperLo, upperHi);
    Object* lower = half("Right", size.x / 2, lowerLo, lowerHi);
    for (const Extent& p : pieces) p.child->SetParent(p.lo >= bestCut ? upper : lower);
    for (Object* o : others) o->SetParent(upper);
    f->sizeDelta = {2 * size.x, bestHeight + 2 * kPad};
    done.left = Ref<Object>(upper);
    done.right = Ref<Object>(lower);
    folded_.push_back(std::move(done));
}

void LandscapeWindows::Fold(Engine& e, Vec2 screen) {
    if (!Canvas::Landscape(screen)) return;
    Canvas scale;
    const float room = screen.y / scale.ScaleFor(screen) - 2 * UIElement{}.fitMargin;
    std::vector<Object*> frames;
    for (auto& o : e.objects())
        if (IsWindowFrame(o.get())) frames.push_back(o.get());
    for (Object* frame : frames) FoldFrame(e, frame, room);
}

void LandscapeWindows::Unfold() {
    // Latest first, so a window changed twice comes back through the same steps.
    for (auto it = folded_.rbegin(); it != folded_.rend(); ++it) {
        Object* frame = it->frame.get();
        if (!frame) continue;
        // Pieces added to the frame after it was folded stay ahead of the built ones.
        for (const Ref<Object>& p : it->pieces)
            if (Object* piece = p.get()) piece->SetParent(frame);
        for (Object* side : {it->left.get(), it->right.get()})
            if (side) {
                side->Remove();
                side->SetParent(nullptr);  // out of the frame's children at once
            }
        if (auto* f = frame->Get<UIElement>()) f->sizeDelta = it->size;
    }
    folded_.clear();
    for (auto it = compressed_.rbegin(); it != compressed_.rend(); ++it) {
        for (const Moved& m : it->moved)
            if (Object* piece = m.piece.get())
                if (auto* u = piece->Get<UIElement>()) {
                    u->sizeDelta.y -= m.dh;
                    u->anchoredPosition.y -= m.dy;
                }
        if (Object* frame = it->frame.get())
            if (auto* f = frame->Get<UIElement>()) f->sizeDelta.y += it->excess;
    }
    compressed_.clear();
}

}  // namespace gb
