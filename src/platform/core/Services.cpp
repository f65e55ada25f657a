#include "platform/core/Services.h"

namespace gb {

Services& Platform() {
    static Services services;
    return services;
}

}  // namespace gb
