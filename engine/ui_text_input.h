// A UI text field: focused by a click, fed by the keys typed through the input layer.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/handle.h"
#include "engine/ui_event.h"
#include "engine/ui_selectable.h"

namespace engine {

class Text;

// Typed text is the player's: only well-formed UTF-8 gets in, control characters are dropped,
// and the character limit counts characters (code points), not bytes. A backspace takes off the
// last character; the return key ends editing. Pressing anywhere else ends editing too, and
// onEndEdit hears the text then. A field that is hidden or disabled while focused loses focus
// without onEndEdit (a closing popup does not submit).
class TextInput : public Selectable, public PointerClickReceiver {
  public:
    UIEvent<const std::string&> onValueChanged;
    UIEvent<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    // Cut to the character limit; listeners hear a change only.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    // 0 or less: no limit. A lower limit cuts the text now.
    int characterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);
    // When set, it shows the field's text.
    void SetTextComponent(Handle<Text> text);
    // Asked about each typed character that would go in: the text so far, the character's
    // position (in characters) and the character. It answers the character to insert, or 0 to
    // refuse it. Text set by code is not asked.
    using CharacterValidator =
        std::function<char32_t(const std::string& text, int position, char32_t added)>;
    void SetCharacterValidator(CharacterValidator validator) { validator_ = std::move(validator); }

    bool isFocused() const { return focused_; }
    // Takes the typed keys from now on (and becomes the event system's selection).
    void ActivateInputField();
    // Ends editing: onEndEdit hears the text.
    void DeactivateInputField();

    void OnPointerClick(const PointerEventData& data) override;
    void OnDeselect() override;
    void OnTextTyped(std::string_view typed) override;
    void OnDisable() override;

  private:
    void Set(std::string text, bool notify);
    void ShowText();

    std::string text_;
    int characterLimit_ = 0;
    Handle<Text> textComponent_;
    CharacterValidator validator_;
    bool focused_ = false;
};

}  // namespace engine
