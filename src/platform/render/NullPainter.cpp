// Text size estimate used when no font is loaded.

#include "platform/render/NullPainter.h"

#include <cmath>

#include "platform/core/Utf8.h"

namespace gb {

Vec2 NullPainter::ApproximateText(std::string_view utf8, const TextStyle& style) {
    if (!(style.size > 0) || !std::isfinite(style.size)) return {};
    float n = static_cast<float>(CountCodePoints(utf8));
    return {n * kCharWidth * style.size, kLineHeight * style.size};
}

}  // namespace gb
