#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/platform/Platform.h"
#include "engine/scene/SceneManagerImpl.h"
#include "engine/sdk/SdkModule.h"
#include "engine/ui/Button.h"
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
    void SetUp() override { engine::Screen::SetResolution(1920, 1080); }

    // `visits` earlier menu visits are on record; the second visit on shows the fish offer.
    void ReachMenu(int visits = 1) {
        OffersHandler::SetMenuOpenedCount(visits);
        sandbox.engine().scenes().LoadNow("Splash");
        ASSERT_TRUE(sandbox.StepUntil([&] { return ActiveScene() == "MainMenu"; }));
        sandbox.Step(2);
    }
    std::string ActiveScene() { return engine::SceneManager::GetActiveScene()->name(); }

    static SceneObject* Object(const std::string& path) {
        SceneObject* found = SceneObject::Find(path);
        if (!found) ADD_FAILURE() << "no object " << path;
        return found;
    }
    static engine::Button* ButtonAt(const std::string& path) {
        SceneObject* o = Object(path);
        return o ? o->GetComponent<engine::Button>() : nullptr;
    }
    static Rect ScreenRectOf(const std::string& path) {
        SceneObject* o = Object(path);
        auto* rt = o ? dynamic_cast<engine::RectTransform*>(o->transform()) : nullptr;
        return rt ? rt->screenRect() : Rect{};
    }
    bool TapPath(const std::string& path) {
        engine::Button* button = ButtonAt(path);
        return button && engine::test::Tap(sandbox, *button);
    }
    static bool Shown(const std::string& path) {
        SceneObject* o = Object(path);
        return o && o->activeInHierarchy();
    }
    static std::string TextAt(const std::string& path) {
        SceneObject* o = Object(path);
        auto* text = o ? o->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : "";
    }

    engine::test::Sandbox sandbox;
};

[[maybe_unused]] constexpr const char* kShopContent = "Canvas/Shop/Content";
[[maybe_unused]] constexpr const char* kOfferContent = "Canvas/Offers/FishOffer/Content";

[[maybe_unused]] std::string Cell(int i) {
    return "Canvas/Shop/Content/Box/Grid/Item" + std::to_string(i);
}

TEST_F(ShippedMenuTest, Dump) {
    ReachMenu();
    for (const char* p : {"Canvas/Balances", "Canvas/Balances/Fish", "Canvas/Balances/Fish/Amount",
                          "Canvas/Balances/Fish/Icon", "Canvas/Balances/Coins", "Canvas/Viewport",
                          "Canvas/Viewport/Items", "Canvas/Viewport/Items/Chapter1"}) {
        Rect r = ScreenRectOf(p);
        auto* o = Object(p);
        auto* rt = dynamic_cast<engine::RectTransform*>(o->transform());
        printf("%s %.0f %.0f %.0f %.0f scale %.2f amin %.1f %.1f piv %.1f %.1f ap %.0f %.0f\n", p, r.x, r.y, r.width, r.height,
               o ? o->transform()->localScale().x : -1, rt->anchorMin().x, rt->anchorMin().y, rt->pivot().x, rt->pivot().y, rt->anchoredPosition().x, rt->anchoredPosition().y);
    }
}

}  // namespace
