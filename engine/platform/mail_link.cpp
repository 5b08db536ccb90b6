#include "engine/platform/mail_link.h"

#include "engine/form_encoding.h"

namespace engine {

// Mail links use the same strict encoding as our form posts.
std::string PercentEncode(std::string_view text) { return FormEncode(text); }

std::string MakeMailtoUrl(std::string_view address, std::string_view subject,
                          std::string_view body) {
    std::string url = "mailto:";
    url.append(address);
    url.append("?subject=").append(PercentEncode(subject));
    url.append("&body=").append(PercentEncode(body));
    return url;
}

}  // namespace engine
