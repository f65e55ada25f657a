#pragma once
// Makes a finished save last. A desktop file is durable once written and renamed; the web
// build's data folder lives in memory and is copied into the browser's IndexedDB.

namespace gb {

/// Hands the data folder's latest changes to lasting storage (the page's IndexedDB copy in the
/// web build, where a copy already under way is followed by another); elsewhere does nothing.
void PersistWrites();

}  // namespace gb
