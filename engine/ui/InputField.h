#pragma once

#include <array>
#include <string>

#include "engine/object/Ref.h"
#include "engine/reflect/Codec.h"
#include "engine/ui/CallbackList.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Graphic;
class Text;
template <class T>
class TypeBuilder;

enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric };
template <>
struct EnumNames<ContentType> {
    static constexpr std::array names{"Standard", "IntegerNumber", "DecimalNumber", "Alphanumeric"};
};

// A one-line text input. A tap focuses it; typed text (fed by the front end through the UI module)
// goes to the focused field, filtered by `contentType` and cut at `characterLimit` characters
// (0: no limit). Return or a press elsewhere ends the edit. `onValueChanged` runs with the text on
// every change, `onEndEdit` with the text when an edit ends.
class InputField : public Selectable, public IPointerClickHandler {
public:
    const std::string& text() const { return text_; }
    void SetText(const std::string& value);
    void SetTextWithoutNotify(const std::string& value);

    int characterLimit = 0;
    ContentType contentType = ContentType::Standard;
    // The label that shows the text, and the graphic shown instead while the text is empty.
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;

    CallbackList<std::string> onValueChanged;
    CallbackList<std::string> onEndEdit;

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    // Editing, for the focused field.
    void Type(const std::string& utf8);
    void Backspace();
    void Submit() { DeactivateInputField(); }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnDeselect() override;
    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(TypeBuilder<InputField>& r);

private:
    void Set(std::string value, bool notify);
    // The part of `utf8` the content type accepts after `current`.
    std::string Filter(const std::string& current, const std::string& utf8) const;
    void UpdateLabel();

    std::string text_;
    bool focused_ = false;
};

}  // namespace engine
