// The reply's text form: tab-separated fields, empty pieces dropped, numbers as decimal text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace protocol {

// Splits at every tab; runs of tabs and leading or trailing tabs give no fields.
std::vector<std::string> SplitReply(std::string_view text);

// Decimal integers with an optional sign; surrounding spaces and line ends are allowed.
// Anything else, or a value out of range, answers nullopt.
std::optional<std::int32_t> ParseInt32(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);

// True for the text a form field that carries a plain integer may hold.
bool IsDecimalInteger(std::string_view text);

// Builds a reply the client's splitter reads back field for field: a text field never
// holds a tab or a line end, and an empty text goes out as a single blank.
class ReplyBuilder {
  public:
    ReplyBuilder& Add(std::int64_t value);
    ReplyBuilder& Add(std::string_view text);
    const std::string& Text() const { return text_; }
    int FieldCount() const { return count_; }

  private:
    void Append(std::string_view piece);
    std::string text_;
    int count_ = 0;
};

}  // namespace protocol
