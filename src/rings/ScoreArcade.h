#pragma once
// On objects whose ball contact resets the arcade break value (the paddles).

#include "platform/core/Core.h"

namespace gb {

class ScoreArcade : public Behaviour {
public:
    GB_TYPENAME(ScoreArcade)

    void OnContact(Object* other, const std::string& otherTag) override;
};

}  // namespace gb
