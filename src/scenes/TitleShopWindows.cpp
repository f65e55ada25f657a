// The title screen's shop windows: hearts, items, the rewarded video, the daily reward and the
// notices that go with them. Built in stacking order: a notice opened from a window lies above it.

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "scenes/TitleParts.h"
#include "ui/TitleScreenMenus.h"

namespace gb::titleparts {

using namespace kit;
using namespace hudparts;

namespace {

// Builds the shop and notice panels of the title screen and ties them to TitleScreenMenus. Each
// builder gets a frame from Window, passing the menus field that goes with the panel, then fills
// it with labels, pictures and buttons. A press does its work through a menus method such as
// GetLives or StartRewardedVideoNormal, so no price is checked and no battery counted here.
// Widgets whose content is not fixed here are stored in menus fields as Refs. BuildShopWindows
// sets the order of the builders, and with it what lies on top.
constexpr Vec2 kButtonSize{420, 140};

// Closes by group number, not by panel. The button's name comes from the frame's parent, so
// `frame` must have one: a parent named GetHeartsPanel gives GetHeartsPanelCloseButton. The group
// goes in twice, as text in the written-out call and as a copy in the lambda; the copy is needed
// because a press comes after this function has returned.
Button* CloseGroup(TitleBuild& b, Object* frame, int group, Vec2 position) {
    return MakeButton(
        b.e, frame, frame->parent()->name + "CloseButton", kCentre, position, kButtonSize,
        "TitleScreenMenus.CloseLevelChoiceWindow(" + std::to_string(group) + ")",
        On(b.t, [group](TitleScreenMenus& m) { m.CloseLevelChoiceWindow(group); }), "Close");
}

void BuildHearts(TitleBuild& b) {
    Engine& e = b.e;
    TitleScreenMenus* menus = b.t;
    Object* get = Window(b, "GetHeartsPanel", {860, 820}, &TitleScreenMenus::GetHeartsPanel);
    MakeLabel(e, get, "getHeartsTitle", kTop, {0, -110}, {700, 110}, Theme::kFontHeading,
              "Get a Heart");
    MakeIcon(e, get, "getHeartsIcon", kCentre, {0, 140}, {120, 120}, Icon::HeartFull, Theme::kBad);
    // The price is a {[HeartCost]} token, not a figure, so this text holds no number to keep in
    // step with the real cost.
    MakeLabel(e, get, "getHeartsText", kCentre, {0, 10}, {760, 120}, Theme::kFontSmall,
              "One heart for {[HeartCost]} batteries.");
    MakeButton(e, get, "buyHeartButton", kCentre, {0, -130}, kButtonSize,
               GB_HUD_CALL(menus, TitleScreenMenus, GetLives()), "Buy");
    // Group 3 is shared by five windows: this one, full hearts, heart bought, daily reward and
    // failed video. A change to what CloseLevelChoiceWindow(3) does reaches them all.
    CloseGroup(b, get, 3, {0, -290});

    Object* full = Window(b, "FullHeartsPanel", {860, 640}, &TitleScreenMenus::FullHeartsPanel);
    MakeLabel(e, full, "fullHeartsText", kCentre, {0, 110}, {760, 200}, Theme::kFontBody,
              "Your hearts are full.");
    CloseGroup(b, full, 3, {0, -180});
}

void BuildVideo(TitleBuild& b) {
    Engine& e = b.e;
    TitleScreenMenus* menus = b.t;
    Object* video = Window(b, "WatchVideoPanel", {860, 860}, &TitleScreenMenus::WatchVideoPanel);
    MakeLabel(e, video, "watchVideoTitle", kTop, {0, -110}, {760, 110}, Theme::kFontHeading,
              "Free Batteries");
    MakeLabel(e, video, "watchVideoText", kCentre, {0, 150}, {760, 150}, Theme::kFontSmall,
              "Watch a short video and get batteries for it.");
    MakeBattery(e, video, "videoRewardIcon", kCentre, {-70, 20}, {110, 70});
    // Made without text; the amount is written through normalAdRewardText, set just below.
    Label* reward = MakeLabel(e, video, "normalAdRewardText", kCentre, {70, 20}, {160, 90},
                              Theme::kFontHeading);
    // Left-aligned so the number starts beside the battery picture however many digits it has.
    reward->align = TextAlign::Left;
    menus->normalAdRewardText = Ref<Label>(reward);
    MakeButton(e, video, "watchVideoButton", kCentre, {0, -140}, {560, 140},
               GB_HUD_CALL(menus, TitleScreenMenus, StartRewardedVideoNormal()), "Watch Video");
    // Sits at the button's own position and is 8 units larger each way, so it overlaps the button
    // by 4 on every side. It has to be made after the button to lie above it.
    Panel* lock = MakePanel(e, video, "VideoLockPanel2", kCentre, {0, -140}, {568, 148},
                            Theme::kCover);
    MakeLabel(e, lock->object(), "videoLimitText", kCentre, {0, 0}, {540, 120}, Theme::kFontSmall,
              "No more videos for now.");
    // The menus get the lock's object rather than the Panel, so the cover and the text parented to
    // it can be handled as one.
    menus->VideoLockPanel2 = Ref<Object>(lock->object());
    // Unlike the group buttons, this one leaves through AdFinish, so closing the window by hand
    // runs the same method as any other caller of AdFinish.
    MakeButton(e, video, "WatchVideoPanelCloseButton", kCentre, {0, -310}, kButtonSize,
               GB_HUD_CALL(menus, TitleScreenMenus, AdFinish()), "Close");
}

void BuildItems(TitleBuild& b) {
    Engine& e = b.e;
    TitleScreenMenus* menus = b.t;
    Object* items = Window(b, "GetItemsPanel", {980, 1300}, &TitleScreenMenus::GetItemsPanel);
    MakeLabel(e, items, "getItemsTitle", kTop, {0, -100}, {880, 110}, Theme::kFontHeading, "Items");
    MakeLabel(e, items, "itemCostText", kTop, {0, -200}, {880, 80}, Theme::kFontSmall,
              "Each item costs {[ItemCost]} batteries.");
    // Title item numbers 1..6 with the effect kinds their pictures show.
    const struct {
        // `kind` only picks the picture. The item number is the entry's place in the list, so
        // reordering the entries changes what each button buys.
        int kind;
        const char* name;
    } offers[] = {{4, "Slow Balls"}, {2, "Wide Paddle"},   {6, "Barrier Ring"},
                  {7, "Multi-Ball"}, {8, "Magnet Paddle"}, {9, "Paddle Shots"}};
    // The bound is written out and must change together with `offers`: a larger one would read
    // past the array, a smaller one would leave an offer without a button.
    for (int i = 0; i < 6; ++i) {
        // Item numbers start at 1 and differ from kinds: i = 0 calls GetItems(1) but shows kind 4,
        // Slow Balls.
        const int number = i + 1;
        // Two columns and three rows: even i goes left, odd i right, and the integer division i /
        // 2 gives the row. For i = 3 that is x = 225 and y = 230 - 200 = 30.
        const Vec2 at{i % 2 == 0 ? -225.0f : 225.0f, 230.0f - 200 * static_cast<float>(i / 2)};
        // No caption is passed, since the picture and the name are added as children of the button
        // below.
        Button* buy =
            MakeButton(e, items, "buyItemButton" + std::to_string(number), kCentre, at, {420, 170},
                       "TitleScreenMenus.GetItems(" + std::to_string(number) + ")",
                       On(menus, [number](TitleScreenMenus& m) { m.GetItems(number); }));
        MakeItemPicture(e, buy->object(), "buyItemIcon" + std::to_string(number), offers[i].kind,
                        {0, 0.5f}, {70, 0}, {90, 80});
        MakeLabel(e, buy->object(), "buyItemText" + std::to_string(number), kCentre, {50, 0},
                  {290, 120}, Theme::kFontSmall, offers[i].name);
    }
    CloseGroup(b, items, 2, {0, -530});

    Object* bought = Window(b, "ConfirmItemPanel", {860, 800}, &TitleScreenMenus::ConfirmItemPanel);
    MakeLabel(e, bought, "confirmItemTitle", kTop, {0, -110}, {760, 110}, Theme::kFontHeading,
              "You bought:");
    const struct {
        // A pointer to member lets one loop fill six separate fields of the menus; each entry must
        // pair a kind with the field for the same item.
        int kind;
        Ref<Object> TitleScreenMenus::*icon;
        const char* name;
    } icons[] = {{4, &TitleScreenMenus::SlowBallIcon, "SlowBallIcon"},
                 {2, &TitleScreenMenus::BigPaddleIcon, "BigPaddleIcon"},
                 {6, &TitleScreenMenus::BlockerRingIcon, "BlockerRingIcon"},
                 {7, &TitleScreenMenus::ExtraBallsIcon, "ExtraBallsIcon"},
                 {8, &TitleScreenMenus::MagnetIcon, "MagnetIcon"},
                 {9, &TitleScreenMenus::ShootIcon, "ShootIcon"}};
    // All six pictures are built at the same spot, so the window reads properly only while a
    // single one is visible.
    for (const auto& icon : icons)
        menus->*icon.icon = Ref<Object>(
            MakeItemPicture(e, bought, icon.name, icon.kind, kCentre, {0, 90}, {160, 140})
                ->object());
    menus->ItemText = Ref<Label>(
        MakeLabel(e, bought, "ItemText", kCentre, {0, -60}, {760, 100}, Theme::kFontBody));
    // Closes by panel name instead of group; the string is the one given to Window above, so
    // rename both together.
    MakeCloseWindowButton(b, bought, "ConfirmItemPanel", {0, -250});
}

void BuildNotices(TitleBuild& b) {
    Engine& e = b.e;
    Object* heart =
        Window(b, "ConfirmHeartsPanel", {860, 640}, &TitleScreenMenus::ConfirmHeartsPanel);
    MakeIcon(e, heart, "confirmHeartsIcon", kCentre, {0, 160}, {120, 120}, Icon::HeartFull,
             Theme::kBad);
    MakeLabel(e, heart, "confirmHeartsText", kCentre, {0, 20}, {760, 120}, Theme::kFontBody,
              "You got a heart!");
    CloseGroup(b, heart, 3, {0, -200});

    // The trailing underscore is needed because `short` is a C++ keyword.
    Object* short_ = Window(b, "NotEnoughBatteriesPanel", {860, 700},
                            &TitleScreenMenus::NotEnoughBatteriesPanel);
    MakeLabel(e, short_, "notEnoughTitle", kTop, {0, -110}, {760, 110}, Theme::kFontHeading,
              "Not enough batteries");
    MakeLabel(e, short_, "notEnoughText", kCentre, {0, 40}, {760, 200}, Theme::kFontSmall,
              "Stars, the daily reward and videos give batteries.");
    MakeCloseWindowButton(b, short_, "NotEnoughBatteriesPanel", {0, -220});

    Object* daily =
        Window(b, "dailyConfirmPanel", {860, 700}, &TitleScreenMenus::dailyConfirmPanel);
    MakeLabel(e, daily, "dailyConfirmTitle", kTop, {0, -110}, {760, 110}, Theme::kFontHeading,
              "Daily Reward");
    MakeBattery(e, daily, "dailyRewardIcon", kCentre, {-80, 60}, {120, 76});
    // Built blank like the video reward: dailyRewardText is the handle through which the amount
    // arrives.
    Label* amount =
        MakeLabel(e, daily, "dailyRewardText", kCentre, {80, 60}, {200, 100}, Theme::kFontHeading);
    amount->align = TextAlign::Left;
    b.t->dailyRewardText = Ref<Label>(amount);
    MakeLabel(e, daily, "dailyConfirmText", kCentre, {0, -60}, {760, 90}, Theme::kFontSmall,
              "Come back tomorrow for more.");
    CloseGroup(b, daily, 3, {0, -230});

    Object* fail = Window(b, "AdFailPanel", {860, 640}, &TitleScreenMenus::AdFailPanel);
    MakeLabel(e, fail, "adFailText", kCentre, {0, 90}, {760, 220}, Theme::kFontBody,
              "The video could not be shown. Please try again later.");
    CloseGroup(b, fail, 3, {0, -190});
}

}  // namespace

// BuildNotices has to stay last, because its panels, such as the one for too few batteries, must
// cover the windows built before them.
void BuildShopWindows(TitleBuild& b) {
    BuildHearts(b);
    BuildVideo(b);
    BuildItems(b);
    BuildNotices(b);
}

}  // namespace gb::titleparts
