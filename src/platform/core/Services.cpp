/*
 * Holds one shared services object, created on first use, and keeps the first non-empty fault.
 */
#include "platform/core/Services.h"

namespace gb {

Services& Platform() {
    static Services services;
    return services;
}

void ReportFault(const std::string& why) {
    if (Platform().fault.empty()) Platform().fault = why;
}

}  // namespace gb
