// Encoding of form fields for application/x-www-form-urlencoded bodies.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/http_client.h"

namespace engine {

// Percent-encodes every byte but the RFC 3986 unreserved ones (letters, digits, "-._~"),
// with upper-case hex digits. A space becomes "%20", which every form decoder reads as a space,
// whereas a '+' would reach a plain URL decoder as a plus.
std::string FormEncode(std::string_view text);

// "name=value" pairs joined by '&', in the given order, each name and value encoded once.
std::string EncodeFormBody(const std::vector<FormField>& fields);

}  // namespace engine
