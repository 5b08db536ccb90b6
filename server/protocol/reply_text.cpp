// Splitting, number parsing and building of reply texts.
#include "server/protocol/reply_text.h"

#include <charconv>

namespace protocol {
namespace {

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
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    Int value{};
    const auto* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

}  // namespace

std::vector<std::string> SplitReply(std::string_view text) {
    std::vector<std::string> fields;
    std::size_t start = 0;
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

bool IsDecimalInteger(std::string_view text) {
    if (!text.empty() && text.front() == '-') text.remove_prefix(1);
    if (text.empty() || text.size() > 19) return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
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

void ReplyBuilder::Append(std::string_view piece) {
    if (count_ > 0) text_.push_back('\t');
    text_.append(piece);
    ++count_;
}

}  // namespace protocol
