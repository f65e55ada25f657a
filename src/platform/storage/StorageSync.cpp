#include "platform/storage/StorageSync.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace gb {

void PersistWrites() {
#ifdef __EMSCRIPTEN__
    // The page owns the IndexedDB mount (it knows whether the browser granted storage).
    EM_ASM({
        if (Module.gbPersist) Module.gbPersist();
    });
#endif
}

}  // namespace gb
