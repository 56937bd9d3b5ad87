/*
 * Checks that two headers sharing one carousel add and remove just their own entry in its listener
 * list, and that a listener added by other code stays.
 */
#include <gtest/gtest.h>

#include "services/menu/ChapterSelection.h"
#include "services/menu/SwipeController.h"
#include "tests/support/Sandbox.h"

namespace {

// Mended: disabling the header used to clear every listener of the carousel, the authored ones too.
TEST(ChapterSelectionTest, DisablingRemovesOnlyItsOwnCarouselListener) {
    engine::test::Sandbox sandbox;
    auto* carousel = sandbox.CreateWith<SwipeController>("Carousel");
    int authoredCalls = 0;
    carousel->OnSelectionChanged.push_back([&authoredCalls](int) { ++authoredCalls; });

    auto* first = sandbox.CreateWith<ChapterSelection>("HeaderA");
    auto* second = sandbox.CreateWith<ChapterSelection>("HeaderB");
    // Both headers are switched off while the carousel is assigned, so enabling them is what
    // subscribes them: one authored listener plus two headers makes 3.
    first->SetEnabled(false);
    second->SetEnabled(false);
    first->SwipeController = carousel;
    second->SwipeController = carousel;
    first->SetEnabled(true);
    second->SetEnabled(true);
    ASSERT_EQ(3u, carousel->OnSelectionChanged.size());

    first->SetEnabled(false);
    ASSERT_EQ(2u, carousel->OnSelectionChanged.size());
    // The loop runs over a copy, so a listener that altered the list could not invalidate the
    // iteration.
    for (const auto& listener : std::vector(carousel->OnSelectionChanged)) listener(0);
    EXPECT_EQ(1, authoredCalls) << "the authored listener stays";

    second->SetEnabled(false);
    EXPECT_EQ(1u, carousel->OnSelectionChanged.size());
    // Enabling again must subscribe again: 1 goes back to 2.
    first->SetEnabled(true);
    EXPECT_EQ(2u, carousel->OnSelectionChanged.size());
}

}  // namespace
