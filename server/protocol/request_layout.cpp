// The forms of the server-status and game-settings requests, and signing over a form.
#include "server/protocol/request_layout.h"

#include "server/protocol/protocol_signing.h"
#include "server/protocol/protocol_tables.h"
#include "server/protocol/reply_text.h"

namespace protocol {

const RequestLayout& ServerStatusLayout() {
    static const RequestLayout layout{
        path::kServerStatus,
        {{field::kUserId, true},
         {field::kMajorVersion, false},
         {field::kMinorVersion, false},
         {field::kSubMinorVersion, false},
         {field::kRetry, true},
         {field::kAdvertisingId, true},
         {field::kAdvertisingType, false},
         {field::kPlatform, false},
         {field::kPaid, false},
         {field::kReserved, false}},
        {0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
        SignatureEnd::kSigningSalt,
    };
    return layout;
}

const RequestLayout& GameSettingsLayout() {
    static const RequestLayout layout{
        path::kGameSettings,
        {{field::kUserId, true},
         {field::kMajorVersion, false},
         {field::kMinorVersion, false},
         {field::kSubMinorVersion, false},
         {field::kRetry, false}},
        {0, 1, 2, 3, 4},
        SignatureEnd::kSessionKey,
    };
    return layout;
}

std::string SignatureText(const RequestLayout& layout, const std::vector<std::string>& values,
                          std::string_view terminator) {
    std::string text;
    for (int position : layout.signedFields) {
        if (position >= 0 && static_cast<std::size_t>(position) < values.size()) {
            text += values[position];
        }
    }
    text += terminator;
    return text;
}

std::string Sign(const RequestLayout& layout, const std::vector<std::string>& values,
                 std::string_view terminator) {
    return ServerHash(SignatureText(layout, values, terminator));
}

std::vector<engine::FormField> BuildForm(const RequestLayout& layout,
                                         const std::vector<std::string>& fieldNames,
                                         const std::vector<std::string>& values,
                                         const std::string& signature) {
    std::vector<engine::FormField> form;
    form.reserve(layout.fields.size() + 1);
    for (std::size_t i = 0; i < layout.fields.size(); ++i) {
        form.push_back({fieldNames.at(layout.fields[i].nameIndex), values.at(i)});
    }
    form.push_back({fieldNames.at(field::kSignature), signature});
    return form;
}

std::optional<ReceivedRequest> ReadForm(const RequestLayout& layout,
                                        const std::vector<std::string>& fieldNames,
                                        const FormLookup& lookup) {
    ReceivedRequest received;
    received.values.reserve(layout.fields.size());
    for (const auto& spec : layout.fields) {
        auto value = lookup(fieldNames.at(spec.nameIndex));
        if (!value) return std::nullopt;
        if (!spec.escaped && !IsDecimalInteger(*value)) return std::nullopt;
        received.values.push_back(std::move(*value));
    }
    auto signature = lookup(fieldNames.at(field::kSignature));
    if (!signature) return std::nullopt;
    received.signature = std::move(*signature);
    return received;
}

}  // namespace protocol
