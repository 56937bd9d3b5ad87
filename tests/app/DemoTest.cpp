/*
 * Plays whole scripted runs of the game and checks the report each leaves: what happened in words,
 * the scenes visited, the fish earned and the path of the cat. Most runs go through RunDemo, which
 * builds a new engine, lets the script drive it frame by frame and hands back the report. Saw and
 * ExpectInOrder then search the report's events, the first without regard to order. The executable
 * test instead starts the built program through the shell and checks its exit status and output.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Demo.h"
#include "engine/scene/Project.h"
#include "engine/scene/SceneManagerImpl.h"
#include "support/Sandbox.h"

using namespace engine;

namespace {

// Steps the engine one frame, then lets the script look at the result, until AfterFrame returns
// false or maxFrames is used up. Reaching the limit raises nothing here; the callers learn of it
// from the report's finished flag. The default is 60 * 60 * 5 = 18000 frames, five minutes at 60
// frames a second.
Demo::Report RunDemo(uint32_t seed, const std::string& steps = "demo/demo.json", int maxFrames = 60 * 60 * 5) {
    test::SandboxOptions options;
    options.seed = seed;
    test::Sandbox sandbox(options);
    // The script is attached before the first scene loads, so its report can begin with that
    // scene.
    Demo demo(sandbox.engine(), sandbox.engine().config().assetsDir + "/" + steps);
    sandbox.engine().scenes().LoadNow(sandbox.engine().project().firstScene());
    for (int i = 0; i < maxFrames; ++i) {
        sandbox.Step();
        if (!demo.AfterFrame()) break;
    }
    // Returned by value, because the demo and its sandbox are destroyed on return.
    return demo.report();
}

// Gives back the exit status, a colon and everything printed, so an exit with status 2 reads "2:"
// and then the message. Error output is folded in by 2>&1. The shell splits args at its spaces,
// which is how one string carries several options.
std::string RunHousecat(const std::string& args) {
    std::string cmd = std::string(HC_HOUSECAT_BIN) + " " + args + " 2>&1";
    std::string out;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return "popen failed";
    // A line longer than 511 characters arrives in several pieces, and appending them joins it
    // again.
    char buf[512];
    while (fgets(buf, sizeof buf, p)) out += buf;
    int rc = pclose(p);
    return std::to_string(WEXITSTATUS(rc)) + ":" + out;
}

}  // namespace

TEST(Demo, RunsEveryStepAndIsDeterministicForASeed) {
    Demo::Report a = RunDemo(7);
    EXPECT_TRUE(a.finished);
    // The streamed message is only evaluated when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(a.problems.empty()) << a.problems.front();
    // Stops here on an empty list, since front() and back() below need at least one scene.
    ASSERT_FALSE(a.scenes.empty());
    EXPECT_EQ(a.scenes.front(), "Splash");
    EXPECT_EQ(a.scenes.back(), "MainMenu") << "home again from the pause panel";
    EXPECT_GT(a.fishAtEnd, a.fishAtStart) << "the tasks paid fish";
    // What a player meets on the way, in game terms.
    for (const char* happened : {"opened the fish shop", "opened the dress-up shop",
                                 "finished the task \"Throw the yarn ball", "took the tutorial's double reward",
                                 "finished the task \"Bump into the painting", "claimed the reward",
                                 "an advertisement played", "rated the game five stars",
                                 "threw the Book", "the granny was knocked down", "the granny gave chase",
                                 "\"run\" alert", "the cat fell asleep", "used the pee power",
                                 "used the speed power", "picked up the Bat", "swung the Bat",
                                 "dropped the MouseTrap", "paused the game", "rented the Golden Fish Toy",
                                 "picked up the GoldenFishToy", "won the food run: caught 5/5",
                                 "the food run paid 120 fish"}) {
        bool seen = false;
        // A part of an event is enough, which lets a text such as the yarn ball task stop before
        // its closing quote.
        for (const std::string& e : a.events) seen |= e.find(happened) != std::string::npos;
        EXPECT_TRUE(seen) << happened;
    }
    // The same seed again must repeat the scenes, the frame count and each point of the path
    // exactly, so any source of chance outside the seed shows up here.
    Demo::Report b = RunDemo(7);
    EXPECT_EQ(a.scenes, b.scenes);
    EXPECT_EQ(a.frames, b.frames);
    // The loop indexes both paths by the length of the first, so unequal lengths must end the test
    // before it.
    ASSERT_EQ(a.catPath.size(), b.catPath.size());
    for (size_t i = 0; i < a.catPath.size(); ++i) EXPECT_EQ(a.catPath[i], b.catPath[i]);
}

bool Saw(const Demo::Report& r, const std::string& text) {
    for (const std::string& e : r.events)
        if (e.find(text) != std::string::npos) return true;
    return false;
}

// Each text is found in a later event than the one before it.
template <size_t N>
void ExpectInOrder(const Demo::Report& r, const char* (&texts)[N]) {
    // Carried from one text to the next and never set back. The increment still runs after a
    // match, so a text found in event 4 leaves the next search starting at 5, and one event cannot
    // serve two texts.
    size_t at = 0;
    for (const char* text : texts) {
        bool seen = false;
        for (; at < r.events.size() && !seen; ++at) seen = r.events[at].find(text) != std::string::npos;
        EXPECT_TRUE(seen) << "in order: " << text;
        // The failed search has used up the events, so the texts after it would fail too and only
        // add noise.
        if (!seen) return;
    }
}

TEST(Demo, ThePrankRunFinishesThreeKindsOfTaskAndIsGivenTheNextOnes) {
    Demo::Report r = RunDemo(7, "demo/pranks.json");
    EXPECT_TRUE(r.finished);
    EXPECT_TRUE(r.problems.empty()) << r.problems.front();
    for (const char* task : {"Bump into the painting", "Pop the balloons", "Climb onto the fridge"})
        EXPECT_TRUE(Saw(r, std::string("finished the task \"") + task)) << task;
    for (int step = 1; step <= 3; ++step) EXPECT_TRUE(Saw(r, "counted step " + std::to_string(step) + " of \"BalloonPop\""));
    EXPECT_TRUE(Saw(r, "was given the task \"Break the bottles\"")) << "the next task after two completions";
}

// The rare-item run: an offer comes, Claim rents the golden fish toy with a video, the cat carries it
// and the rental runs out in its mouth: the toy is dropped and goes, its display comes back.
TEST(Demo, TheRareItemRunRentsTheOfferedToyCarriesItAndSeesTheRentalEnd) {
    // The rental alone takes five minutes of game time, as much as the whole default limit at 60
    // frames a second, so this run is allowed nine minutes.
    Demo::Report r = RunDemo(7, "demo/rare.json", 60 * 60 * 9);
    EXPECT_TRUE(r.finished);
    EXPECT_TRUE(r.problems.empty()) << r.problems.front();
    const char* order[] = {"a rare item was offered: Golden Fish Toy", "claimed the offered rare item",
                           "an advertisement played (", "rented the Golden Fish Toy for 05:00",
                           "the HUD rent timer showed", "picked up the GoldenFishToy", "dropped the GoldenFishToy",
                           "the rental of the Golden Fish Toy ended"};
    ExpectInOrder(r, order);
    EXPECT_FALSE(Saw(r, "paused the game")) << "the offer's own stop is no pause";
    EXPECT_GT(r.gameSeconds, 300.0) << "the rental ran its five minutes of game time";
}

TEST(Demo, TheArcadeRunWinsEachMiniGameThenResumesALostOneWithMoreTimeAndWinsIt) {
    // The food run, the rat hunt and the sky ring are won once each, and the sky ring once more
    // after a loss. The rewards are 120 + 150 + 100 + 100, with 25 from the tutorial: at least 495
    // fish.
    Demo::Report r = RunDemo(7, "demo/arcade.json");
    EXPECT_TRUE(r.finished);
    EXPECT_TRUE(r.problems.empty()) << r.problems.front();
    for (const char* happened :
         {"walked into the arcade machine and chose the food run", "opened the arcade with the mini-games button",
          "won the food run: caught 5/5", "the food run paid 120 fish", "won the rat hunt: caught 5/5",
          "the rat hunt paid 150 fish", "won the sky ring: caught 5/5", "the sky ring paid 100 fish",
          "lost the sky ring: time ran out", "s more for the sky ring after a video", "an advertisement played (REWARDED)",
          "the food run's statistics: cleared in", "the rat hunt's statistics: cleared in", "2 attempt(s)"})
        EXPECT_TRUE(Saw(r, happened)) << happened;
    EXPECT_FALSE(Saw(r, "the guard dog bit the cat")) << "no bite while the arcade is played";
    EXPECT_FALSE(Saw(r, "paused the game")) << "the end panel is no pause";
    // The tutorial's reward and four wins; a prank task met on the way may add its own.
    EXPECT_GE(r.fishAtEnd - r.fishAtStart, 25 + 120 + 150 + 100 + 100);
}

TEST(Demo, TheDogRunWalksIntoTheGuardDogsCornerAndIsBittenOut) {
    Demo::Report r = RunDemo(7, "demo/dog.json");
    EXPECT_TRUE(r.finished);
    EXPECT_TRUE(r.problems.empty()) << r.problems.front();
    EXPECT_TRUE(Saw(r, "the guard dog gave chase"));
    EXPECT_TRUE(Saw(r, "the guard dog bit the cat"));
    EXPECT_TRUE(Saw(r, "the cat fell asleep; \"Level 1\" loads next"));
    // With fewer than two scenes the unsigned size() - 2 below would wrap around.
    ASSERT_GE(r.scenes.size(), 2u);
    EXPECT_EQ(r.scenes[r.scenes.size() - 2], "Loading");
    EXPECT_EQ(r.scenes.back(), "Level 1");
}

TEST(Executable, HeadlessRunsAndBadContentExitsWithTheError) {
    std::string ok = RunHousecat("--headless --frames 5");
    // Two characters hold a one-digit status and its colon, so a status of 20 would not pass for
    // 2.
    EXPECT_EQ(ok.substr(0, 2), "0:") << ok;
    std::string missing = RunHousecat("--headless --frames 5 --scene NoSuchScene");
    EXPECT_EQ(missing.substr(0, 2), "2:") << missing;
    EXPECT_NE(missing.find("NoSuchScene"), std::string::npos);
    std::string broken = RunHousecat(std::string("--headless --frames 5 --assets ") + HC_SOURCE_DIR + "/tests/fixtures/basic --scene BrokenField");
    EXPECT_EQ(broken.substr(0, 2), "2:") << broken;
    // The message has to lead to the spot: the file, the object path, the component and the field.
    // These are matched letter by letter, so keep the spelling.
    for (const char* part : {"BrokenField.json", "Eye/Lens", "Camera", "feildOfView"}) {
        EXPECT_NE(broken.find(part), std::string::npos) << "the error names " << part << ": " << broken;
    }
}

// The framework sample, started as --scene starts it: a level started, won (the leaderboard entry
// updated) and failed, quests progressed and claimed, a character previewed, bought with watched
// advertisements and selected.
TEST(Demo, TheFrameworkSampleRunWinsAndFailsALevelClaimsAQuestAndBuysACharacter) {
    // Set up by hand instead of through RunDemo, since this run begins with StartRun in a chosen
    // scene and the demo is still needed at the end for its report text.
    test::Sandbox sandbox;
    Demo demo(sandbox.engine(), sandbox.engine().config().assetsDir + "/demo/framework.json");
    sandbox.StartRun("FrameworkSample");
    for (int i = 0; i < 60 * 60 * 3; ++i) {
        sandbox.Step();
        if (!demo.AfterFrame()) break;
    }
    const Demo::Report& r = demo.report();
    EXPECT_TRUE(r.finished);
    EXPECT_TRUE(r.problems.empty()) << r.problems.front();
    for (const char* happened : {"started a level of the framework sample", "pounced on the mouse: level won",
                                 "the leaderboard entry now holds 1 win(s)", "the mouse got away: level failed",
                                 "the quest 'Treat time' is 33% done", "the quest 'Mouse hunter' is 100% done",
                                 "claimed the quest 'Mouse hunter'", "previewed the Robo character",
                                 "a watched ad counted for Robo: 1 to go", "bought the Robo character",
                                 "selected the Robo character"}) {
        EXPECT_TRUE(Saw(r, happened)) << happened;
    }
    EXPECT_NE(demo.ReportText().find("demo finished"), std::string::npos);
}

// The cake and the cage rented in the house: the lit cake blows up in her face and knocks her down,
// then the cage's four mice are caught for its fish.
TEST(Demo, TheCakeAndCageRunBlastsTheGrannyAndCatchesEveryMouse) {
    Demo::Report r = RunDemo(7, "demo/cake_cage.json", 60 * 60 * 6);
    EXPECT_TRUE(r.finished);
    EXPECT_TRUE(r.problems.empty()) << r.problems.front();
    const char* order[] = {"rented the Birthday Cake", "lit the birthday cake", "the cake blew up in the granny's face",
                           "the granny was knocked down", "rented the Mouse Cage", "opened the mouse cage",
                           "the mouse cage closed"};
    ExpectInOrder(r, order);
    // ExpectInOrder is satisfied by one match for each text, so the number of mice is counted
    // apart, by whole events.
    EXPECT_EQ(std::count_if(r.events.begin(), r.events.end(),
                            [](const std::string& e) { return e == "caught a mouse from the cage"; }),
              4);
    EXPECT_GE(r.fishAtEnd - r.fishAtStart, 25 + 15) << "the tutorial's reward and the cage's";
}
