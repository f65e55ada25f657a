/*
 * Builds the play scenes' interface out of small named objects. A typical Make function creates an
 * object under its parent, adds one interface component, places it by anchor, position and size,
 * and returns it for the caller to wire up. Larger pieces reuse smaller ones: windows use
 * MakePanel, captions use MakeLabel, and icons, batteries and item pictures go through MakeShape.
 * No state is kept here, so the object tree and the caller's references are the whole result.
 * Names and creation order matter to callers: they find parts by suffixes such as "Frame", and
 * later siblings lie over earlier ones.
 */
#include "scenes/HudKit.h"

#include <algorithm>

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Slider.h"

namespace gb::kit {

Object* MakeCanvas(Engine& e, const std::string& name) {
    Object* o = e.Create(name);
    o->Add<Canvas>();
    return o;
}

Object* MakeGroup(Engine& e, Object* parent, const std::string& name, Vec2 anchor, Vec2 position,
                  Vec2 size) {
    Object* o = e.Create(name, parent);
    o->Add<UIElement>()->Place(anchor, position, size);
    return o;
}

Object* MakeFill(Engine& e, Object* parent, const std::string& name) {
    Object* o = e.Create(name, parent);
    o->Add<UIElement>()->Stretch();
    return o;
}

Panel* MakePanel(Engine& e, Object* parent, const std::string& name, Vec2 anchor, Vec2 position,
                 Vec2 size, Color color, bool border) {
    Object* o = e.Create(name, parent);
    auto* p = o->Add<Panel>();
    p->Place(anchor, position, size);
    p->color = color;
    p->borderWidth = border ? Theme::kBorderWidth : 0;
    return p;
}

// The cover is itself a Panel, which is what stops presses from reaching the elements below the
// window. The frame is its child, so switching the cover switches the whole window.
Object* MakeWindow(Engine& e, Object* parent, const std::string& name, Vec2 size, Vec2 position) {
    Object* cover = e.Create(name, parent);
    auto* dim = cover->Add<Panel>();
    dim->Stretch();
    dim->color = Theme::kOverlay;
    // Square corners, because rounded ones would leave the four screen corners undimmed.
    dim->cornerRadius = 0;
    Panel* frame = MakePanel(e, cover, name + "Frame", kCentre, position, size);
    // Lets a frame that is too large for the screen shrink to fit, as a tall window would need in
    // landscape.
    frame->fitInside = true;
    return frame->object();
}

Label* MakeLabel(Engine& e, Object* parent, const std::string& name, Vec2 anchor, Vec2 position,
                 Vec2 size, float fontSize, const std::string& key, const std::string& text) {
    Object* o = e.Create(name, parent);
    auto* l = o->Add<Label>();
    l->Place(anchor, position, size);
    l->fontSize = fontSize;
    l->shrinkToFit = true;
    // The key wins: when both are given, `text` is ignored. With neither, the label starts blank
    // and waits for its owner to fill it.
    if (!key.empty())
        l->SetKey(key);
    else
        l->SetText(text);
    return l;
}

Button* MakeButton(Engine& e, Object* parent, const std::string& name, Vec2 anchor, Vec2 position,
                   Vec2 size, const std::string& calls, std::function<void()> onClick,
                   const std::string& key, const std::string& captionName) {
    Object* o = e.Create(name, parent);
    auto* b = o->Add<Button>();
    b->Place(anchor, position, size);
    // `calls` and `onClick` describe the same action, as a name and as code. Callers usually pass
    // both through the single macro GB_HUD_CALL.
    b->calls = calls;
    b->onClick = std::move(onClick);
    // No caption is made when both strings are empty, which suits buttons that carry their own
    // content. A name without a key gives a blank caption to fill later. The label is inset by 24
    // and 12 units, so a 420 x 140 button gets a 396 x 128 caption.
    if (!key.empty() || !captionName.empty()) {
        Label* caption = MakeLabel(e, o, captionName.empty() ? name + "Text" : captionName, kCentre,
                                   {0, 0}, {size.x - 24, size.y - 12}, Theme::kFontBody, key);
        caption->bold = true;
    }
    return b;
}

// The caption is made inside MakeButton, ahead of any label a caller adds to the button later,
// such as the price on the continue button. Null comes back for a null button.
Label* CaptionOf(Button* button) {
    return button ? button->object()->GetInChildren<Label>() : nullptr;
}

Image* MakeShape(Engine& e, Object* parent, const std::string& name, Vec2 anchor, Vec2 position,
                 Vec2 size, Image::Shape shape, Color color) {
    Object* o = e.Create(name, parent);
    auto* img = o->Add<Image>();
    img->Place(anchor, position, size);
    img->shape = shape;
    img->color = color;
    return img;
}

Image* MakeIcon(Engine& e, Object* parent, const std::string& name, Vec2 anchor, Vec2 position,
                Vec2 size, Icon icon, Color color) {
    Image* img = MakeShape(e, parent, name, anchor, position, size, Image::Shape::Icon, color);
    img->icon = icon;
    return img;
}

Image* MakeBattery(Engine& e, Object* parent, const std::string& name, Vec2 anchor, Vec2 position,
                   Vec2 size, Color color) {
    Image* img = MakeShape(e, parent, name, anchor, position, size, Image::Shape::Rect, color);
    // Captures nothing: the picture depends only on the rectangle and the colour it is given.
    img->draw = [](Painter& p, Rect r, Color c) { Theme::DrawBattery(p, r, c); };
    img->drawKey = 0x7a3f0c91d5e2b468ull;  // a full battery, always
    return img;
}

// Each full heart is laid exactly over an empty one, so hiding it uncovers the empty heart and
// nothing has to move. The centres are at x 70, 156 and 242, which leaves 10 units between hearts
// 76 wide.
void MakeHeartRow(Engine& e, Object* parent, Ref<Object>* const (&full)[3]) {
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        const Vec2 at{70.0f + 86 * i, 0};
        MakeIcon(e, parent, "heartEmpty" + n, {0, 0.5f}, at, {76, 76}, Icon::HeartEmpty,
                 Theme::kTextDim);
        *full[i] = Ref<Object>(MakeIcon(e, parent, "inHeart" + n, {0, 0.5f}, at, {76, 76},
                                        Icon::HeartFull, Theme::kBad)
                                   ->object());
    }
}

Slider* MakeSlider(Engine& e, Object* parent, const std::string& name, Vec2 anchor, Vec2 position,
                   Vec2 size, float lo, float hi, std::function<void(float)> onChange) {
    Object* o = e.Create(name, parent);
    auto* s = o->Add<Slider>();
    s->Place(anchor, position, size);
    s->wholeNumbers = true;
    // The range is set before the handler is attached, so setting up the slider cannot call
    // `onChange`.
    s->SetRange(lo, hi);
    s->onValueChanged = std::move(onChange);
    return s;
}

Image* MakeItemPicture(Engine& e, Object* parent, const std::string& name, int kind, Vec2 anchor,
                       Vec2 position, Vec2 size) {
    // A new kind needs an entry here and a case in the switch below. Otherwise it gets the dim
    // colour and the crossed ring of "no item".
    Color colour = kind == 2   ? Theme::kGood
                   : kind == 4 ? Theme::kAccent
                   : kind == 6 ? Theme::kWarn
                   : kind == 7 ? Theme::kAccentAlt
                   : kind == 8 ? Theme::kBad
                   : kind == 9 ? Color::Rgb(0xff8a3d)
                               : Theme::kTextDim;
    Image* img = MakeShape(e, parent, name, anchor, position, size, Image::Shape::Rect, colour);
    // Each item has its own outline as well as its colour.
    img->draw = [kind](Painter& p, Rect r, Color c) {
        Vec2 m = r.Center();
        // Half the shorter side is the unit for every outline, so the picture scales without
        // distortion: 160 x 140 gives u = 70.
        float u = std::min(r.w, r.h) / 2;
        // `kind` is captured by value because the drawing happens after this function has
        // returned.
        switch (kind) {
            case 2:
                // The corner radius is half the bar's height, which makes the ends round: at u =
                // 70 the bar is 140 by 25.2 with a radius of 12.6.
                p.RoundedRect({m.x - u, m.y - u * 0.18f, 2 * u, u * 0.36f}, u * 0.18f, c);
                break;
            case 4:
                p.FillCircle(m, u * 0.45f, c);
                p.Arc(m, u * 0.8f, u * 0.12f, 100, 260, c.WithAlpha(c.a * 0.6f));
                break;
            case 6:
                p.Annulus(m, u * 0.62f, u * 0.9f, c);
                break;
            case 7:
                for (float dx : {-0.5f, 0.0f, 0.5f})
                    p.FillCircle({m.x + dx * u, m.y}, u * 0.26f, c);
                break;
            case 8:
                // The half ring ends at 0.6 u on both sides, exactly where the two straight legs
                // of the same thickness begin, so together they form one horseshoe.
                p.Arc(m, u * 0.6f, u * 0.3f, 180, 360, c);
                p.Line({m.x - u * 0.6f, m.y}, {m.x - u * 0.6f, m.y + u * 0.5f}, u * 0.3f, c);
                p.Line({m.x + u * 0.6f, m.y}, {m.x + u * 0.6f, m.y + u * 0.5f}, u * 0.3f, c);
                break;
            case 9:
                for (float dx : {-0.45f, 0.45f})
                    p.Line({m.x + dx * u, m.y - u * 0.7f}, {m.x + dx * u, m.y + u * 0.7f},
                           u * 0.18f, c);
                break;
            default:
                p.Annulus(m, u * 0.55f, u * 0.7f, c);
                p.Line({m.x - u * 0.45f, m.y - u * 0.45f}, {m.x + u * 0.45f, m.y + u * 0.45f},
                       u * 0.14f, c);
                break;
        }
    };
    return img;
}

// Accepts null, so builders can pass an optional element without testing it first.
void Hidden(Object* o) {
    if (o) o->SetActive(false);
}

}  // namespace gb::kit
