#pragma once
// Buying an extra paddle with batteries after game over, the step that the arcade continue offer
// and the lives window share.

namespace gb {

class DataManager;

/// Pays `arcadeLife` batteries (the caller has checked there are enough), adds a paddle with a
/// fresh assembly, tops lives up to 3 with a restarted life timer when they are above 2, and saves.
void BuyExtraPaddle(DataManager& data);

}  // namespace gb
