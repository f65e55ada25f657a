/*
 * Unregisters a provider on destruction, so the list keeps no dangling pointer.
 */
#include "platform/l10n/ParameterProvider.h"

#include "platform/l10n/Localization.h"

namespace gb {

ParameterProvider::~ParameterProvider() {
    Localization::Instance().RemoveProvider(this);
}

}  // namespace gb
