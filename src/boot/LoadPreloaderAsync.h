#pragma once
// Boot scene: loads "Setup Scene" in the background and lets it activate once it is ready.

#include <memory>

#include "platform/core/Core.h"

namespace gb {

class LoadPreloaderAsync : public Behaviour {
public:
    GB_TYPENAME(LoadPreloaderAsync)
    void Start() override;
    void Update() override;

private:
    std::shared_ptr<AsyncSceneLoad> load_;
};

}  // namespace gb
