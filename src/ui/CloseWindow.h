#pragma once
// A close button that hides the window of a given name.

#include <string>

#include "platform/core/Core.h"

namespace gb {

class CloseWindow : public Behaviour {
public:
    Ref<Object> windowToBeClosed;

    GB_INSPECT(CloseWindow, windowToBeClosed)

    /// Click; hides the shown object named `windowName` (nothing when there is none).
    void Close(const std::string& windowName);
};

}  // namespace gb
