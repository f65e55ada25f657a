/*
 * Builds the item side of the arcade interface: the launch button, the inventory and purchase
 * windows, the item tutorial and the prize window. One table, kChoices, ties each item's numbers
 * to the UIManager fields that refer to its objects, so the loops here can create an object and
 * store it through a member pointer in the same step. Objects hang under b.canvas and are handed
 * to b.ui, b.menus, b.windows and the layout, while button presses call back into UIManager or
 * ArcadeSpecificMenuItems. Those controllers must therefore exist before a builder that fills them
 * runs. BuildMarkerSet is shared: the launch button uses it for its icons and the inventory for
 * its chosen-item pictures.
 */
#include "scenes/LevelHudItems.h"

#include <array>

#include "arcade/ArcadeSpecificMenuItems.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "ui/ArcadeUIPos.h"
#include "ui/OpenRandomWindows.h"
#include "ui/UIManager.h"

namespace gb::hudparts {

using namespace kit;

namespace {

using Field = Ref<Object> UIManager::*;

/// One choice of the item menu: the six items, then "no item".
struct Choice {
    // Selects the picture to draw and is the argument of GetPowerUp; 0 stands for "no item". It
    // differs from the buying number: Magnet Paddle is kind 8 but number 5, so the two must not be
    // swapped.
    int kind;
    int number;  // item number for buying; 0 for "no item"
    const char* name;
    // Member pointers into UIManager, so one loop can fill a different field for each row. A null
    // one means the choice has no such object, and must be tested before it is used.
    Field menu, pause, icon, bought, picture;
    Ref<Label> UIManager::*count;
    const char* countName;
};

// Row order is shared by position with kNames in MarkerName and, for the first six rows, with
// kPictureNames; it also sets the order in the inventory grid. "No item" has to stay last, because
// the purchase window's loop takes rows 0 to 5 and writes through their picture pointers without a
// null test.
const std::array<Choice, 7> kChoices{{
    {2, 1, "Wide Paddle", &UIManager::wideChosen, &UIManager::wideChosenPause,
     &UIManager::wideChosenIcon, &UIManager::boughtBigPaddleIcon, &UIManager::BigPaddleIcon,
     &UIManager::bigPaddleInvText, "bigPaddleInvText"},
    {4, 2, "Slow Balls", &UIManager::slowChosen, &UIManager::slowChosenPause,
     &UIManager::slowChosenIcon, &UIManager::boughtSlowBallIcon, &UIManager::SlowBallIcon,
     &UIManager::slowBallsInvText, "slowBallsInvText"},
    {6, 3, "Barrier Ring", &UIManager::blockChosen, &UIManager::blockChosenPause,
     &UIManager::blockChosenIcon, &UIManager::boughtBlockerRingIcon, &UIManager::BlockerRingIcon,
     &UIManager::blockRingInvText, "blockRingInvText"},
    {7, 4, "Multi-Ball", &UIManager::multiChosen, &UIManager::multiChosenPause,
     &UIManager::multiChosenIcon, &UIManager::boughtExtraBallsIcon, &UIManager::ExtraBallsIcon,
     &UIManager::extraBallsInvText, "extraBallsInvText"},
    {8, 5, "Magnet Paddle", &UIManager::magnetChosen, &UIManager::magnetChosenPause,
     &UIManager::magnetChosenIcon, &UIManager::boughtMagnetIcon, &UIManager::MagnetIcon,
     &UIManager::magnetInvText, "magnetInvText"},
    {9, 6, "Paddle Shots", &UIManager::shootChosen, &UIManager::shootChosenPause,
     &UIManager::shootChosenIcon, &UIManager::boughtShootIcon, &UIManager::ShootIcon,
     &UIManager::paddleShootInvText, "paddleShootInvText"},
    {0, 0, "No Item", &UIManager::noneChosen, &UIManager::noneChosenPause,
     &UIManager::noneChosenIcon, nullptr, nullptr, nullptr, nullptr},
}};

/// Object name of a field, as the data model spells it.
const char* MarkerName(const Choice& c, MarkerSet set) {
    // Rows follow kChoices. Columns follow the numeric values of MarkerSet, so reordering that
    // enum would put the wrong names on objects without any compile error.
    static const char* const kNames[7][4] = {
        {"wideChosen", "wideChosenPause", "wideChosenIcon", "boughtBigPaddleIcon"},
        {"slowChosen", "slowChosenPause", "slowChosenIcon", "boughtSlowBallIcon"},
        {"blockChosen", "blockChosenPause", "blockChosenIcon", "boughtBlockerRingIcon"},
        {"multiChosen", "multiChosenPause", "multiChosenIcon", "boughtExtraBallsIcon"},
        {"magnetChosen", "magnetChosenPause", "magnetChosenIcon", "boughtMagnetIcon"},
        {"shootChosen", "shootChosenPause", "shootChosenIcon", "boughtShootIcon"},
        {"noneChosen", "noneChosenPause", "noneChosenIcon", nullptr},
    };
    // The row is found by pointer subtraction, so c must refer to an element of kChoices itself; a
    // copy would give a meaningless index. That is why the loops take const Choice&. For Barrier
    // Ring the difference is 2, which picks the "blockChosen" row.
    return kNames[&c - kChoices.data()][static_cast<int>(set)];
}

// Picks the member pointer that matches the name MarkerName gives for the same set. The result is
// null for "no item" in the Bought set, which callers have to check.
Field FieldOf(const Choice& c, MarkerSet set) {
    switch (set) {
        case MarkerSet::Menu:
            return c.menu;
        case MarkerSet::Pause:
            return c.pause;
        case MarkerSet::Icon:
            return c.icon;
        case MarkerSet::Bought:
            return c.bought;
    }
    // Reached only by a value outside the four cases; BuildMarkerSet then skips the choice as it
    // does any null field.
    return nullptr;
}

// Object names for the purchase window's pictures, in the order of the first six rows of kChoices.
const char* const kPictureNames[6] = {"BigPaddleIcon",  "SlowBallIcon", "BlockerRingIcon",
                                      "ExtraBallsIcon", "MagnetIcon",   "ShootIcon"};

// Text form of a call with one number, given to a button beside its handler: Call("GetItems", 3)
// yields "UIManager.GetItems(3)". The loops use it because their argument comes from the table;
// keep the text and the handler's argument in step.
std::string Call(const char* op, int arg) {
    return std::string("UIManager.") + op + "(" + std::to_string(arg) + ")";
}

}  // namespace

// Creates one picture per choice, all at the same place and size, and stores each in its UIManager
// field. They overlap completely, so the set reads properly only while at most one is showing;
// that selection is not made here.
void BuildMarkerSet(Build& b, Object* parent, MarkerSet set, Vec2 anchor, Vec2 position,
                    Vec2 size) {
    for (const Choice& c : kChoices) {
        Field field = FieldOf(c, set);
        // Drops "no item" from the Bought set, which so has six pictures where the other sets have
        // seven. Without the test, the store below would write through a null member pointer.
        if (!field) continue;
        b.ui->*field =
            MakeItemPicture(b.e, parent, MarkerName(c, set), c.kind, anchor, position, size)
                ->object();
    }
}

// Makes the launch button with its icons, the button that opens the item window, and two tutorial
// overlays. Both b.ui and b.menus must be set, since the launch button is stored in each.
void BuildItemButtons(Build& b) {
    Engine& e = b.e;
    Button* launch = MakeButton(e, b.canvas, "PowerUpButton", kBottomRight, {-130, 150}, {190, 190},
                                GB_HUD_CALL(b.ui, UIManager, ButtonPowerUpEngage()));
    // Half of the 190 side, which turns the square button into a circle.
    launch->cornerRadius = 95;
    // The icons are children of the launch button, so they move and hide with it.
    BuildMarkerSet(b, launch->object(), MarkerSet::Icon, kCentre, {0, 0}, {120, 120});
    b.ui->PowerUpButton = launch->object();
    b.menus->tutorialItemButton = launch->object();

    // A child of the launch button, placed to its left: the half widths 95 and 150 make 245, so an
    // offset of 265 leaves a gap of 20.
    Button* temp =
        MakeButton(e, launch->object(), "powerUpButtonTemp", kCentre, {-265, 0}, {300, 150},
                   GB_HUD_CALL(b.menus, ArcadeSpecificMenuItems, SwitchItemsPanel()), "Items");
    b.ui->powerUpButtonTemp = temp->object();

    // Shares the launch button's anchor and offset but is 250 wide against 190, so it rings the
    // button. Being a child of the canvas, it can be shown or hidden apart from the button.
    Image* frame = MakeShape(e, b.canvas, "tutorialItemButtonExtraFrame", kBottomRight, {-130, 150},
                             {250, 250}, Image::Shape::Ring, Theme::kWarn);
    frame->ringThickness = 14;
    b.menus->tutorialItemButtonExtraFrame = frame->object();
    // Dims the arena while the tutorial holds the paddles; presses pass through it.
    Image* limit = MakeShape(e, b.canvas, "tutorialLimitPanel", kCentre, {0, 0}, {1080, 1200},
                             Image::Shape::Rounded, Theme::kOverlay.WithAlpha(0.35f));
    b.menus->tutorialLimitPanel = limit->object();
}

// Builds the inventory, its help, the purchase window, the item help and the watched-video note,
// in that order. Later siblings draw over earlier ones, so each help window comes after the window
// it explains and the purchase window lies above the inventory. The layout must already exist, as
// the last lines store into it.
void BuildItemWindows(Build& b) {
    Engine& e = b.e;
    ArcadeSpecificMenuItems* m = b.menus;
    ArcadeUIPos* layout = b.refs.layout;

    // MakeWindow returns the object that receives the contents, while the controllers keep its
    // parent, so switching that one object affects the whole window.
    Object* inv = MakeWindow(e, b.canvas, "getItemsPanel", {1000, 1320});
    m->getItemsPanel = inv->parent();
    b.windows->getItemsPanel = inv->parent();
    Label* title = MakeLabel(e, inv, "inventoryTitleText", kTop, {0, -219}, {700, 110},
                             Theme::kFontHeading, "Choose an Item");
    Object* grid = MakeGroup(e, inv, "inventoryButtons", kCentre, {0, 58}, {960, 760});
    for (size_t i = 0; i < kChoices.size(); ++i) {
        const Choice& c = kChoices[i];
        // Four columns 230 apart, then a second row. Index 5 lands in column 1 of the lower row,
        // at x = -345 + 230 = -115 and y = -200; "no item", index 6, sits beside it at x = 115.
        Vec2 at{-345.0f + 230 * static_cast<float>(i % 4), i < 4 ? 190.0f : -200.0f};
        // Names come out as "choose2" for kind 2 and "chooseNone" for kind 0. The handler captures
        // the kind by value, so it does not depend on the loop's reference when pressed later; "no
        // item" goes through the same call with 0.
        Button* pick = MakeButton(
            e, grid,
            std::string("choose") + (c.kind ? "" : "None") + (c.kind ? std::to_string(c.kind) : ""),
            kCentre, at, {210, 240}, Call("GetPowerUp", c.kind),
            On(b.ui, [k = c.kind](UIManager& u) { u.GetPowerUp(k); }));
        // The Menu markers are rings around the buttons rather than pictures, so they are made
        // here instead of by BuildMarkerSet. At 224 by 250 the ring reaches just past the 210 by
        // 240 button.
        Image* ring = MakeShape(e, pick->object(), MarkerName(c, MarkerSet::Menu), kCentre, {0, 0},
                                {224, 250}, Image::Shape::Ring, Theme::kWarn);
        ring->ringThickness = 10;
        b.ui->*c.menu = ring->object();
        MakeItemPicture(e, pick->object(), std::string("pickPicture") + std::to_string(c.kind),
                        c.kind, kCentre, {0, 40}, {120, 120});
        // Items get a label kept in UIManager for their count; "no item" has no count field, so it
        // gets a fixed caption that nothing needs to refer to.
        if (c.count)
            b.ui->*c.count = MakeLabel(e, pick->object(), c.countName, kCentre, {0, -70}, {190, 60},
                                       Theme::kFontSmall);
        else
            MakeLabel(e, pick->object(), "noneCaption", kCentre, {0, -70}, {190, 60},
                      Theme::kFontCaption, "No Item");
        // Number 0 marks "no item", which cannot be bought. The Buy button's centre is 190 below
        // the pick button's, so for the upper row it lies at y = 0, between the two rows.
        if (c.number)
            MakeButton(e, grid, "buy" + std::to_string(c.number), kCentre, {at.x, at.y - 190},
                       {200, 130}, Call("GetItems", c.number),
                       On(b.ui, [n = c.number](UIManager& u) { u.GetItems(n); }), "Buy");
    }
    // The chosen item's picture with its caption beside it; neither shows while none is chosen.
    BuildMarkerSet(b, inv, MarkerSet::Bought, kBottomLeft, {360, 110}, {90, 90});
    // Has to follow BuildMarkerSet, because it reads the pictures that call stored. Each caption
    // is a child of its picture and so appears and disappears with it.
    for (const Choice& c : kChoices)
        if (c.bought)
            MakeLabel(e, (b.ui->*c.bought).get(), "boughtCaption", {0, 0.5f}, {-110, 0}, {200, 60},
                      Theme::kFontCaption, "Chosen");
    MakeButton(e, inv, "inventoryCloseButton", kBottom, {80, 110}, {360, 140},
               GB_HUD_CALL(m, ArcadeSpecificMenuItems, SwitchItemsPanel()), "Close");
    MakeButton(e, inv, "inventoryHelpButton", kBottomRight, {-110, 110}, {140, 140},
               GB_HUD_CALL(m, ArcadeSpecificMenuItems, InventoryHelp()), "?");

    Object* invHelp = MakeWindow(e, b.canvas, "inventoryHelpPanel", {900, 900});
    m->inventoryHelpPanel = invHelp->parent();
    Label* invHelpText =
        MakeLabel(e, invHelp, "inventoryHelpText", kTop, {0, -219}, {820, 300}, Theme::kFontSmall,
                  "Choose an item before the round, then tap the item button to launch it.");
    MakeButton(e, invHelp, "inventoryHelpCloseButton", kCentre, {0, -300}, {300, 140},
               GB_HUD_CALL(m, ArcadeSpecificMenuItems, InventoryHelpClose()), "Close");

    // One window for all items: its pictures, name and cost belong to UIManager, which is also
    // called by Buy and Close. Both controllers hold the same window object.
    Object* buy = MakeWindow(e, b.canvas, "PurchaseItemPanel", {880, 960});
    b.ui->PurchaseItemPanel = buy->parent();
    m->purchaseItemPanel = buy->parent();
    b.ui->itemBoughtText =
        MakeLabel(e, buy, "itemBoughtText", kCentre, {0, 360}, {540, 90}, Theme::kFontHeading);
    // Six pictures stacked in one spot, one per item that can be bought; only one should show at a
    // time. The limit of 6 leaves out "no item", whose picture pointer is null.
    for (int i = 0; i < 6; ++i)
        b.ui->*kChoices[static_cast<size_t>(i)].picture =
            MakeItemPicture(e, buy, kPictureNames[i], kChoices[static_cast<size_t>(i)].kind,
                            kCentre, {0, 220}, {170, 170})
                ->object();
    b.ui->ItemText = MakeLabel(e, buy, "ItemText", kCentre, {0, 90}, {780, 90}, Theme::kFontBody);
    MakeBattery(e, buy, "itemCostIcon", kCentre, {-60, 0}, {80, 54});
    b.ui->itemButtonCostText =
        MakeLabel(e, buy, "itemButtonCostText", kCentre, {50, 0}, {140, 80}, Theme::kFontBody);
    Button* purchase = MakeButton(e, buy, "purchaseItemButton", kCentre, {0, -117}, {420, 140},
                                  GB_HUD_CALL(b.ui, UIManager, PurchaseItemsCompletion()), "Buy");
    MakeButton(e, buy, "purchaseCloseButton", kCentre, {0, -290}, {420, 140},
               GB_HUD_CALL(b.ui, UIManager, CloseItemConfirmPanel()), "Close");
    MakeButton(e, buy, "itemHelpButton", kTopRight, {-90, -90}, {130, 130},
               GB_HUD_CALL(m, ArcadeSpecificMenuItems, OpenItemHelp()), "?");
    // The same size as the purchase window and created last inside it, so when shown it covers the
    // item, its price and the buttons.
    Panel* done = MakePanel(e, buy, "confirmItemPurchasePanel", kCentre, {0, 0}, {880, 960});
    b.ui->confirmItemPurchasePanel = done->object();
    Label* doneText = MakeLabel(e, done->object(), "itemCompletionText", kCentre, {0, 159},
                                {780, 120}, Theme::kFontHeading, "Item bought!");

    Object* itemHelp = MakeWindow(e, b.canvas, "itemHelpPanel", {900, 900});
    m->itemHelpPanel = itemHelp->parent();
    Label* itemHelpText =
        MakeLabel(e, itemHelp, "itemHelpText", kTop, {0, -283}, {820, 360}, Theme::kFontSmall,
                  "Items start a power-up when launched. Each one is used up on launch.");
    MakeButton(e, itemHelp, "itemHelpCloseButton", kCentre, {0, -300}, {300, 140},
               GB_HUD_CALL(m, ArcadeSpecificMenuItems, CloseItemHelp()), "Close");

    Object* watched = MakeWindow(e, b.canvas, "watchedVideoPanel", {800, 600});
    m->watchedVideoPanel = watched->parent();
    Label* watchedText = MakeLabel(e, watched, "watchedVideoText", kCentre, {0, 215}, {720, 100},
                                   Theme::kFontBody, "Thanks for watching!");

    // The layout gets the objects whose placement it may adjust, so each must be the same object
    // that was built above.
    layout->inventoryTitleText = title->object();
    layout->inventoryButtons = grid;
    layout->inventoryHelpText = invHelpText->object();
    layout->purchaseItemButton = purchase->object();
    layout->itemCompletionText = doneText->object();
    layout->itemHelpText = itemHelpText->object();
    layout->watchedVideoText = watchedText->object();
}

// Builds the three tutorial windows: an introduction with Show Me and Skip, a cut-down inventory
// offering only the Barrier Ring, and a note about launching it. The buttons only call
// ArcadeSpecificMenuItems; moving from one window to the next is decided there.
void BuildTutorial(Build& b) {
    Engine& e = b.e;
    ArcadeSpecificMenuItems* m = b.menus;
    ArcadeUIPos* layout = b.refs.layout;

    // Window 3 is a note beside the item button, under windows 1 and 2.
    Panel* w3 = MakePanel(e, b.canvas, "tutorialWindow3", kBottom, {-120, 480}, {760, 380});
    // MakePanel gives the panel itself, so its own object is stored, unlike the MakeWindow results
    // whose parent is kept.
    m->tutorialWindow3 = w3->object();
    MakeLabel(e, w3->object(), "tutorialWindow3Text", kCentre, {0, 70}, {700, 200},
              Theme::kFontSmall,
              "Begin the round, then tap the glowing item button to launch your Barrier Ring.");
    MakeButton(e, w3->object(), "tutorial3CloseButton", kCentre, {0, -110}, {300, 130},
               GB_HUD_CALL(m, ArcadeSpecificMenuItems, Tutorial3Close()), "Got it");

    Object* w1 = MakeWindow(e, b.canvas, "tutorialWindow1", {920, 1000});
    m->tutorialWindow1 = w1->parent();
    // Title and text share a group so that the layout can move them as one; the two buttons are
    // grouped below for the same reason.
    Object* descrip = MakeGroup(e, w1, "modeDescripTut", kCentre, {0, 315}, {860, 300});
    MakeLabel(e, descrip, "tutorialTitle", kCentre, {0, 90}, {820, 110}, Theme::kFontHeading,
              "Items Unlocked!");
    MakeLabel(e, descrip, "tutorialText", kCentre, {0, -50}, {820, 160}, Theme::kFontSmall,
              "Items give you a power-up in a round. Try a free Barrier Ring now.");
    Object* start = MakeGroup(e, w1, "startButtonFrameTut", kCentre, {0, 93}, {860, 400});
    MakeButton(e, start, "openTutorialInventoryButton", kCentre, {0, -60}, {520, 140},
               GB_HUD_CALL(m, ArcadeSpecificMenuItems, OpenTutorialInventory()), "Show Me");
    MakeButton(e, start, "skipTutorialButton", kCentre, {0, -240}, {520, 140},
               GB_HUD_CALL(m, ArcadeSpecificMenuItems, SkipTutorial()), "Skip");

    Object* w2 = MakeWindow(e, b.canvas, "tutorialWindow2", {960, 1100});
    m->tutorialWindow2 = w2->parent();
    Label* title2 = MakeLabel(e, w2, "inventoryTitleTextTut", kTop, {0, -219}, {700, 110},
                              Theme::kFontHeading, "Choose an Item");
    Object* buttons2 = MakeGroup(e, w2, "inventoryButtonsTut", kCentre, {0, 58}, {900, 500});
    Button* blocker =
        MakeButton(e, buttons2, "tutorialBlockerButton", kCentre, {0, 90}, {240, 260},
                   GB_HUD_CALL(m, ArcadeSpecificMenuItems, BlockerSelectedTutorial()));
    // Kind 6 is the Barrier Ring's kind in kChoices; the picture has to agree with the caption
    // under it.
    MakeItemPicture(e, blocker->object(), "tutorialBlockerPicture", 6, kCentre, {0, 20},
                    {140, 140});
    MakeLabel(e, blocker->object(), "tutorialBlockerCaption", kCentre, {0, -88}, {220, 80},
              Theme::kFontCaption, "Barrier Ring");
    m->tutorialBlockerButton = blocker->object();
    // This "no item" picture and the Barrier Ring picture below share one position and size, so
    // they are alternatives for showing the current choice and should not be visible together.
    m->tutorialNoneIcon =
        MakeItemPicture(e, buttons2, "tutorialNoneIcon", 0, kCentre, {0, -150}, {110, 110})
            ->object();
    m->tutorialBlockerIcon =
        MakeItemPicture(e, buttons2, "tutorialBlockerIcon", 6, kCentre, {0, -150}, {110, 110})
            ->object();
    m->tutorialWindow2ContinueButton =
        MakeButton(e, w2, "tutorialWindow2ContinueButton", kCentre, {0, -380}, {420, 140},
                   GB_HUD_CALL(m, ArcadeSpecificMenuItems, TutorialInventoryClose()), "Continue")
            ->object();

    layout->modeDescripTut = descrip;
    layout->startButtonFrameTut = start;
    layout->inventoryTitleTextTut = title2->object();
    layout->inventoryButtonsTut = buttons2;
}

// Builds the prize window with seven alternatives in its middle: one large picture for each item
// and a row of all six. Showing the one that was won is left to the controller that holds them.
void BuildItemWon(Build& b) {
    Engine& e = b.e;
    ArcadeSpecificMenuItems* m = b.menus;
    Object* won = MakeWindow(e, b.canvas, "itemWonPanel", {880, 1000});
    m->itemWonPanel = won->parent();
    // Shares its order with names and kinds below. That order starts with slow, then wide, unlike
    // kChoices, so an index from one must not be used in the other.
    Ref<Object> ArcadeSpecificMenuItems::*prizes[7] = {
        &ArcadeSpecificMenuItems::slowPrize,   &ArcadeSpecificMenuItems::widePrize,
        &ArcadeSpecificMenuItems::blockPrize,  &ArcadeSpecificMenuItems::multiPrize,
        &ArcadeSpecificMenuItems::magnetPrize, &ArcadeSpecificMenuItems::shootPrize,
        &ArcadeSpecificMenuItems::allPrize};
    const char* names[7] = {"slowPrize",   "widePrize",  "blockPrize", "multiPrize",
                            "magnetPrize", "shootPrize", "allPrize"};
    // Only six entries, since the seventh prize is a group and not a single picture.
    const int kinds[6] = {4, 2, 6, 7, 8, 9};
    for (int i = 0; i < 6; ++i)
        m->*prizes[i] =
            MakeItemPicture(e, won, names[i], kinds[i], kCentre, {0, 60}, {260, 260})->object();
    Object* all = MakeGroup(e, won, names[6], kCentre, {0, 60}, {700, 300});
    // Centres run from -275 to 275 in steps of 110, leaving 10 between pictures 100 wide. The row
    // spans 650 and fits the group's 700.
    for (int i = 0; i < 6; ++i)
        MakeItemPicture(e, all, std::string("allPrize") + std::to_string(i), kinds[i], kCentre,
                        {-275.0f + 110 * i, 0}, {100, 100});
    m->*prizes[6] = all;
    MakeLabel(e, won, "itemWonTitle", kCentre, {0, 330}, {800, 110}, Theme::kFontHeading, "Prize!");
    Label* text = MakeLabel(e, won, "itemWonText", kCentre, {0, -285}, {800, 120}, Theme::kFontBody,
                            "You won an item for your first clear!");
    MakeButton(e, won, "closeItemWonButton", kCentre, {0, -420}, {420, 130},
               GB_HUD_CALL(m, ArcadeSpecificMenuItems, CloseItemWon()), "Close");
    b.refs.layout->itemWonText = text->object();
}

}  // namespace gb::hudparts
