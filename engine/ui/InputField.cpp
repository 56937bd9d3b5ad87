/*
 * Edits one line of UTF-8 text. Typed or assigned text passes through Filter and then Set, which
 * applies the character limit, stores the result, refreshes the label and, if asked, reports the
 * change. Typing and backspace work only while the field is focused and interactable. Focus starts
 * with a click or a direct call, and losing the selection, submitting or being disabled ends it.
 */
#include "engine/ui/InputField.h"

#include "engine/object/SceneObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIModule.h"

namespace engine {

namespace {
// UTF-8 bytes of the form 10xxxxxx continue a character, so counting the others counts code
// points.
bool IsContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

size_t CodePoints(const std::string& s) {
    size_t n = 0;
    for (char c : s) n += IsContinuation(c) ? 0 : 1;
    return n;
}

// The first `count` code points of `s`.
std::string Head(const std::string& s, size_t count) {
    size_t i = 0, seen = 0;
    for (; i < s.size(); ++i) {
        // Stops at the lead byte after the last wanted code point, so no character is split: two
        // code points of "aéb" are its first three bytes.
        if (!IsContinuation(s[i]) && seen++ == count) break;
    }
    return s.substr(0, i);
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
}  // namespace

// Judges byte by byte against the current text plus what was accepted so far. For DecimalNumber,
// "4.5a" after "3.1" yields "45", since a point is already there; a minus passes only as the very
// first character. Multi-byte characters survive only under Standard, because their bytes are
// neither ASCII digits nor letters.
std::string InputField::Filter(const std::string& current, const std::string& utf8) const {
    std::string out;
    std::string sofar = current;
    for (size_t i = 0; i < utf8.size(); ++i) {
        char c = utf8[i];
        if (c == '\n' || c == '\r' || c == '\t') continue;  // one line
        bool ok = true;
        switch (contentType) {
            case ContentType::Standard:
                break;
            case ContentType::IntegerNumber:
                ok = IsDigit(c) || (c == '-' && sofar.empty());
                break;
            case ContentType::DecimalNumber:
                ok = IsDigit(c) || (c == '-' && sofar.empty()) ||
                     (c == '.' && sofar.find('.') == std::string::npos);
                break;
            case ContentType::Alphanumeric:
                ok = IsDigit(c) || IsLetter(c);
                break;
        }
        if (!ok) continue;
        out += c;
        sofar += c;
    }
    return out;
}

void InputField::Set(std::string value, bool notify) {
    // Cutting comes before the comparison below, so typing at the end of a full field leaves the
    // text equal and raises no event.
    if (characterLimit > 0 && CodePoints(value) > static_cast<size_t>(characterLimit)) {
        value = Head(value, static_cast<size_t>(characterLimit));
    }
    if (value == text_) return;
    text_ = std::move(value);
    // The label is updated before listeners run, so they see it already showing the new text.
    UpdateLabel();
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::SetText(const std::string& value) {
    Set(Filter("", value), true);
}
void InputField::SetTextWithoutNotify(const std::string& value) {
    Set(Filter("", value), false);
}

void InputField::Type(const std::string& utf8) {
    if (!focused_ || !IsInteractable()) return;
    Set(text_ + Filter(text_, utf8), true);
}

// Steps back over continuation bytes to the lead byte, removing a whole code point rather than one
// byte.
void InputField::Backspace() {
    if (!focused_ || !IsInteractable() || text_.empty()) return;
    size_t i = text_.size() - 1;
    while (i > 0 && IsContinuation(text_[i])) --i;
    Set(text_.substr(0, i), true);
}

// Focus does not depend on a UI module; when there is one, this object also becomes its selection.
void InputField::ActivateInputField() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    focused_ = true;
    if (UIModule* ui = UIModule::Current()) ui->SetSelectedGameObject(gameObject());
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the callback, so a listener that disables or deactivates this field returns
    // at the check above and onEndEdit does not run twice.
    focused_ = false;
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button == 0) ActivateInputField();
}

void InputField::OnDeselect() {
    DeactivateInputField();
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    UpdateLabel();
}

// The edit ends first, so onEndEdit still runs for a field disabled while focused.
void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

// Set skips this when the text is unchanged, so OnEnable calls it to bring the label and
// placeholder in line with the stored text.
void InputField::UpdateLabel() {
    if (Text* label = textComponent.get()) label->SetText(text_);
    if (Graphic* p = placeholder.get()) p->gameObject()->SetActive(text_.empty());
}

void InputField::Reflect(TypeBuilder<InputField>& r) {
    // Writing the property filters and limits the text but does not raise onValueChanged; the
    // SetText method below does.
    r.Property("text", &InputField::text, &InputField::SetTextWithoutNotify);
    r.Field("characterLimit", &InputField::characterLimit);
    r.Field("contentType", &InputField::contentType);
    r.Field("textComponent", &InputField::textComponent);
    r.Field("placeholder", &InputField::placeholder);
    r.Field("onValueChanged", &InputField::onValueChanged);
    r.Field("onEndEdit", &InputField::onEndEdit);
    r.Method("SetText", &InputField::SetText);
    r.Method("ActivateInputField", &InputField::ActivateInputField);
    r.Method("DeactivateInputField", &InputField::DeactivateInputField);
}

HC_REGISTER_TYPE(InputField, Selectable)

}  // namespace engine
