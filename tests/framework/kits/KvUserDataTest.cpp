/*
 * Drives the profile screen from name entry to the stored record. Most tests load one JSON scene
 * into the fixture's sandbox, set names on the picker and tap buttons through the UI driver. The
 * results are then read from the widgets, the static getters and the text kept in Prefs under
 * "KvUserData". The picked name and gender are reached through static calls, not through the
 * panel, so a test that taps or submits has to set them up after loading the scene.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/data/JsonUtility.h"
#include "engine/input/Input.h"
#include "engine/object/SceneObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/kits/KvGenderSelection.h"
#include "framework/kits/KvUserData.h"
#include "framework/kits/KvUsernameSelection.h"
#include "support/UiDriver.h"

namespace {

// The profile screen as a scene holds it: the panel component on the canvas shows "Screen", whose
// children are the pickers, the gender buttons, their marks, the info label and the submit button.
constexpr const char* kScreen = R"({"objects": [{"name": "Canvas", "transform": {"type": "RectTransform"},
  "components": [{"type": "Canvas"}, {"type": "CanvasScaler", "uiScaleMode": "ConstantPixelSize"},
                 {"type": "KvUserData", "panelObject": {"ref": "Canvas/Screen"},
                  "submitButton": {"ref": "Canvas/Screen/Submit", "component": "KvUserDataSubmitButton"}}],
  "children": [{"name": "Screen", "transform": {"type": "RectTransform", "sizeDelta": [800, 600]},
    "components": [{"type": "KvUsernameSelection", "infoText": {"ref": "Canvas/Screen/Info", "component": "Text"}},
                   {"type": "KvGenderSelection", "maleSelection": {"ref": "Canvas/Screen/MaleMark"},
                    "femaleSelection": {"ref": "Canvas/Screen/FemaleMark"}}],
    "children": [
      {"name": "Info", "active": false, "transform": {"type": "RectTransform"}, "components": [{"type": "Text"}]},
      {"name": "MaleMark", "active": false, "transform": {"type": "RectTransform"}},
      {"name": "FemaleMark", "active": false, "transform": {"type": "RectTransform"}},
      {"name": "Male", "transform": {"type": "RectTransform", "sizeDelta": [100, 50], "anchoredPosition": [-200, 0]},
       "components": [{"type": "Image"}, {"type": "Button"}, {"type": "KvGenderSelectionButton", "SelectGender": "Male"}]},
      {"name": "Female", "transform": {"type": "RectTransform", "sizeDelta": [100, 50], "anchoredPosition": [200, 0]},
       "components": [{"type": "Image"}, {"type": "Button"}, {"type": "KvGenderSelectionButton", "SelectGender": 2}]},
      {"name": "Submit", "transform": {"type": "RectTransform", "sizeDelta": [100, 50], "anchoredPosition": [0, -200]},
       "components": [{"type": "Image"}, {"type": "Button", "interactable": false}, {"type": "KvUserDataSubmitButton"}]}
    ]}]}]})";

// GoogleTest builds a new fixture for each test, so the sandbox and the pointers start afresh. The
// pointers are plain views into the loaded scene and stay null until LoadScreen fills them; a test
// that loads its own scene must set those it uses.
class KvUserDataTest : public ::testing::Test {
protected:
    // Screen is looked up through Canvas's transform because a stored profile closes it during the
    // load, and that lookup still finds inactive children. The resolution equals Screen's authored
    // size of 800 by 600.
    void LoadScreen() {
        engine::Screen::SetResolution(800, 600);
        sandbox.LoadSceneJson(kScreen, "Profile");
        screen = engine::SceneObject::Find("Canvas")->transform()->Find("Screen")->gameObject();
        names = screen->GetComponent<KvUsernameSelection>();
        info = Child("Info");
        submit = screen->transform()->Find("Submit")->gameObject()->GetComponent<engine::Button>();
        // The pickers are static for the run: start from no gender.
        KvGenderSelectionEvent::SelectGender(Gender::None);
    }
    // The path starts at the scene root and must name an object with a Button, since neither
    // lookup is checked. The result of the tap is returned so that a test can assert that it went
    // through.
    bool Tap(const std::string& path) {
        return engine::test::Tap(sandbox, *engine::SceneObject::Find(path)->GetComponent<engine::Button>());
    }
    // Also finds inactive children.
    engine::SceneObject* Child(const std::string& name) const {
        return screen->transform()->Find(name)->gameObject();
    }
    // Reads the label whether or not it is shown, so a test has to check activeSelf separately.
    std::string InfoText() const { return info->GetComponent<engine::Text>()->text(); }

    engine::test::Sandbox sandbox;
    engine::SceneObject* screen = nullptr;
    engine::SceneObject* info = nullptr;
    KvUsernameSelection* names = nullptr;
    engine::Button* submit = nullptr;
};

// A rejected name must leave the last accepted one in place, which is why "Whiskers" is set first
// and compared again after each bad name.
TEST_F(KvUserDataTest, NameRulesFirstBrokenRuleWinsAndTheLastValidNameStays) {
    LoadScreen();
    names->SetUsername("Whiskers");
    ASSERT_EQ(KvUsernameSelection::UserName(), "Whiskers");
    EXPECT_FALSE(info->activeSelf());
    struct Case {
        const char* name;
        const char* message;
    };
    // Several names break more than one rule and so pin the order of the checks. " Tom" has a
    // space and also does not start with a letter, and the space is reported; "9lives" breaks the
    // first-letter rule and the letters-only rule, and the first-letter message wins.
    for (const Case& c :
         {Case{"", "Username Can't Be Empty"}, Case{"Tom Cat", "Username Shouldn't Contain Spaces"},
          Case{"9lives", "Username Must Start With A Letter"},
          Case{" Tom", "Username Shouldn't Contain Spaces"},
          Case{"Tom9", "Username Must Only Contain Letters."},
          Case{"Tom_Cat", "Username Must Only Contain Letters."}}) {
        // Hidden again before each name, so that a visible label proves this call showed it and
        // not the previous case.
        info->SetActive(false);
        names->SetUsername(c.name);
        EXPECT_TRUE(info->activeSelf()) << c.name;
        EXPECT_EQ(InfoText(), c.message) << c.name;
        EXPECT_EQ(KvUsernameSelection::UserName(), "Whiskers") << c.name;
    }
    // The last bad name left the label shown, so this also proves that an accepted name hides it.
    names->SetUsername("Mittens");
    EXPECT_FALSE(info->activeSelf());
    EXPECT_EQ(KvUsernameSelection::UserName(), "Mittens");
}

// The button is authored as not interactable. A name alone must leave it so, and the gender tap
// that follows must enable it.
TEST_F(KvUserDataTest, SubmitIsClickableOnlyWithANameAndAGender) {
    LoadScreen();
    names->SetUsername("Whiskers");
    EXPECT_FALSE(submit->interactable());
    ASSERT_TRUE(Tap("Canvas/Screen/Female"));
    EXPECT_EQ(KvGenderSelection::SelectedGender(), Gender::Female);
    EXPECT_TRUE(Child("FemaleMark")->activeSelf());
    EXPECT_FALSE(Child("MaleMark")->activeSelf());
    EXPECT_TRUE(submit->interactable());
    // Picking the other gender has to move the mark, not add a second one.
    ASSERT_TRUE(Tap("Canvas/Screen/Male"));
    EXPECT_TRUE(Child("MaleMark")->activeSelf());
    EXPECT_FALSE(Child("FemaleMark")->activeSelf());
}

TEST_F(KvUserDataTest, SubmitStoresTheLastValidNameAndClosesTheScreen) {
    LoadScreen();
    names->SetUsername("Whiskers");
    // The digit makes this name invalid. The submit button must still become usable, and the
    // record must hold the earlier "Whiskers".
    names->SetUsername("Whiskers2");
    ASSERT_TRUE(Tap("Canvas/Screen/Female"));
    ASSERT_TRUE(submit->interactable());
    ASSERT_TRUE(Tap("Canvas/Screen/Submit"));
    EXPECT_FALSE(screen->activeSelf());
    const auto profile = KvUserData::GetUserData();
    ASSERT_TRUE(profile.has_value());
    EXPECT_EQ(profile->Name, "Whiskers");
    EXPECT_EQ(profile->Gender, Gender::Female);
    // Local time in ticks since the year 1: within a day of the UTC wall clock.
    const double seconds = static_cast<double>(profile->TimeCreated) / 1e7 - 62135596800.0;
    // A tick is 100 nanoseconds, so dividing by 1e7 gives seconds, and 62135596800 seconds lie
    // between the start of year 1 and 1970. Time zones differ from UTC by 14 hours at most, so one
    // day, 86400 seconds, covers the local offset.
    EXPECT_LT(std::abs(seconds - engine::Time::UtcNowSeconds()), 86400.0);
    const std::string text = engine::Prefs::GetString("KvUserData");
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test. The text stops before the creation time because that value changes from run to run.
    EXPECT_EQ(text.rfind(R"({"Name":"Whiskers","Gender":2,"TimeCreated":)", 0), 0u) << text;
}

// Mended: the screen had no kvDoScale field, so a scene setting it failed to load, and it closed at
// once instead of scaling out.
TEST_F(KvUserDataTest, WithAScaleEffectTheScreenScalesOutBeforeItCloses) {
    // The scene is kScreen with two pieces of JSON inserted. LoadScreen is not used, so names,
    // info and submit stay null in this test.
    std::string json = kScreen;
    const std::string submitField = R"("submitButton": {"ref": "Canvas/Screen/Submit", "component": "KvUserDataSubmitButton"})";
    const size_t at = json.find(submitField);
    // The search depends on the exact spelling inside kScreen. Without this check an edit there
    // would turn the insert position into nonsense instead of a clear failure.
    ASSERT_NE(at, std::string::npos);
    json.insert(at + submitField.size(), R"(, "kvDoScale": {"ref": "Canvas/Screen", "component": "KvDoScale"})");
    const std::string pickers = R"("components": [{"type": "KvUsernameSelection")";
    // Searched after the first insert, because that insert may shift later positions. Including
    // the KvUsernameSelection entry in the pattern selects Screen's component list and not one of
    // the others.
    const size_t p = json.find(pickers);
    ASSERT_NE(p, std::string::npos);
    // Goes in right after the opening bracket of the list, hence the trailing comma before the
    // component that was first until now.
    json.insert(p + std::string(R"("components": [)").size(), R"({"type": "KvDoScale", "scaleOutDuration": 0.5}, )");
    engine::Screen::SetResolution(800, 600);
    ASSERT_NO_THROW(sandbox.LoadSceneJson(json, "Profile"));
    screen = engine::SceneObject::Find("Canvas")->transform()->Find("Screen")->gameObject();
    auto* panel = engine::SceneObject::Find("Canvas")->GetComponent<KvUserData>();
    ASSERT_TRUE(panel->kvDoScale);
    sandbox.Step();
    panel->DisablePanel();
    // Halfway through the 0.5 second scale-out: the screen must have shrunk but still be active.
    // The later 0.5 seconds bring the total to 0.75, well past the end, so by then it must be
    // closed.
    sandbox.StepSeconds(0.25f);
    EXPECT_TRUE(screen->activeSelf()) << "still scaling out";
    EXPECT_LT(screen->transform()->localScale().x, 1.0f);
    sandbox.StepSeconds(0.5f);
    EXPECT_FALSE(screen->activeSelf());
}

// Closing does not depend on a successful save: with no gender the record is skipped, yet the
// screen still goes away.
TEST_F(KvUserDataTest, SubmitWithoutAGenderStoresNothingButStillCloses) {
    LoadScreen();
    names->SetUsername("Whiskers");
    // Clicked by code: the button itself is not clickable without a gender.
    KvUIButtonEvent::Triggered(
        screen->transform()->Find("Submit")->gameObject()->GetComponent<KvUserDataSubmitButton>());
    EXPECT_FALSE(engine::Prefs::HasKey("KvUserData"));
    EXPECT_FALSE(screen->activeSelf());
}

TEST_F(KvUserDataTest, AStoredProfileClosesTheScreenOnEveryEnable) {
    // Stored before the scene is loaded, so the panel already finds a profile the first time it is
    // enabled.
    KvUserData::AssignGuestUser();
    LoadScreen();
    EXPECT_FALSE(screen->activeSelf());
    auto* panel = engine::SceneObject::Find("Canvas")->GetComponent<KvUserData>();
    // Opening the panel directly shows the screen even though a profile exists. Switching the
    // component off and on then repeats the check made on enable, which closes it again.
    panel->EnablePanel();
    ASSERT_TRUE(screen->activeSelf());
    panel->SetEnabled(false);
    panel->SetEnabled(true);
    EXPECT_FALSE(screen->activeSelf());
}

TEST_F(KvUserDataTest, GuestProfileIsStoredOnlyOnce) {
    KvUserData::AssignGuestUser();
    const std::string first = engine::Prefs::GetString("KvUserData");
    const auto profile = KvUserData::GetUserData();
    ASSERT_TRUE(profile.has_value());
    EXPECT_EQ(profile->Name, "Guest");
    EXPECT_EQ(static_cast<int>(profile->Gender), 1);
    // Moves the clock on by an hour, so a second write would carry another creation time and the
    // comparison of the stored text would show it.
    engine::Time::state().wallClockOffset += 3600.0;
    KvUserData::AssignGuestUser();
    EXPECT_EQ(engine::Prefs::GetString("KvUserData"), first);
}

TEST_F(KvUserDataTest, SaveRequestStoresTheRecordAsGivenAndUnreadableTextReadsAsNoProfile) {
    LoadScreen();
    // The creation time of 42 must reach the store unchanged, not be replaced by the current time.
    KvUserDataEvent::SaveData(KvUserDataStr("Tom", Gender::Male, 42));
    EXPECT_EQ(engine::Prefs::GetString("KvUserData"), R"({"Name":"Tom","Gender":1,"TimeCreated":42})");
    // Three ways to be unreadable: text that is not JSON, JSON that is not an object, and an
    // object whose Name has the wrong type.
    for (const char* bad : {"Tom", "[1,2]", R"({"Name": 5})"}) {
        engine::Prefs::SetString("KvUserData", bad);
        EXPECT_FALSE(KvUserData::GetUserData().has_value()) << bad;
    }
    // The bad text from the last case is still stored. It counts as no profile, so the guest is
    // written over it, unlike a readable record, which is kept.
    KvUserData::AssignGuestUser();
    ASSERT_TRUE(KvUserData::GetUserData().has_value());
    EXPECT_EQ(KvUserData::GetUserData()->Name, "Guest");
}

}  // namespace
