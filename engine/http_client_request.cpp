#include "engine/http_client_request.h"

#include <utility>

namespace engine {

std::shared_ptr<BasicHttpRequest> BasicHttpRequest::Failed(std::string error) {
    auto request = std::make_shared<BasicHttpRequest>();
    request->Finish(std::move(error), {});
    return request;
}

void BasicHttpRequest::Finish(std::string error, std::string text) {
    if (done_) return;
    done_ = true;
    error_ = std::move(error);
    text_ = std::move(text);
    bytesReceived_ = text_.size();
}

}  // namespace engine
