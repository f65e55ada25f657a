#pragma once
// Word wrapping and line metrics for interface text, measured with the painter's fonts.

#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Painter.h"

namespace gb {

class TextLayout {
public:
    /// Breaks `text` into lines no wider than `maxWidth` between words (runs of spaces at a
    /// break are dropped) and always at '\n'. A word longer than a line stands on a line of its
    /// own, wider than `maxWidth`, unless `breakInsideWords` splits it between characters. A
    /// non-positive or non-finite width only breaks at '\n'.
    static std::vector<std::string> Wrap(Painter& painter, std::string_view text,
                                         const TextStyle& style, float maxWidth,
                                         bool breakInsideWords = false);
    /// Height of one line box (the painter's, else 1.16 x size).
    static float LineHeight(Painter& painter, const TextStyle& style);
    /// Width of the widest line.
    static float Widest(Painter& painter, const std::vector<std::string>& lines,
                        const TextStyle& style);
};

}  // namespace gb
