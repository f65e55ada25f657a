#pragma once
// Building blocks of the play scenes' interface: panels, windows, labels, buttons, icons and
// sliders in the interface theme, placed in canvas units (1080 x 1920 reference, y up) by an
// anchor point of the parent and an anchored position.

#include <functional>
#include <optional>
#include <string>

#include "platform/core/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Theme.h"

namespace gb {

class Button;
class Label;
class Panel;
class Slider;
class UIElement;

namespace kit {

/// Anchor points of the parent's rectangle.
inline constexpr Vec2 kCentre{0.5f, 0.5f};
inline constexpr Vec2 kTop{0.5f, 1};
inline constexpr Vec2 kBottom{0.5f, 0};
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTopRight{1, 1};
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottomRight{1, 0};

/// The scene's interface root: a canvas object that routes presses before the world.
Object* MakeCanvas(Engine& e, const std::string& name);

/// An invisible container that takes no presses.
Object* MakeGroup(Engine& e, Object* parent, const std::string& name, Vec2 anchor, Vec2 position,
                  Vec2 size);
/// A container filling its parent.
Object* MakeFill(Engine& e, Object* parent, const std::string& name);

/// A rounded panel that blocks presses over it.
Panel* MakePanel(Engine& e, Object* parent, const std::string& name, Vec2 anchor, Vec2 position,
                 Vec2 size, Color color = Theme::kPanel, bool border = true);

/// A modal window: a dimming cover over the whole screen (named `name`, blocking every press
/// under it) holding a bordered panel `name + "Frame"` of `size` at the centre. Returns the
/// frame, whose parent is the cover.
Object* MakeWindow(Engine& e, Object* parent, const std::string& name, Vec2 size,
                   Vec2 position = {0, 0});

/// A label; `key` goes through the text lookup, `text` is shown as it stands.
Label* MakeLabel(Engine& e, Object* parent, const std::string& name, Vec2 anchor, Vec2 position,
                 Vec2 size, float fontSize, const std::string& key = "",
                 const std::string& text = "");

/// A button bound to `calls`, with `onClick` run on a tap. `key` is its caption's lookup key;
/// the caption label is named `captionName` (default name + "Text").
Button* MakeButton(Engine& e, Object* parent, const std::string& name, Vec2 anchor, Vec2 position,
                   Vec2 size, const std::string& calls, std::function<void()> onClick,
                   const std::string& key = "", const std::string& captionName = "");
/// The caption label of a button made by MakeButton.
Label* CaptionOf(Button* button);

/// A picture: a theme icon, or a shape.
Image* MakeIcon(Engine& e, Object* parent, const std::string& name, Vec2 anchor, Vec2 position,
                Vec2 size, Icon icon, Color color = Theme::kText);
Image* MakeShape(Engine& e, Object* parent, const std::string& name, Vec2 anchor, Vec2 position,
                 Vec2 size, Image::Shape shape, Color color);
/// A battery picture.
Image* MakeBattery(Engine& e, Object* parent, const std::string& name, Vec2 anchor, Vec2 position,
                   Vec2 size, Color color = Theme::kWarn);

/// A whole-number slider from `lo` to `hi` with its change handler.
Slider* MakeSlider(Engine& e, Object* parent, const std::string& name, Vec2 anchor, Vec2 position,
                   Vec2 size, float lo, float hi, std::function<void(float)> onChange);

/// The picture of the item that starts effect kind `kind` (2, 4, 6, 7, 8, 9), or of no item (0).
Image* MakeItemPicture(Engine& e, Object* parent, const std::string& name, int kind, Vec2 anchor,
                       Vec2 position, Vec2 size);

/// Hides `o` (elements are built shown; the classes show what they need at their start).
void Hidden(Object* o);

/// The three hearts of the menus' top bars ("heartEmpty1..3" under "inHeart1..3") from the left
/// edge of `parent`; the full hearts go to `full`.
void MakeHeartRow(Engine& e, Object* parent, Ref<Object>* const (&full)[3]);

}  // namespace kit
}  // namespace gb
