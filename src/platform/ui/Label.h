#pragma once
// A text element: one or more lines wrapped to its width, aligned in its rectangle, optionally
// shrunk to fit. Text is either set as it is or given as an English key that goes through the
// canvas's translator and is looked up again on Canvas::Retranslate().

#include <string>
#include <vector>

#include "platform/ui/Theme.h"
#include "platform/ui/UIElement.h"

namespace gb {

enum class VAlign { Top, Middle, Bottom };

class Label : public UIElement {
public:
    float fontSize = Theme::kFontBody;
    Color color = Theme::kText;
    TextAlign align = TextAlign::Center;
    VAlign verticalAlign = VAlign::Middle;
    /// Break lines between words to the rectangle's width; a word wider than the rectangle
    /// lowers the size (down to minFontSize) until it fits, and is split only below that.
    bool wrap = true;
    bool shrinkToFit = false;  ///< lower the size (down to minFontSize) until all lines fit
    float minFontSize = 20;
    bool bold = false;

    Label() = default;
    explicit Label(std::string initialText) : text_(std::move(initialText)) {}
    ~Label() override;

    const char* TypeName() const override { return "Label"; }
    void Inspect(nlohmann::json& out) const override;

    /// Shows `s` as it is; the label no longer follows re-translation.
    void SetText(std::string s);
    /// Shows the translation of `englishKey`, now and after every re-translation.
    void SetKey(std::string englishKey);
    /// Looks the key up again (labels set with SetText keep their text).
    void Retranslate();
    const std::string& text() const { return text_; }
    const std::string& key() const { return key_; }
    /// The key's text takes parameter values (Canvas::UsesParameters, as of its last look-up).
    bool takesParameters() const { return takesParameters_; }
    /// Every label that holds a key, of every engine, in the order they took their keys.
    static const std::vector<Label*>& Keyed();

    /// What the last paint laid out: lines, the font size used, the line height, the widest
    /// line, whether the text fits its box and whether a word had to be split to fit.
    struct Lines {
        std::vector<std::string> lines;
        float fontSize = 0;
        float lineHeight = 0;
        float widest = 0;
        bool fits = true;
        bool splitWord = false;
    };
    const Lines& lastLines() const { return laid_; }

    void Paint(Painter& painter, const UIFrame& frame) override;

protected:
    /// Lays the text out for a box of `box` local units, reusing the last layout when nothing
    /// changed.
    const Lines& LayOut(Painter& painter, Vec2 box);
    /// Draws the laid-out lines with the first line's top at `top`; with `onlyInside`, lines
    /// wholly outside `rect` are skipped.
    void DrawLines(Painter& painter, const Rect& rect, float top, float groupAlpha,
                   bool onlyInside = false);
    TextStyle Style(float size) const;

private:
    std::string text_;
    std::string key_;
    bool takesParameters_ = false;
    Lines laid_;
    struct CacheKey {
        std::string text;
        float size = -1, minSize = 0, width = 0, height = 0;
        bool bold = false, wrap = false, shrink = false;
        const Painter* painter = nullptr;
    } cached_;
};

}  // namespace gb
