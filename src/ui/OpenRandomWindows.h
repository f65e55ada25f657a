#pragma once
// The resource windows of a play scene: the game-over offer to continue with one more paddle
// for batteries, the not-enough-batteries window (shared with the in-round item list), the
// free-batteries window and the items window switch. One per play scene, reached through
// `instance`. Its texts are set without the text lookup.

#include <cstdint>

#include "platform/core/Core.h"

namespace gb {

class Label;

class OpenRandomWindows : public Single<OpenRandomWindows> {
public:
    static constexpr int kFreeBatteries = 10;

    Ref<Object> GOPanel;
    Ref<Object> NotEnoughBatteriesPanel;
    Ref<Object> NotEnoughBatteriesText, SufficientBatteriesText;
    Ref<Object> watchAdWindow;
    Ref<Object> getItemsPanel;
    Ref<Label> BatteriesRequiredText;
    Ref<Label> BatteriesAvailableText;
    Ref<Label> BackButtonText;  ///< "Back" while short, "Continue" once enough
    Ref<Label> BatteryCountText;
    int32_t purchasePrice = 0;  ///< price of the purchase waiting for batteries
    bool itemPanelSwitch = false;

    GB_INSPECT(OpenRandomWindows, purchasePrice, itemPanelSwitch)

    /// Registers as `instance`; a duplicate removes its own object.
    void Awake() override;
    /// Hides the four windows.
    void Start() override;

    /// Continue after game over: one more paddle for arcadeLife batteries, or the shortfall.
    void GetLives();
    /// Pays 10 batteries and updates the waiting purchase's message.
    void GetFreeBatteries();
    /// Shows the free-batteries window (no click sound).
    void OpenAdWindow();
    /// Opens or closes the items window.
    void SwitchItemsPanel();
    /// Opens the not-enough-batteries window for a purchase of `price`: it waits for that
    /// price and shows the batteries still needed.
    void ReportShortfall(int32_t price);

private:
    void ShowShortfall();
};

}  // namespace gb
