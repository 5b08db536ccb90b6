// The request handle our HTTP clients hand out: unfinished until the client finishes it.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "engine/http_client.h"

namespace engine {

class BasicHttpRequest final : public HttpRequest {
  public:
    // A request that failed before it could be sent.
    static std::shared_ptr<BasicHttpRequest> Failed(std::string error);

    bool Done() const override { return done_; }
    const std::string& Error() const override { return error_; }
    const std::string& Text() const override { return text_; }
    std::size_t BytesReceived() const override { return bytesReceived_; }

    // Only the first call counts: a finished request never changes again.
    void Finish(std::string error, std::string text);

  private:
    bool done_ = false;
    std::string error_;
    std::string text_;
    std::size_t bytesReceived_ = 0;
};

}  // namespace engine
