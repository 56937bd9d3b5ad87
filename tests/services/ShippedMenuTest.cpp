/*
 * Plays the shipped scenes from Splash to MainMenu and checks them the way a player meets them, by
 * tapping, dragging and looking at what is on screen. Tests name objects by their path in the
 * scene; the fixture's helpers turn a path into an object, a button, a rectangle or a text. The
 * cases cover buying in the shop, the offer shown over the menu, the rewarded video, the layout at
 * several resolutions and the chapter carousel. Balances and counters change over time, so most
 * checks come after the sandbox has been stepped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/platform/Platform.h"
#include "engine/render/gl/OverlayLayout.h"
#include "engine/scene/SceneManagerImpl.h"
#include "engine/sdk/SdkModule.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "services/economy/PlayerPrefManager.h"
#include "services/menu/SwipeController.h"
#include "services/shop/OffersHandler.h"
#include "services/shop/ShopItemButton.h"
#include "services/shop/ShopPanel.h"
#include "support/Sandbox.h"
#include "support/UiDriver.h"

namespace {

using engine::Rect;
using engine::SceneObject;

// The shipped game from its first scene to the menu, with the run-long services the splash brings.
class ShippedMenuTest : public ::testing::Test {
protected:
    // The resolution is static and some tests change it, so each one starts again from the same
    // size before a scene is loaded.
    void SetUp() override { engine::Screen::SetResolution(1920, 1080); }

    // `visits` earlier menu visits are on record; the second visit on shows the fish offer.
    void ReachMenu(int visits = 0) {
        // Must be set before the scenes load, since the menu decides from this count whether to
        // show the offer.
        OffersHandler::SetMenuOpenedCount(visits);
        sandbox.engine().scenes().LoadNow("Splash");
        // A fatal assertion leaves only this helper, not the test that called it, so after a
        // timeout the test's own checks still run and fail as well.
        ASSERT_TRUE(sandbox.StepUntil([&] { return ActiveScene() == "MainMenu"; }));
        // Two more frames after the scene becomes active, before anything in it is read or tapped.
        sandbox.Step(2);
    }
    std::string ActiveScene() { return engine::SceneManager::GetActiveScene()->name(); }

    // Also finds objects that are switched off: from the longest active part of the path down.
    static SceneObject* Object(const std::string& path) {
        // Tries the full path first, then cuts one part off the end at a time until an active
        // object is found. For Canvas/Shop/Content/Box with the shop closed, the search drops to
        // Canvas/Shop and walks Content/Box from there. Testing end > 0 before each round keeps
        // end - 1 from wrapping around.
        for (size_t end = path.size(); end != std::string::npos && end > 0; end = path.rfind('/', end - 1)) {
            SceneObject* active = SceneObject::Find(path.substr(0, end));
            if (!active) continue;
            engine::Transform* t =
                end == path.size() ? active->transform() : active->transform()->Find(path.substr(end + 1));
            // If the rest of the path is not below this object, the loop goes on with a shorter
            // prefix.
            if (t) return t->gameObject();
        }
        // Records the failure without stopping the test, so callers have to cope with the null
        // that follows; the helpers below turn it into null, false or an empty value.
        ADD_FAILURE() << "no object " << path;
        return nullptr;
    }
    static engine::Button* ButtonAt(const std::string& path) {
        SceneObject* o = Object(path);
        return o ? o->GetComponent<engine::Button>() : nullptr;
    }
    static Rect ScreenRectOf(const std::string& path) {
        SceneObject* o = Object(path);
        auto* rt = o ? dynamic_cast<engine::RectTransform*>(o->transform()) : nullptr;
        // An empty rectangle stands for "not found". Inside rejects it because it demands a
        // positive width and height, so a missing object cannot pass a fit check.
        return rt ? rt->screenRect() : Rect{};
    }
    bool TapPath(const std::string& path) {
        engine::Button* button = ButtonAt(path);
        return button && engine::test::Tap(sandbox, *button);
    }
    static bool Shown(const std::string& path) {
        SceneObject* o = Object(path);
        // Asks for the whole hierarchy: an object that is itself switched on still counts as
        // hidden under an inactive parent.
        return o && o->activeInHierarchy();
    }
    static std::string TextAt(const std::string& path) {
        SceneObject* o = Object(path);
        auto* text = o ? o->GetComponent<engine::Text>() : nullptr;
        // The same empty string comes back for a missing object, a missing Text component and an
        // empty label.
        return text ? text->text() : "";
    }

    engine::test::Sandbox sandbox;
};

// These Content objects are what gets switched on and off, so their visibility tells whether a
// panel is open; the parents serve as fixed anchors for the search.
constexpr const char* kShopContent = "Canvas/Shop/Content";
constexpr const char* kOfferContent = "Canvas/Offers/FishOffer/Content";

std::string Cell(int i) {
    return "Canvas/Shop/Content/Box/Grid/Item" + std::to_string(i);
}

// Allows half a pixel on each side for rounding in the layout: against a left edge of 0, an xMin
// of -0.4 passes and -0.6 fails. The order of the arguments matters, as the backdrop checks pass
// the screen as the inner one.
bool Inside(const Rect& inner, const Rect& outer) {
    constexpr float kSlack = 0.5f;
    return inner.width > 0 && inner.height > 0 && inner.xMin() >= outer.xMin() - kSlack &&
           inner.yMin() >= outer.yMin() - kSlack && inner.xMax() <= outer.xMax() + kSlack &&
           inner.yMax() <= outer.yMax() + kSlack;
}

// Strict comparisons mean that touching edges do not overlap: spans of 0 to 100 and 100 to 200 are
// apart.
bool Overlap(const Rect& a, const Rect& b) {
    return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

TEST_F(ShippedMenuTest, TheShopSellsEachItemOnceForItsPrice) {
    ReachMenu();
    // Set once the menu is up, so the step that follows also covers the on-screen counter running
    // up to 300.
    PlayerPrefManager::SetCurrencyFish(300);
    sandbox.StepSeconds(1.5f);
    EXPECT_EQ(TextAt("Canvas/Balances/Fish/Amount"), "300");
    EXPECT_EQ(TextAt("Canvas/Balances/Coins/Amount"), "0");

    // Makes sure that the tap is what opens the shop, and that it was not open already.
    ASSERT_FALSE(Shown(kShopContent));
    ASSERT_TRUE(TapPath("Canvas/ShopButton"));
    ASSERT_TRUE(Shown(kShopContent));
    sandbox.StepSeconds(1.5f);  // every cell has grown in
    // Indexed by cell number. With 300 fish the test can afford item 1 and then not item 5.
    const int prices[] = {0, 100, 250, 500, 800, 1200};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(Cell(i));
        auto* cell = Object(Cell(i))->GetComponent<ShopItemButton>();
        EXPECT_EQ(cell->GetItemPrice(), prices[i]);
        EXPECT_EQ(cell->transform()->localScale(), engine::Vector3::one());
        EXPECT_NE(cell->GetItemRenderImage(), nullptr) << "each item has its picture";
        // Items 1 to 5 show a Buy button because nothing has been bought yet.
        EXPECT_EQ(Shown(Cell(i) + "/Buy"), i != 0) << "the first item is free";
    }
    EXPECT_EQ(TextAt(Cell(1) + "/Buy/Label"), "100");

    // 100 of 300 fish: the item is the player's for good and the counters count down.
    ASSERT_TRUE(TapPath(Cell(1) + "/Buy"));
    // The saved balance drops at once, while the visible amounts only get there after the step
    // below.
    EXPECT_EQ(PlayerPrefManager::CurrencyFish(), 200);
    EXPECT_TRUE(PlayerPrefManager::IsItemUnlock(1));
    EXPECT_FALSE(Shown(Cell(1) + "/Buy"));
    EXPECT_TRUE(Shown(Cell(1) + "/Border"));
    EXPECT_TRUE(Shown("Canvas/Shop/Content/Box/Equip"));
    // Looked at straight after the purchase, before time is stepped on.
    EXPECT_EQ(TextAt("Canvas/Shop/Content/Box/Fish/ToastAnchor/Toast"), "-100");
    sandbox.StepSeconds(1.2f);
    // The shop has a fish counter of its own next to the one in the menu, and both have to follow
    // the purchase.
    EXPECT_EQ(TextAt("Canvas/Shop/Content/Box/Fish/Amount"), "200");
    EXPECT_EQ(TextAt("Canvas/Balances/Fish/Amount"), "200");

    // 1200 with 200 buys nothing; selecting it shows it but offers no equip.
    ASSERT_TRUE(TapPath(Cell(5) + "/Buy"));
    EXPECT_EQ(PlayerPrefManager::CurrencyFish(), 200);
    EXPECT_FALSE(PlayerPrefManager::IsItemUnlock(5));
    // Taps the cell itself and not its Buy button, which selects the item without trying to buy
    // it.
    ASSERT_TRUE(TapPath(Cell(5)));
    EXPECT_FALSE(Shown("Canvas/Shop/Content/Box/Equip"));
    // Compares pointers, so the showcase must display the very sprite the cell uses.
    EXPECT_EQ(Object("Canvas/Shop/Content/Box/Showcase/Picture")->GetComponent<engine::Image>()->sprite.get(),
              Object(Cell(5))->GetComponent<ShopItemButton>()->GetItemRenderImage());

    // "More fish" brings up the fish offer over the shop; No thanks returns to it.
    ASSERT_TRUE(TapPath("Canvas/Shop/Content/Box/MoreFish"));
    EXPECT_TRUE(Shown(kOfferContent));
    ASSERT_TRUE(TapPath("Canvas/Offers/FishOffer/Content/Box/NoThanks"));
    EXPECT_FALSE(Shown(kOfferContent));
    // The offer opens on top and the shop stays open beneath it, so closing the offer needs no
    // reopening.
    EXPECT_TRUE(Shown(kShopContent));

    ASSERT_TRUE(TapPath("Canvas/Shop/Content/Box/Close"));
    EXPECT_FALSE(Shown(kShopContent));
    EXPECT_EQ(ActiveScene(), "MainMenu");
}

TEST_F(ShippedMenuTest, TheOfferBackdropKeepsTapsOffTheMenuBelow) {
    ReachMenu(1);
    ASSERT_TRUE(Shown(kOfferContent)) << "the second visit shows the fish offer";
    const Rect screen{0, 0, 1920, 1080};
    const Rect backdrop = ScreenRectOf(kOfferContent);
    // The arguments are reversed on purpose: the screen has to fit within the backdrop, which may
    // be larger.
    EXPECT_TRUE(Inside(screen, backdrop)) << "the backdrop covers the whole screen";

    // Taps on Play and on the shop button land on the backdrop.
    engine::test::TapAt(sandbox, ScreenRectOf("Canvas/Play").center());
    // Aims at a point on the screen, so whatever lies on top receives the tap, just as with a
    // finger.
    engine::test::TapAt(sandbox, ScreenRectOf("Canvas/ShopButton").center());
    // A few frames for a press that slipped through to take effect; without them the checks below
    // could pass too early.
    sandbox.Step(5);
    EXPECT_EQ(ActiveScene(), "MainMenu");
    EXPECT_FALSE(Shown(kShopContent));
    EXPECT_TRUE(Shown(kOfferContent));

    ASSERT_TRUE(TapPath("Canvas/Offers/FishOffer/Content/Box/NoThanks"));
    EXPECT_FALSE(Shown(kOfferContent));
    ASSERT_TRUE(TapPath("Canvas/Play"));
    // Once the offer is gone the same button must work, which shows that the backdrop was what
    // held the taps back.
    EXPECT_TRUE(sandbox.StepUntil([&] { return ActiveScene() == "Loading"; }, 120)) << "Play works again";
}

TEST_F(ShippedMenuTest, AWatchedOfferVideoPaysTwoHundredFish) {
    ReachMenu(1);
    // A known start that is not zero: 50 plus the reward of 200 gives the 250 awaited below.
    PlayerPrefManager::SetCurrencyFish(50);
    // Waits for a loaded rewarded ad, since the Claim tap that follows needs one to show.
    ASSERT_TRUE(sandbox.StepUntil([] {
        auto& sdk = engine::SdkModule::Get();
        return sdk.Mediation().IsReady(engine::sdk::AdFormat::Rewarded,
                                       sdk.Context().Settings().mediation.adUnits.at("rewarded"));
    }));
    ASSERT_TRUE(TapPath("Canvas/Offers/FishOffer/Content/Box/Claim"));
    // Seeing the ad on screen before the balance changes ties the payment to the video and not to
    // the tap.
    ASSERT_TRUE(sandbox.StepUntil([] { return engine::SdkModule::Get().ShowingFullScreenAd().has_value(); }));
    ASSERT_TRUE(sandbox.StepUntil([] { return PlayerPrefManager::CurrencyFish() == 250; }, 60 * 30));
    EXPECT_FALSE(Shown(kOfferContent));
    EXPECT_EQ(TextAt("Canvas/Balances/Fish/ToastAnchor/Toast"), "+200");
}

// What a player sees must fit the screen at the wide and the old square-ish aspect alike.
TEST_F(ShippedMenuTest, EveryPanelFitsAtSixteenNineAndFourThree) {
    // One earlier visit brings up the offer. The shop stays closed, but its rectangles can still
    // be measured because Object also finds inactive parts.
    ReachMenu(1);
    const std::vector<std::string> menu = {"Canvas/Title",  "Canvas/Balances/Fish", "Canvas/Balances/Coins",
                                           "Canvas/Header", "Canvas/Viewport",      "Canvas/Bar",
                                           "Canvas/Play",   "Canvas/ShopButton"};
    const std::vector<std::string> offer = {"Canvas/Offers/FishOffer/Content/Box",
                                            "Canvas/Offers/FishOffer/Content/Box/Claim",
                                            "Canvas/Offers/FishOffer/Content/Box/NoThanks"};
    std::vector<std::string> shop = {"Canvas/Shop/Content/Box",          "Canvas/Shop/Content/Box/Close",
                                     "Canvas/Shop/Content/Box/Equip",    "Canvas/Shop/Content/Box/MoreFish",
                                     "Canvas/Shop/Content/Box/Showcase", "Canvas/Shop/Content/Box/Fish"};
    for (int i = 0; i < 6; ++i) shop.push_back(Cell(i));

    // Without a visible banner the loop over banners would run zero times and its checks would
    // pass without testing anything.
    ASSERT_TRUE(sandbox.StepUntil([] { return !engine::SdkModule::Get().VisibleBanners().empty(); }))
        << "the splash asked for the banner";
    struct Aspect {
        int width, height;
    };
    // Two sizes for each shape: 1920x1080 and 1280x720 are 16:9, 1440x1080 and 1024x768 are 4:3.
    // That separates trouble with the aspect from trouble with the scale.
    for (const Aspect a : {Aspect{1920, 1080}, Aspect{1280, 720}, Aspect{1440, 1080}, Aspect{1024, 768}}) {
        SCOPED_TRACE(std::to_string(a.width) + "x" + std::to_string(a.height));
        engine::Screen::SetResolution(a.width, a.height);
        // One frame for the layout to take up the new size before rectangles are read.
        sandbox.Step();
        const Rect screen{0, 0, static_cast<float>(a.width), static_cast<float>(a.height)};
        for (const auto& path : menu) EXPECT_TRUE(Inside(ScreenRectOf(path), screen)) << path;
        // Starting j at i + 1 compares each pair once and never an element with itself; the eight
        // entries give 28 pairs.
        for (size_t i = 0; i < menu.size(); ++i)
            for (size_t j = i + 1; j < menu.size(); ++j)
                EXPECT_FALSE(Overlap(ScreenRectOf(menu[i]), ScreenRectOf(menu[j])))
                    << menu[i] << " / " << menu[j];
        for (const auto& banner : engine::SdkModule::Get().VisibleBanners()) {
            // Worked out for the current resolution, so the strip is in the same pixels as the UI
            // rectangles.
            const Rect strip = engine::gl::BannerStripRect(banner, a.width, a.height);
            for (const auto& path : menu)
                EXPECT_FALSE(Overlap(ScreenRectOf(path), strip)) << path << " under the banner";
            // The shop must leave room for the banner too. Its parts are not compared with each
            // other, because the cells and buttons lie within its box.
            for (const auto& path : shop)
                EXPECT_FALSE(Overlap(ScreenRectOf(path), strip)) << path << " under the banner";
        }
        for (const auto& path : offer) EXPECT_TRUE(Inside(ScreenRectOf(path), screen)) << path;
        for (const auto& path : shop) EXPECT_TRUE(Inside(ScreenRectOf(path), screen)) << path;
        EXPECT_TRUE(Inside(screen, ScreenRectOf(kShopContent))) << "the shop's backdrop covers the screen";
    }
}

// At each chapter the carousel settles on, that card sits in the middle and every card is either
// wholly in view or wholly out of it.
TEST_F(ShippedMenuTest, TheCarouselCentresEachChapterWithoutClippingItsNeighbours) {
    ReachMenu();
    auto* bar = Object("Canvas/Bar")->GetComponent<engine::Scrollbar>();
    auto* carousel = Object("Canvas/Carousel")->GetComponent<SwipeController>();
    for (const auto& [width, height] : {std::pair{1920, 1080}, std::pair{1024, 768}}) {
        engine::Screen::SetResolution(width, height);
        // Goes up and back down, so the middle chapter is approached from both sides.
        for (int chapter : {0, 1, 2, 1, 0}) {
            SCOPED_TRACE("chapter " + std::to_string(chapter) + " at " + std::to_string(width));
            // Held anywhere, the carousel follows the bar; let go, it glides to the nearest card.
            const engine::Vector2 aside{4.0f, static_cast<float>(height) / 2.0f};
            // Four pixels from the left edge at mid-height, so the pointer is held down away from
            // the middle card while the bar is moved.
            engine::test::PointerDown(sandbox, aside);
            // Three chapters share the bar's range from 0 to 1, half a unit apart: chapter 0 is at
            // 0, chapter 1 at 0.5 and chapter 2 at 1.
            bar->SetValue(0.5f * static_cast<float>(chapter));
            sandbox.Step(2);
            engine::test::PointerUp(sandbox, aside);
            // Leaves the glide time to finish; a card still moving would fail the checks for
            // centring and clipping.
            sandbox.Step(90);
            // An ASSERT, because the card positions below mean nothing if the carousel settled on
            // another chapter.
            ASSERT_EQ(carousel->CurrentIndex(), chapter);
            const Rect view = ScreenRectOf("Canvas/Viewport");
            for (int i = 0; i < 3; ++i) {
                // The scene numbers its cards from 1, so index 0 is Chapter1.
                const Rect card = ScreenRectOf("Canvas/Viewport/Items/Chapter" + std::to_string(i + 1));
                // Accepts a card fully in view or fully out of it; the one thing refused is a card
                // cut by the viewport's edge.
                EXPECT_TRUE(Inside(card, view) || !Overlap(card, view)) << "card " << i << " is cut";
                if (i == chapter) {
                    EXPECT_NEAR(card.center().x, width / 2.0f, 2.0f) << "centred";
                }
            }
        }
    }
    // The sequence ended on chapter 0, so the header shows the first title, and the swipe below
    // starts from there at 1024x768.
    EXPECT_EQ(TextAt("Canvas/Header"), "The House");

    // Swiping the cards themselves a card's width to the left moves on to the next chapter.
    const Rect view = ScreenRectOf("Canvas/Viewport");
    // Starts in the middle of the view, where the current card sits, so this drag goes through the
    // cards and not through the bar.
    const engine::Vector2 from = view.center();
    // Moves left by a third of the viewport's width, keeping the height constant. Content follows
    // the pointer, so the next card comes in from the right.
    engine::test::Drag(sandbox, from, {from.x - view.width / 3.0f, from.y}, 20);
    sandbox.Step(90);
    EXPECT_EQ(carousel->CurrentIndex(), 1);
    EXPECT_EQ(TextAt("Canvas/Header"), "The Garden");
    // The header and the index could change without the cards arriving, so the position of the
    // second card is checked as well.
    EXPECT_NEAR(ScreenRectOf("Canvas/Viewport/Items/Chapter2").center().x, view.center().x, 2.0f);
}

}  // namespace
