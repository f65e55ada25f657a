#pragma once
// World-space text: one line at its object, in world units, turned and scaled with it.

#include <string>

#include "platform/core/Inspect.h"
#include "platform/render/Visual.h"

namespace gb {

class TextMesh : public Visual {
public:
    std::string text;
    float size = 24;  ///< em height in local units
    TextAlign align = TextAlign::Center;
    bool bold = false;
    /// The line's middle sits on the object; false puts the top of the line there.
    bool middle = true;

    void Draw(Painter& painter) override;

    GB_INSPECT(TextMesh, text, size, bold)
};

}  // namespace gb
