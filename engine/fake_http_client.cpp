#include "engine/fake_http_client.h"

#include <algorithm>
#include <utility>

#include "engine/http_client_request.h"

namespace engine {

std::optional<std::string> FakeHttpPost::Field(std::string_view name) const {
    const auto it = std::find_if(fields.begin(), fields.end(),
                                 [&](const FormField& field) { return field.name == name; });
    if (it == fields.end()) return std::nullopt;
    return it->value;
}

FakeHttpClient::FakeHttpClient() = default;
FakeHttpClient::~FakeHttpClient() = default;

std::shared_ptr<HttpRequest> FakeHttpClient::PostForm(const std::string& url,
                                                      const std::vector<FormField>& fields) {
    posts_.push_back({url, fields});

    FakeHttpReply reply;
    if (!queued_.empty()) {
        reply = std::move(queued_.front());
        queued_.pop_front();
    } else if (responder_) {
        reply = responder_(url, fields);
    } else {
        reply = FakeHttpReply::Fail("no reply scripted for " + url);
    }

    auto request = std::make_shared<BasicHttpRequest>();
    if (reply.polls <= 0) {
        request->Finish(std::move(reply.error), std::move(reply.text));
    } else {
        pending_.push_back({request, std::move(reply)});
    }
    return request;
}

void FakeHttpClient::Poll() {
    ++pollCount_;
    std::erase_if(pending_, [](Pending& pending) {
        if (--pending.reply.polls > 0) return false;
        pending.request->Finish(std::move(pending.reply.error), std::move(pending.reply.text));
        return true;
    });
}

}  // namespace engine
