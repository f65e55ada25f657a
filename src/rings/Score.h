#pragma once
// On objects whose ball contact is worth one point in Chill and Challenge mode.

#include "platform/core/Core.h"

namespace gb {

class Score : public Behaviour {
public:
    float scoreTimer = 0;  ///< seconds since the last scoring contact

    GB_INSPECT(Score, scoreTimer)

    void OnContact(Object* other, const std::string& otherTag) override;
    void Update() override { scoreTimer += Time::deltaTime; }
};

}  // namespace gb
