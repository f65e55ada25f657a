/*
 * Lays out a tree of interface elements, paints it and sends pointer events to it. Layout flattens
 * the tree into a list in drawing order; Draw runs through it forwards and HitTest backwards, so
 * what is painted last is pressed first. One canvas acts as the engine's pointer router for all
 * shown canvases and remembers which element took each pointer, so later moves and the release
 * reach that element wherever the pointer goes. Canvas units have y pointing up and window pixels
 * have y pointing down, so conversions between them flip y.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace gb {

namespace {

// A function-local static, so one lookup serves all canvases and engines in the process.
std::function<std::string(const std::string&)>& Translator() {
    static std::function<std::string(const std::string&)> lookup;
    return lookup;
}

std::function<bool(const std::string&)>& ParameterTest() {
    static std::function<bool(const std::string&)> test;
    return test;
}

// The engine's keyed labels that `wanted` accepts, looked up again.
template <class Wanted>
void RetranslateKeyed(Engine& engine, Wanted wanted) {
    const std::vector<Label*>& keyed = Label::Keyed();
    // By index: a translator is free to give a label its key meanwhile.
    for (size_t i = 0; i < keyed.size(); ++i) {
        Label* label = keyed[i];
        Object* o = label->object();
        if (o && &o->engine() == &engine && !o->IsGone() && wanted(*label)) label->Retranslate();
    }
}

// Rectangles that merely touch count as not overlapping: the result is false and *out gets a zero
// width or height.
bool Intersect(Rect a, Rect b, Rect* out) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    *out = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    return x1 > x0 && y1 > y0;
}

Rect ToPixels(Rect r, float scale, float screenHeight) {
    // The top edge in canvas units, y + h, becomes the pixel rectangle's y. At scale 0.5 in a
    // window 960 high, a rectangle with y 100 and h 200 starts at pixel 960 - 150 = 810 and is 100
    // high.
    return {r.x * scale, screenHeight - (r.y + r.h) * scale, r.w * scale, r.h * scale};
}

// The element's local point under a window pixel, through its own canvas.
bool LocalPoint(const UIElement& e, Vec2 pixel, Vec2* local) {
    Canvas* c = e.canvas();
    if (!c) return false;
    *local = e.Frame().ToLocal(c->PixelToCanvas(pixel));
    return true;
}

// Handlers show panels and create objects; wake them before the frame goes on.
void AwakenAfter(Engine& engine) {
    engine.Awaken();
}

}  // namespace

float Canvas::ScaleFor(Vec2 screen) const {
    Vec2 ref = referenceResolution;
    // Written as !(x > 0) rather than x <= 0 so that NaN is caught as well.
    if (!(ref.x > 0) || !(ref.y > 0) || !std::isfinite(ref.x) || !std::isfinite(ref.y))
        ref = {kReferenceWidth, kReferenceHeight};
    // Callers divide by the scale, so a window without a usable size yields 1 and not 0.
    if (!(screen.x > 0) || !(screen.y > 0) || !std::isfinite(screen.x) || !std::isfinite(screen.y))
        return 1;
    float kx = screen.x / ref.x, ky = screen.y / ref.y;
    // For 1920 x 1080 with the default reference this is min(1920 / 1440, 1080 / 1080) = 1, where
    // fitting the portrait area would give 0.5625.
    if (scaleMode == ScaleMode::Expand && Landscape(screen))
        return std::min(screen.x / (ref.x * kLandscapeAspect), screen.y / ref.x);
    if (scaleMode == ScaleMode::Expand) return std::min(kx, ky);
    float m = std::isfinite(matchWidthOrHeight) ? Clamp(matchWidthOrHeight, 0, 1) : 0.5f;
    // Blending the logarithms makes opposite ratios cancel: kx = 2 and ky = 0.5 at m = 0.5 give
    // exp2(0) = 1, where a plain average would give 1.25.
    return std::exp2(Lerp(std::log2(kx), std::log2(ky), m));
}

Vec2 Canvas::ScreenSize() const {
    const Input& in = engine().input();
    return {static_cast<float>(in.screenWidth), static_cast<float>(in.screenHeight)};
}

UIFrame Canvas::RootFrame(Vec2 screen) const {
    float s = ScaleFor(screen);
    UIFrame f;
    // The shorter ratio sets the scale and the other axis gains units: 540 x 1200 has scale 0.5
    // and a root of 1080 x 2400.
    if (screen.x > 0 && screen.y > 0) f.rect = {0, 0, screen.x / s, screen.y / s};
    f.alpha = Clamp(alpha, 0, 1);
    return f;
}

Vec2 Canvas::PixelToCanvas(Vec2 pixel) const {
    Vec2 screen = ScreenSize();
    float s = ScaleFor(screen);
    return {pixel.x / s, (screen.y - pixel.y) / s};
}

Vec2 Canvas::CanvasToPixel(Vec2 p) const {
    Vec2 screen = ScreenSize();
    float s = ScaleFor(screen);
    return {p.x * s, screen.y - p.y * s};
}

Rect Canvas::CanvasToPixelRect(Rect r) const {
    Vec2 screen = ScreenSize();
    return ToPixels(r, ScaleFor(screen), screen.y);
}

Transform2D Canvas::LocalToPixel(const UIFrame& f, Vec2 screen) const {
    float s = ScaleFor(screen);
    // Joins the frame's scale and origin with the canvas scale and the y flip, so widgets paint in
    // their own local units with y up.
    return {s * f.scale.x, 0, 0, -s * f.scale.y, s * f.origin.x, screen.y - s * f.origin.y};
}

// Worked out afresh on each call. The list holds plain element pointers, so use it before anything
// can change or free the tree.
std::vector<Canvas::Placed> Canvas::Layout(Vec2 screen) const {
    std::vector<Placed> out;
    Walk(object(), RootFrame(screen), false, Rect{}, screen, out);
    return out;
}

// Depth first, with a parent listed before its children. An object without a UIElement passes its
// parent's frame and clip straight through, so it can group elements without affecting their
// layout.
void Canvas::Walk(Object* o, const UIFrame& parent, bool clipped, Rect clip, Vec2 screen,
                  std::vector<Placed>& out) const {
    for (Object* child : o->children()) {
        if (!child->activeSelf() || child->IsGone()) continue;
        if (child->Get<Canvas>()) continue;  // a nested canvas draws and routes itself
        UIFrame f = parent;
        bool childClipped = clipped;
        Rect childClip = clip;
        if (auto* e = child->Get<UIElement>()) {
            f = e->Resolve(parent);
            // A disabled widget is not drawn and takes no presses; its children still show.
            if (e->enabled()) out.push_back({e, f, clipped, clip});
            // The element was listed with the clip it inherited; its own rectangle limits only
            // what lies below it. This holds for a disabled element too.
            if (e->clipChildren) {
                Rect own = ToPixels(f.CanvasRect(), ScaleFor(screen), screen.y);
                // With no inherited clip, own is intersected with itself, which copies it and
                // still reports an empty rectangle as nothing to show.
                if (clipped ? !Intersect(clip, own, &childClip) : !Intersect(own, own, &childClip))
                    continue;  // nothing of the children can show
                childClipped = true;
            }
        }
        Walk(child, f, childClipped, childClip, screen, out);
    }
}

void Canvas::Draw(Painter& painter) {
    Vec2 screen{static_cast<float>(painter.Width()), static_cast<float>(painter.Height())};
    Transform2D saved = painter.GetTransform();
    painter.SetBlend(BlendMode::Alpha);
    for (const Placed& p : Layout(screen)) {
        // Set for each element, as the previous one may have had another clip; an empty Rect lifts
        // it.
        painter.SetClip(p.clipped ? p.clip : Rect{});
        painter.SetTransform(LocalToPixel(p.frame, screen));
        p.element->Paint(painter, p.frame);
    }
    painter.SetClip(Rect{});
    painter.SetBlend(BlendMode::Alpha);
    painter.SetTransform(saved);
}

UIElement* Canvas::HitTest(Vec2 pixel) const {
    Vec2 screen = ScreenSize();
    std::vector<Placed> placed = Layout(screen);
    Vec2 at = PixelToCanvas(pixel);
    for (auto it = placed.rbegin(); it != placed.rend(); ++it) {
        if (!it->element->CatchesPresses()) continue;
        // The clip is in window pixels and the hit rectangle in local units, so each is tested
        // against its own form of the point. A hit area enlarged for touch is still cut off at the
        // clip's edge.
        if (it->clipped && !it->clip.Contains(pixel)) continue;
        if (it->element->HitRectIn(it->frame).Contains(it->frame.ToLocal(at)))
            return it->element;
    }
    return nullptr;
}

// Being shown is enough: a button that is not interactable, or is covered by another element, can
// also be returned.
Button* Canvas::FindButtonByCall(const std::string& calls) const {
    std::vector<Placed> placed = Layout(ScreenSize());
    for (auto it = placed.rbegin(); it != placed.rend(); ++it)
        if (auto* b = dynamic_cast<Button*>(it->element); b && b->calls == calls) return b;
    return nullptr;
}

bool Canvas::PointerDown(int64_t id, Vec2 pixel) {
    Engine& eng = engine();  // a handler may free this canvas (a scene built at once)
    // Drops a stale entry for a reused id whose release never arrived, so an id leads to one
    // element at most.
    std::erase_if(pressed_, [&](auto& p) { return p.first == id; });
    std::vector<Canvas*> canvases = ShownCanvases(eng);
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        UIElement* hit = (*it)->HitTest(pixel);
        if (!hit) continue;
        // The press belongs to the nearest widget that acts on presses, on or above the target.
        for (Object* o = hit->object(); o && o != (*it)->object(); o = o->parent()) {
            auto* e = o->Get<UIElement>();
            if (!e || !e->enabled() || !e->HandlesPointer()) continue;
            // Recorded before the handler runs, because the handler may free this canvas; after
            // UIPress only eng and locals are used.
            pressed_.emplace_back(id, Ref<UIElement>(e));
            Vec2 local;
            if (LocalPoint(*e, pixel, &local)) e->UIPress(local);
            AwakenAfter(eng);
            break;
        }
        // Reached even if no widget on the way up handles presses: a catching element still keeps
        // the press from lower canvases and the world.
        return true;
    }
    return false;
}

void Canvas::PointerMove(int64_t id, Vec2 pixel) {
    Engine& eng = engine();  // a handler may free this canvas (a scene built at once)
    auto it =
        std::find_if(pressed_.begin(), pressed_.end(), [&](auto& p) { return p.first == id; });
    if (it == pressed_.end()) return;
    Ref<UIElement> target = it->second;
    Vec2 local;
    // A target that is hidden or disabled gets no drags, but its entry stays so that the release
    // still reaches it.
    if (!target || !target->IsActiveAndEnabled() || !LocalPoint(*target, pixel, &local)) return;
    target->UIDrag(local);
    AwakenAfter(eng);
}

void Canvas::PointerUp(int64_t id, Vec2 pixel) {
    Engine& eng = engine();  // a handler may free this canvas (a scene built at once)
    auto it =
        std::find_if(pressed_.begin(), pressed_.end(), [&](auto& p) { return p.first == id; });
    if (it == pressed_.end()) return;
    Ref<UIElement> target = it->second;
    // Removed before the handler runs, since after UIRelease this canvas and its list may be gone.
    pressed_.erase(it);
    if (!target) return;
    Vec2 local;
    bool located = LocalPoint(*target, pixel, &local);
    bool inside = located && target->IsActiveAndEnabled() &&
                  target->HitRectIn(target->Frame()).Contains(local);
    // Sent even if the target was hidden or disabled meanwhile, with inside false, so a widget can
    // drop its held state without clicking.
    target->UIRelease(local, inside);
    AwakenAfter(eng);
}

// Takes over the presses held by the previous router along with the role, so a finger already down
// keeps its element when a new canvas appears.
void Canvas::TakeRouting() {
    for (Canvas* c : engine().FindBehaviours<Canvas>()) {
        if (c == this || !c->routing_) continue;
        c->routing_ = false;
        for (auto& p : c->pressed_) pressed_.push_back(std::move(p));
        c->pressed_.clear();
    }
    engine().SetPointerRouter(this);
    routing_ = true;
}

void Canvas::OnEnable() {
    TakeRouting();
}

void Canvas::OnDisable() {
    if (!routing_) return;
    routing_ = false;
    // Any other shown canvas will do as successor, because PointerDown searches all shown canvases
    // whichever one routes. The held presses move along with the role; if no canvas is left they
    // are dropped and the engine's router is cleared.
    for (Canvas* c : ShownCanvases(engine())) {
        if (c == this) continue;
        for (auto& p : pressed_) c->pressed_.push_back(std::move(p));
        pressed_.clear();
        c->routing_ = true;
        engine().SetPointerRouter(c);
        return;
    }
    pressed_.clear();
    engine().SetPointerRouter(nullptr);
}

void Canvas::SetTranslator(std::function<std::string(const std::string&)> lookup) {
    Translator() = std::move(lookup);
}

std::string Canvas::Translate(const std::string& key) {
    auto& lookup = Translator();
    return lookup ? lookup(key) : key;
}

void Canvas::SetParameterTest(std::function<bool(const std::string&)> usesParameters) {
    ParameterTest() = std::move(usesParameters);
}

bool Canvas::UsesParameters(const std::string& key) {
    auto& test = ParameterTest();
    // Without a test the answer is true, so RetranslateParameters may refresh too many labels but
    // does not miss one.
    return !test || test(key);
}

void Canvas::Retranslate(Engine& engine) {
    RetranslateKeyed(engine, [](const Label&) { return true; });
}

void Canvas::RetranslateParameters(Engine& engine) {
    RetranslateKeyed(engine, [](const Label& l) { return l.takesParameters(); });
}

void Canvas::Retranslate() {
    if (Engine::HasCurrent()) Retranslate(Engine::Current());
}

std::vector<Canvas*> ShownCanvases(Engine& engine) {
    std::vector<Canvas*> out;
    for (Canvas* c : engine.FindBehaviours<Canvas>())
        if (c->enabled()) out.push_back(c);
    // The sort has to be stable: canvases with equal sortOrder keep the order in which the engine
    // lists them, so drawing and press order agree from call to call.
    std::stable_sort(out.begin(), out.end(),
                     [](Canvas* a, Canvas* b) { return a->sortOrder < b->sortOrder; });
    return out;
}

void DrawCanvases(Engine& engine, Painter& painter) {
    for (Canvas* c : ShownCanvases(engine)) c->Draw(painter);
}

Button* FindButtonByCall(Engine& engine, const std::string& calls) {
    std::vector<Canvas*> canvases = ShownCanvases(engine);
    // Searched from the top canvas down, the same order in which PointerDown offers a press.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
        if (Button* b = (*it)->FindButtonByCall(calls)) return b;
    return nullptr;
}

std::optional<Vec2> FindButtonCentre(Engine& engine, const std::string& calls) {
    if (Button* b = FindButtonByCall(engine, calls)) return b->PixelCenter();
    return std::nullopt;
}

}  // namespace gb
