#include "engine/ui_text_input.h"

#include <cstddef>
#include <cstdint>
#include <utility>

#include "engine/ui_event_system.h"
#include "engine/ui_text.h"
#include "engine/world.h"

namespace engine {

namespace {

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The code point at `pos` and its length in bytes; a length of 0 marks a malformed sequence
// (stray continuation, overlong form, surrogate, beyond U+10FFFF or cut short).
std::pair<std::uint32_t, std::size_t> DecodeAt(std::string_view s, std::size_t pos) {
    struct Form {
        unsigned char mask, lead;  // the lead byte's marker bits
        std::size_t length;
        std::uint32_t least;  // smaller code points in this form are overlong
    };
    static constexpr Form kForms[] = {
        {0xE0, 0xC0, 2, 0x80}, {0xF0, 0xE0, 3, 0x800}, {0xF8, 0xF0, 4, 0x10000}};
    const auto lead = static_cast<unsigned char>(s[pos]);
    if (lead < 0x80) return {lead, 1};
    const Form* form = nullptr;
    for (const Form& f : kForms) {
        if ((lead & f.mask) == f.lead) form = &f;
    }
    if (!form) return {0, 0};
    const std::size_t length = form->length;
    const std::uint32_t least = form->least;
    std::uint32_t cp = lead & static_cast<unsigned char>(~form->mask);
    if (pos + length > s.size()) return {0, 0};
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(s[pos + i]);
        if (!IsContinuation(byte)) return {0, 0};
        cp = (cp << 6) | (byte & 0x3F);
    }
    if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return {0, 0};
    return {cp, length};
}

// Characters counted by their lead bytes, so a text set by code that is not clean UTF-8 still
// counts every stray byte once.
std::size_t CountCharacters(std::string_view s) {
    std::size_t count = 0;
    for (unsigned char c : s) count += IsContinuation(c) ? 0 : 1;
    return count;
}

void CutToCharacters(std::string& s, std::size_t limit) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (IsContinuation(static_cast<unsigned char>(s[i]))) continue;
        if (count == limit) {
            s.resize(i);
            return;
        }
        ++count;
    }
}

bool IsControl(std::uint32_t cp) {
    return cp < 0x20 || (cp >= 0x7F && cp < 0xA0);
}

// The UTF-8 form of a code point; empty for one that is not a character.
std::string EncodeUtf8(std::uint32_t cp) {
    std::string out;
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return out;
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
    return out;
}

void PopCharacter(std::string& s) {
    while (!s.empty() && IsContinuation(static_cast<unsigned char>(s.back()))) s.pop_back();
    if (!s.empty()) s.pop_back();
}

}  // namespace

void TextInput::SetText(std::string text) {
    Set(std::move(text), true);
}

void TextInput::SetTextWithoutNotify(std::string text) {
    Set(std::move(text), false);
}

void TextInput::Set(std::string text, bool notify) {
    if (characterLimit_ > 0) CutToCharacters(text, static_cast<std::size_t>(characterLimit_));
    const bool changed = text != text_;
    text_ = std::move(text);
    ShowText();
    if (changed && notify) onValueChanged.Invoke(text_);
}

void TextInput::SetCharacterLimit(int limit) {
    characterLimit_ = limit;
    Set(text_, true);
}

void TextInput::SetTextComponent(Handle<Text> text) {
    textComponent_ = std::move(text);
    ShowText();
}

void TextInput::ShowText() {
    if (textComponent_) textComponent_->SetText(text_);
}

void TextInput::ActivateInputField() {
    if (!IsInteractable()) return;
    focused_ = true;
    if (Handle<EventSystem> events = EventSystem::Current(world())) {
        events->SetSelectedObject(gameObject().handle());
    }
}

void TextInput::DeactivateInputField() {
    if (!focused_) return;
    focused_ = false;
    onEndEdit.Invoke(text_);
}

void TextInput::OnPointerClick(const PointerEventData& data) {
    if (IsInteractable() && IsPressedBy(data.fingerId)) ActivateInputField();
}

void TextInput::OnDeselect() {
    DeactivateInputField();
}

void TextInput::OnDisable() {
    Selectable::OnDisable();
    focused_ = false;
}

void TextInput::OnTextTyped(std::string_view typed) {
    if (!focused_ || !IsInteractable()) return;
    std::string edited = text_;
    std::size_t count = CountCharacters(edited);
    bool submit = false;
    for (std::size_t pos = 0; pos < typed.size() && !submit;) {
        const auto [cp, length] = DecodeAt(typed, pos);
        if (length == 0) {
            ++pos;  // a malformed byte is skipped alone; what follows may be good
            continue;
        }
        const std::string_view bytes = typed.substr(pos, length);
        pos += length;
        if (cp == '\b') {
            if (!edited.empty()) {
                PopCharacter(edited);
                --count;
            }
        } else if (cp == '\n' || cp == '\r') {
            submit = true;
        } else if (IsControl(cp)) {
            continue;  // control characters have no place in a one-line field
        } else if (characterLimit_ <= 0 || count < static_cast<std::size_t>(characterLimit_)) {
            if (validator_) {
                // What the validator answers must be a character the field could take typed.
                const char32_t answer = validator_(edited, static_cast<int>(count), cp);
                const std::string encoded = IsControl(answer) ? std::string() : EncodeUtf8(answer);
                if (encoded.empty()) continue;
                edited += encoded;
            } else {
                edited += bytes;
            }
            ++count;
        }
    }
    Set(std::move(edited), true);
    if (submit) DeactivateInputField();
}

}  // namespace engine
