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

// A list of whole numbers in one field: joined by commas, a single blank for none.
std::string JoinIdList(const std::vector<std::int64_t>& ids);
// Reads at most `maxIds` ids (the rest are dropped); nullopt when a piece is not a number.
std::optional<std::vector<std::int64_t>> ParseIdList(std::string_view text, std::size_t maxIds);

// True for the text a form field that carries a plain integer may hold.
bool IsDecimalInteger(std::string_view text);

// Reads numbers and texts out of split fields by position. A position past the end or a number
// that does not parse marks the whole read bad (and reads as 0 or empty), so a caller reads
// every value it needs and checks ok() once.
class FieldReader {
  public:
    explicit FieldReader(const std::vector<std::string>& fields) : fields_(fields) {}
    std::int32_t Int(int position);
    std::int64_t Int64(int position);
    // A 64-bit number kept in 32 bits: a value past them reads as the nearest that fits.
    std::int32_t SaturatedInt(int position);
    // A 0/1 flag; any other whole number reads as set.
    bool Flag(int position) { return Int(position) != 0; }
    // The text as sent; a single blank (how an empty text travels) reads as empty.
    std::string Text(int position);
    std::string RawText(int position);
    bool ok() const { return ok_; }

  private:
    const std::string* At(int position);
    const std::vector<std::string>& fields_;
    bool ok_ = true;
};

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
