#pragma once
// The root of a scene's interface. Lays its elements out on a 1080 x 1920 reference area scaled
// to the window, draws every shown element in hierarchy order (parents before children,
// siblings in order), and routes presses to the top-most shown element before the world sees
// them.
//
// Scaling: by default the whole reference area fits a portrait window (scale = min(w/1080,
// h/1920)). A landscape window keeps the reference width as its height (scale = min(w/1440,
// h/1080)): the interface keeps the size it has on a portrait screen of the same short side,
// instead of shrinking to fit 1920 units into the height, and the layout uses the room to the
// sides; windows taller than that room shrink to fit (UIElement::fitInside). Anchored elements
// follow the window's edges. MatchWidthOrHeight blends the width and height ratios
// logarithmically (the geometric mean at 0.5), so a layout grows evenly between the two.
// Presses and pixel rectangles use the window size the engine's input reports; Draw lays out
// for the painter's size. The app keeps the two equal.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Ref.h"
#include "platform/ui/UIElement.h"

namespace gb {

class Button;

class Canvas : public UIElement, public PointerRouter {
public:
    static constexpr float kReferenceWidth = 1080;
    static constexpr float kReferenceHeight = 1920;
    /// Width over height of the narrowest landscape area an Expand canvas lays out (4:3).
    static constexpr float kLandscapeAspect = 4.0f / 3;
    /// Whether a window of `screen` pixels lays the interface out in landscape.
    static bool Landscape(Vec2 screen) { return screen.x > screen.y; }
    enum class ScaleMode { Expand, MatchWidthOrHeight };

    Vec2 referenceResolution{kReferenceWidth, kReferenceHeight};
    ScaleMode scaleMode = ScaleMode::Expand;
    float matchWidthOrHeight = 0.5f;  ///< 0 follows the width, 1 the height (MatchWidthOrHeight)
    int sortOrder = 0;                ///< higher canvases draw later and take presses first

    GB_TYPENAME(Canvas)

    /// Pixels per canvas unit for a window of `screen` pixels (1 for a degenerate window).
    float ScaleFor(Vec2 screen) const;
    /// The window size the engine's input reports.
    Vec2 ScreenSize() const;
    float Scale() const { return ScaleFor(ScreenSize()); }
    /// The canvas's own rectangle, covering the window, in canvas units.
    UIFrame RootFrame(Vec2 screen) const;
    Vec2 PixelToCanvas(Vec2 pixel) const;
    Vec2 CanvasToPixel(Vec2 canvasPoint) const;
    Rect CanvasToPixelRect(Rect canvasRect) const;

    /// Draws every shown element onto `painter` (laid out for the painter's size), after the
    /// world. Leaves the painter's transform as it was and its clip removed.
    void Draw(Painter& painter);
    /// Top-most shown raycast target under a window pixel, or null.
    UIElement* HitTest(Vec2 pixel) const;
    /// The shown, top-most button whose `calls` is exactly `calls`, or null.
    Button* FindButtonByCall(const std::string& calls) const;

    // Pointer routing (installed with Engine::SetPointerRouter while the canvas is shown; with
    // several canvases one routes for all of them).
    bool PointerDown(int64_t id, Vec2 pixel) override;
    void PointerMove(int64_t id, Vec2 pixel) override;
    void PointerUp(int64_t id, Vec2 pixel) override;

    /// Text lookup for keyed labels (English key -> shown text); null shows keys as they are.
    static void SetTranslator(std::function<std::string(const std::string&)> lookup);
    static std::string Translate(const std::string& key);
    /// Tells which keys' texts take parameter values; without a test every key's may.
    static void SetParameterTest(std::function<bool(const std::string&)> usesParameters);
    static bool UsesParameters(const std::string& key);
    /// Looks up again every keyed label of the engine, shown or hidden.
    static void Retranslate(Engine& engine);
    /// Same, for the labels whose texts take parameter values: after new values alone.
    static void RetranslateParameters(Engine& engine);
    /// Same, for the current engine.
    static void Retranslate();

    void OnEnable() override;
    void OnDisable() override;

    /// A shown, enabled element as laid out for a window size.
    struct Placed {
        UIElement* element;
        UIFrame frame;
        bool clipped;  ///< `clip` limits this element
        Rect clip;     ///< window pixels
    };
    /// Every shown, enabled element in drawing order, laid out for a `screen`-pixel window.
    std::vector<Placed> Layout(Vec2 screen) const;

private:
    void Walk(Object* o, const UIFrame& parent, bool clipped, Rect clip, Vec2 screen,
              std::vector<Placed>& out) const;
    Transform2D LocalToPixel(const UIFrame& f, Vec2 screen) const;
    void TakeRouting();

    std::vector<std::pair<int64_t, Ref<UIElement>>> pressed_;  // pointer id -> handling element
    bool routing_ = false;
};

/// Shown, enabled canvases of the engine, lowest sortOrder first (creation order on ties).
std::vector<Canvas*> ShownCanvases(Engine& engine);
/// Draws every shown canvas in sort order.
void DrawCanvases(Engine& engine, Painter& painter);
/// The shown, top-most button bound to `calls` across all canvases, or null.
Button* FindButtonByCall(Engine& engine, const std::string& calls);
/// Window-pixel centre of that button, for scripted taps.
std::optional<Vec2> FindButtonCentre(Engine& engine, const std::string& calls);

}  // namespace gb
