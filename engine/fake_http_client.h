// An HTTP client that answers from a script, for tests of the code that posts.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/http_client.h"

namespace engine {

class BasicHttpRequest;

struct FakeHttpReply {
    std::string text;
    std::string error;  // empty: the post succeeds
    int polls = 1;      // Poll calls before the post is done; 0 finishes it inside PostForm

    static FakeHttpReply Ok(std::string text, int polls = 1) {
        return {std::move(text), {}, polls};
    }
    static FakeHttpReply Fail(std::string error, int polls = 1) {
        return {{}, std::move(error), polls};
    }
};

// One post as the client saw it.
struct FakeHttpPost {
    std::string url;
    std::vector<FormField> fields;

    // The value of the first field named `name`, if any.
    std::optional<std::string> Field(std::string_view name) const;
};

using FakeHttpResponder =
    std::function<FakeHttpReply(const std::string& url, const std::vector<FormField>& fields)>;

// Each post takes the next queued reply; when the queue is empty the responder answers; with
// neither, the post fails with "no reply scripted" so that a test never waits for ever.
class FakeHttpClient final : public HttpClient {
  public:
    FakeHttpClient();
    ~FakeHttpClient() override;

    void QueueReply(FakeHttpReply reply) { queued_.push_back(std::move(reply)); }
    void SetResponder(FakeHttpResponder responder) { responder_ = std::move(responder); }

    std::shared_ptr<HttpRequest> PostForm(const std::string& url,
                                          const std::vector<FormField>& fields) override;
    void Poll() override;

    const std::vector<FakeHttpPost>& Posts() const { return posts_; }
    std::size_t QueuedReplies() const { return queued_.size(); }
    std::size_t InFlight() const { return pending_.size(); }
    int PollCount() const { return pollCount_; }

  private:
    struct Pending {
        std::shared_ptr<BasicHttpRequest> request;
        FakeHttpReply reply;
    };

    std::deque<FakeHttpReply> queued_;
    FakeHttpResponder responder_;
    std::vector<FakeHttpPost> posts_;
    std::vector<Pending> pending_;
    int pollCount_ = 0;
};

}  // namespace engine
