/*
 * Breaks text into lines by measuring it with the painter, and reports line height and greatest
 * width. Newlines split the text into paragraphs first, then words join a line for as long as the
 * measured result fits. A word too wide for a line of its own is left whole or cut between
 * characters, as the caller asks, so the widest line can exceed the wrapping width.
 */
#include "platform/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Utf8.h"

namespace gb {

namespace {

// The pieces are views into `s` and must not outlive its characters. Empty pieces are kept, so two
// separators in a row give one between them, and there is at least one piece.
std::vector<std::string_view> Split(std::string_view s, char sep) {
    std::vector<std::string_view> out;
    size_t start = 0;
    for (;;) {
        size_t at = s.find(sep, start);
        out.push_back(s.substr(start, at == std::string_view::npos ? at : at - start));
        if (at == std::string_view::npos) return out;
        start = at + 1;
    }
}

// Breaks a word wider than a line between characters; the last piece is left in `line`.
void BreakWord(Painter& p, std::string_view word, const TextStyle& style, float maxWidth,
               std::vector<std::string>& lines, std::string& line) {
    size_t pos = 0;
    while (pos < word.size()) {
        size_t next = pos;
        // Steps by whole code points, so a character of several bytes is not cut in two.
        NextCodePoint(word, next);
        std::string candidate = line;
        candidate.append(word.substr(pos, next - pos));
        // A line always holds at least one character, however narrow the box.
        if (!line.empty() && p.MeasureText(candidate, style).x > maxWidth) {
            // The character that did not fit opens the next line: with characters 10 wide and a
            // limit of 35, a word of eight gives pieces of 3, 3 and 2.
            lines.push_back(std::move(line));
            line.assign(word.substr(pos, next - pos));
        } else {
            line = std::move(candidate);
        }
        pos = next;
    }
}

}  // namespace

std::vector<std::string> TextLayout::Wrap(Painter& p, std::string_view text, const TextStyle& style,
                                          float maxWidth, bool breakInsideWords) {
    std::vector<std::string> lines;
    // A zero, negative or non-finite width turns wrapping off, and paragraphs then keep their
    // spaces as they are.
    bool wrap = std::isfinite(maxWidth) && maxWidth > 0;
    for (std::string_view para : Split(text, '\n')) {
        if (!wrap) {
            lines.emplace_back(para);
            continue;
        }
        std::string line;
        bool any = false;  // this paragraph has produced a line or a word
        for (std::string_view word : Split(para, ' ')) {
            // Leading, trailing and repeated spaces show up as empty words; skipping them leaves
            // single spaces between words.
            if (word.empty()) continue;
            any = true;
            std::string candidate =
                line.empty() ? std::string(word) : line + " " + std::string(word);
            if (p.MeasureText(candidate, style).x <= maxWidth) {
                line = std::move(candidate);
                continue;
            }
            if (!line.empty()) lines.push_back(std::move(line));
            // A moved-from string has no guaranteed content, so it is emptied before reuse.
            line.clear();
            if (!breakInsideWords || p.MeasureText(word, style).x <= maxWidth)
                line.assign(word);
            else
                BreakWord(p, word, style, maxWidth, lines, line);
        }
        // A paragraph without words still adds an empty line, which keeps blank lines in the
        // text's height.
        if (!line.empty() || !any) lines.push_back(std::move(line));
    }
    return lines;
}

float TextLayout::LineHeight(Painter& p, const TextStyle& style) {
    // A line box's height does not depend on its text: measuring none costs no glyphs.
    float h = p.MeasureText("", style).y;
    // Without a usable measurement the height is estimated from the font size: 20 gives 23.2.
    return std::isfinite(h) && h > 0 ? h : style.size * 1.16f;
}

float TextLayout::Widest(Painter& p, const std::vector<std::string>& lines,
                         const TextStyle& style) {
    float w = 0;
    for (auto& l : lines) w = std::max(w, p.MeasureText(l, style).x);
    return w;
}

}  // namespace gb
