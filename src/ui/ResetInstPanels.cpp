#include "ui/ResetInstPanels.h"

#include "state/DataManager.h"

namespace gb {

void ResetInstPanels::ResetInst() {
    auto* d = DataManager::data.get();
    if (!d) return;
    d->instPanelsActive.fill(true);
    d->instPanelsActive[0] = false;  // entry 0 means "no panel" and never shows
    d->Save();
}

}  // namespace gb
