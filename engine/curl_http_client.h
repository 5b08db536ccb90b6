// Form posts through libcurl's multi interface, advanced by Poll on the main thread.
#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/http_client.h"

namespace engine {

struct CurlHttpOptions {
    // The whole post, connection included, ends with a timeout error after this long.
    std::chrono::milliseconds timeout{15000};
    // Connecting alone gives up after this long (never later than `timeout`).
    std::chrono::milliseconds connectTimeout{10000};
    // A reply larger than this ends the post with an error instead of filling memory.
    std::size_t maxReplyBytes = 16 * 1024 * 1024;
};

// Nothing here blocks and no thread is started: each Poll moves every post as far as it can go
// without waiting. A request handle may be dropped at any time; its transfer is then abandoned
// at the next Poll. Requests still running when the client is destroyed finish with an error.
class CurlHttpClient final : public HttpClient {
  public:
    explicit CurlHttpClient(CurlHttpOptions options = {});
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    std::shared_ptr<HttpRequest> PostForm(const std::string& url,
                                          const std::vector<FormField>& fields) override;
    void Poll() override;

    // Applies to posts started from now on.
    void SetTimeout(std::chrono::milliseconds timeout) { options_.timeout = timeout; }
    const CurlHttpOptions& Options() const { return options_; }

    // Posts whose transfer is still open, abandoned ones not yet swept included.
    std::size_t InFlight() const;

  private:
    struct Impl;  // keeps libcurl's types out of the game's headers

    CurlHttpOptions options_;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
