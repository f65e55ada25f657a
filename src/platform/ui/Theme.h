#pragma once
// The interface's one look: font sizes, colours, corner radii and the vector icons, all in canvas
// units of the 1080 x 1920 reference layout.

#include "platform/core/Math.h"
#include "platform/render/Painter.h"

namespace gb {

enum class Icon { Battery, HeartFull, HeartEmpty, Pause, Play, Gear, StarFilled, StarEmpty, Lock };

class Theme {
public:
    // Font sizes (em height in canvas units).
    static constexpr float kFontTitle = 110;
    static constexpr float kFontHeading = 76;
    static constexpr float kFontBody = 54;
    static constexpr float kFontSmall = 42;
    static constexpr float kFontCaption = 32;

    // A dark arena with glowing, electric accents.
    static constexpr Color kBackground = Color::Rgb(0x070a14);
    static constexpr Color kPanel = Color::Rgb(0x111a2e);  ///< opaque: hides what lies behind
    static constexpr Color kPanelBorder = Color::Rgb(0x2ee6ff, 0.55f);
    static constexpr Color kOverlay = Color::Rgb(0x03050b, 0.7f);  ///< dims the game under a menu
    static constexpr Color kText = Color::Rgb(0xeaf6ff);
    static constexpr Color kTextDim = Color::Rgb(0x8ea4c8);
    static constexpr Color kAccent = Color::Rgb(0x2ee6ff);     ///< electric cyan
    static constexpr Color kAccentAlt = Color::Rgb(0xff3df2);  ///< magenta
    static constexpr Color kGood = Color::Rgb(0x6dff8a);
    static constexpr Color kWarn = Color::Rgb(0xffc83d);
    static constexpr Color kBad = Color::Rgb(0xff4d6a);
    static constexpr Color kButton = Color::Rgb(0x17355a);
    static constexpr Color kButtonPressed = Color::Rgb(0x2494b8);
    static constexpr Color kButtonDisabled = Color::Rgb(0x262c3a, 0.8f);
    /// A lock or notice laid over a control: opaque, so its own text is all that shows.
    static constexpr Color kCover = Color::Rgb(0x262c3a);
    static constexpr Color kTrack = Color::Rgb(0x243250);

    // Corner radii.
    static constexpr float kRadiusPanel = 40;
    static constexpr float kRadiusButton = 30;
    static constexpr float kRadiusSmall = 12;
    static constexpr float kBorderWidth = 4;

    /// Smallest side of a touch target: 48 dp (a dp is a phone's short side / 411) is 126
    /// canvas units wherever the canvas spans a phone's width, and less on tablets.
    static constexpr float kMinTouch = 130;
    /// Radius of a slider or scroll bar handle.
    static constexpr float kHandleRadius = 34;

    /// Draws an icon filling the largest square centred in `box`; coordinates are y up.
    static void DrawIcon(Painter& p, Icon icon, Rect box, Color c);
    /// As DrawIcon, as one kept picture (see Painter::Picture); for the alpha blend only.
    static void DrawIconPicture(Painter& p, Icon icon, Rect box, Color c);
    /// A battery outline with `charge` (0..1) of its cells lit.
    static void DrawBattery(Painter& p, Rect box, Color c, float charge = 1);
    /// Outline of a rounded rectangle, the stroke lying inside `r`.
    static void StrokeRoundedRect(Painter& p, Rect r, float cornerRadius, float thickness, Color c);
};

}  // namespace gb
