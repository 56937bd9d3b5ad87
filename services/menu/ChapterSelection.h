/*
 * Keeps a header text in step with a carousel. While enabled, ChapterSelection listens to the
 * carousel's selection; each new index picks the entry at that position in ChapterSelectButtons,
 * and its name goes into the header.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class SwipeController;

// One chapter of the carousel.
class ChapterSelectButton : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<ChapterSelectButton>& r);
    const std::string& GetChapterName() const { return ChapterName; }

    engine::Ref<engine::Button> Button;
    std::string ChapterName;
};

// The header follows the carousel's selected item; nothing else reads the chapter choice.
class ChapterSelection : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<ChapterSelection>& r);

    void OnEnable() override;
    void OnDisable() override;
    // An index outside the list, or an empty entry, leaves the header as it was.
    void OnValueChange(int Value);

    engine::Ref<engine::Text> HeaderText;
    std::vector<engine::Ref<ChapterSelectButton>> ChapterSelectButtons;
    // The leading :: is needed because the member has the same name as its type.
    engine::Ref<::SwipeController> SwipeController;
};
