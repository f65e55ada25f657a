#include "platform/ui/Label.h"

#include <cmath>
#include <vector>

#include "platform/core/Inspect.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/TextLayout.h"

namespace gb {

void Label::Inspect(nlohmann::json& out) const {
    out["text"] = text_;
    if (!key_.empty()) out["key"] = key_;
}

namespace {

// Re-translation walks this list rather than every behaviour of the scene: a ring break
// re-translates, and most of a level's behaviours are not labels.
std::vector<Label*>& KeyedList() {
    static std::vector<Label*> list;
    return list;
}

}  // namespace

const std::vector<Label*>& Label::Keyed() {
    return KeyedList();
}

Label::~Label() {
    if (!key_.empty()) std::erase(KeyedList(), this);
}

void Label::SetText(std::string s) {
    if (!key_.empty()) std::erase(KeyedList(), this);
    key_.clear();
    text_ = std::move(s);
}

void Label::SetKey(std::string englishKey) {
    if (key_.empty() != englishKey.empty()) {
        if (key_.empty())
            KeyedList().push_back(this);
        else
            std::erase(KeyedList(), this);
    }
    key_ = std::move(englishKey);
    text_ = Canvas::Translate(key_);
    takesParameters_ = !key_.empty() && Canvas::UsesParameters(key_);
}

void Label::Retranslate() {
    if (key_.empty()) return;
    text_ = Canvas::Translate(key_);
    takesParameters_ = Canvas::UsesParameters(key_);
}

TextStyle Label::Style(float size) const {
    TextStyle s;
    s.size = size;
    s.align = align;
    s.bold = bold;
    return s;
}

const Label::Lines& Label::LayOut(Painter& painter, Vec2 box) {
    float size = std::isfinite(fontSize) && fontSize > 0 ? fontSize : Theme::kFontBody;
    float minSize =
        std::isfinite(minFontSize) && minFontSize > 0 ? std::min(minFontSize, size) : size;
    const CacheKey& c = cached_;
    // Compared field by field so an unchanged label copies no text each frame.
    if (c.text == text_ && c.size == size && c.minSize == minSize && c.width == box.x &&
        c.height == box.y && c.bold == bold && c.wrap == wrap && c.shrink == shrinkToFit &&
        c.painter == &painter)
        return laid_;
    cached_ = {text_, size, minSize, box.x, box.y, bold, wrap, shrinkToFit, &painter};

    const float width = wrap ? box.x : 0;
    auto lay = [&](float s, bool splitWords) {
        Lines l;
        l.fontSize = s;
        l.lines = TextLayout::Wrap(painter, text_, Style(s), width, splitWords);
        l.lineHeight = TextLayout::LineHeight(painter, Style(s));
        l.widest = TextLayout::Widest(painter, l.lines, Style(s));
        bool wide = l.widest <= box.x + 1e-3f;
        bool tall = l.lineHeight * static_cast<float>(l.lines.size()) <= box.y + 1e-3f;
        l.fits = wide && tall;
        l.splitWord = splitWords;
        return l;
    };
    // Without shrinkToFit only a word wider than a wrapped line asks for a smaller size.
    auto fits = [&](const Lines& l) {
        return shrinkToFit ? l.fits : !wrap || l.widest <= box.x + 1e-3f;
    };
    laid_ = lay(size, false);
    if (fits(laid_)) return laid_;
    // The largest size that fits, to within a few percent.
    Lines best = lay(minSize, false);
    float lo = minSize, hi = size;
    for (int i = 0; i < 7 && hi - lo > 0.5f && fits(best); ++i) {
        float mid = (lo + hi) / 2;
        Lines l = lay(mid, false);
        if (fits(l)) {
            lo = mid;
            best = std::move(l);
        } else {
            hi = mid;
        }
    }
    // Even the smallest size leaves a word too wide: split it rather than spill out of the box.
    if (wrap && best.widest > box.x + 1e-3f) best = lay(minSize, true);
    laid_ = std::move(best);
    return laid_;
}

void Label::DrawLines(Painter& painter, const Rect& rect, float top, float groupAlpha,
                      bool onlyInside) {
    TextStyle style = Style(laid_.fontSize);
    float x = align == TextAlign::Left     ? rect.x
              : align == TextAlign::Center ? rect.x + rect.w / 2
                                           : rect.x + rect.w;
    Color c = color.WithAlpha(color.a * groupAlpha);
    float y = top;
    for (const std::string& line : laid_.lines) {
        // A line's margin keeps lines partly in view (over a padding) drawn.
        float lh = laid_.lineHeight;
        bool outside = onlyInside && (y - 2 * lh > rect.y + rect.h || y + lh < rect.y);
        if (!line.empty() && !outside) painter.Text(line, {x, y}, style, c);
        y -= laid_.lineHeight;
    }
}

void Label::Paint(Painter& painter, const UIFrame& frame) {
    const Rect& r = frame.rect;
    const Lines& l = LayOut(painter, {r.w, r.h});
    if (text_.empty() || frame.alpha <= 0) return;
    float block = l.lineHeight * static_cast<float>(l.lines.size());
    float top = verticalAlign == VAlign::Top      ? r.y + r.h
                : verticalAlign == VAlign::Middle ? r.y + (r.h + block) / 2
                                                  : r.y + block;
    DrawLines(painter, r, top, frame.alpha);
}

}  // namespace gb
