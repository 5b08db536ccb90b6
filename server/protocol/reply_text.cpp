// Splitting, number parsing and building of reply texts.
#include "server/protocol/reply_text.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace protocol {
namespace {

// Strips blanks and line ends but not tabs. The result is a view into the caller's text, so that
// text must outlive it.
std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlank = " \r\n";
    const auto first = text.find_first_not_of(kBlank);
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(kBlank);
    return text.substr(first, last - first + 1);
}

template <typename Int>
std::optional<Int> ParseInteger(std::string_view text) {
    text = Trim(text);
    // std::from_chars reads a leading minus but not a plus, so the plus is taken off by hand.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    Int value{};
    const auto* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Both tests are needed: ec reports overflow or a lack of digits, while ptr short of the end
    // catches trailing text, as in "12x", where 12 alone would parse.
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

}  // namespace

std::vector<std::string> SplitReply(std::string_view text) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    // After the last field start goes one past the size and the loop ends. For "a\t\tb" the starts
    // are 0, 2 and 3, and the piece at 2 is empty and dropped.
    while (start <= text.size()) {
        auto tab = text.find('\t', start);
        if (tab == std::string_view::npos) tab = text.size();
        if (tab > start) fields.emplace_back(text.substr(start, tab - start));
        start = tab + 1;
    }
    return fields;
}

std::optional<std::int32_t> ParseInt32(std::string_view text) {
    return ParseInteger<std::int32_t>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return ParseInteger<std::int64_t>(text);
}

std::string JoinIdList(const std::vector<std::int64_t>& ids) {
    // An empty field would vanish in SplitReply, so a list without ids still has to leave a
    // visible field.
    if (ids.empty()) return " ";
    std::string text;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (i > 0) text.push_back(',');
        text += std::to_string(ids[i]);
    }
    return text;
}

std::optional<std::vector<std::int64_t>> ParseIdList(std::string_view text, std::size_t maxIds) {
    std::vector<std::int64_t> ids;
    if (Trim(text).empty()) return ids;
    std::size_t start = 0;
    while (start <= text.size()) {
        auto comma = text.find(',', start);
        if (comma == std::string_view::npos) comma = text.size();
        const auto id = ParseInt64(text.substr(start, comma - start));
        if (!id) return std::nullopt;
        // Ids past the limit are still parsed: with a limit of 2, "1,2,3" gives 1 and 2, but
        // "1,2,x" fails the whole list.
        if (ids.size() < maxIds) ids.push_back(*id);
        start = comma + 1;
    }
    return ids;
}

bool IsDecimalInteger(std::string_view text) {
    if (!text.empty() && text.front() == '-') text.remove_prefix(1);
    // The sign is already off, so 19 counts digits, the length of the largest 64-bit number.
    if (text.empty() || text.size() > 19) return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

// Once ok_ turns false nothing here sets it back. The pointer leads into the caller's vector,
// which has to outlive the reader.
const std::string* FieldReader::At(int position) {
    if (position < 0 || static_cast<std::size_t>(position) >= fields_.size()) {
        ok_ = false;
        return nullptr;
    }
    return &fields_[static_cast<std::size_t>(position)];
}

std::int32_t FieldReader::Int(int position) {
    const std::string* field = At(position);
    const auto value = field ? ParseInt32(*field) : std::nullopt;
    if (!value) ok_ = false;
    return value.value_or(0);
}

std::int64_t FieldReader::Int64(int position) {
    const std::string* field = At(position);
    const auto value = field ? ParseInt64(*field) : std::nullopt;
    if (!value) ok_ = false;
    return value.value_or(0);
}

// Parses in 64 bits first, so 3000000000 reads as 2147483647 and ok() is unaffected; a number too
// large for 64 bits still fails and reads as 0.
std::int32_t FieldReader::SaturatedInt(int position) {
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(Int64(position), std::numeric_limits<std::int32_t>::min(),
                                 std::numeric_limits<std::int32_t>::max()));
}

std::string FieldReader::Text(int position) {
    std::string text = RawText(position);
    return text == " " ? std::string() : text;
}

std::string FieldReader::RawText(int position) {
    const std::string* field = At(position);
    return field ? *field : std::string();
}

ReplyBuilder& ReplyBuilder::Add(std::int64_t value) {
    Append(std::to_string(value));
    return *this;
}

ReplyBuilder& ReplyBuilder::Add(std::string_view text) {
    std::string clean(text.empty() ? std::string_view(" ") : text);
    for (char& c : clean) {
        if (c == '\t' || c == '\r' || c == '\n') c = ' ';
    }
    Append(clean);
    return *this;
}

// Both Add overloads pass a non-empty piece, so count_ matches the number of fields SplitReply
// will find.
void ReplyBuilder::Append(std::string_view piece) {
    if (count_ > 0) text_.push_back('\t');
    text_.append(piece);
    ++count_;
}

}  // namespace protocol
