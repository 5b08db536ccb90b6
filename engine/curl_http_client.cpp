#include "engine/curl_http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>
#include <utility>

#include "engine/form_encoding.h"
#include "engine/http_client_request.h"

namespace engine {

namespace {

void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// One post on the wire. It owns what libcurl reads and writes while the transfer runs, so the
// caller's handle can go away at any moment without libcurl touching freed memory.
struct Transfer {
    CURL* easy = nullptr;
    std::string body;
    std::string reply;
    std::size_t maxReplyBytes = 0;
    bool replyTooLarge = false;
    char errorText[CURL_ERROR_SIZE] = {};
    std::weak_ptr<BasicHttpRequest> request;
};

std::size_t WriteReply(char* data, std::size_t size, std::size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    if (transfer->reply.size() + bytes > transfer->maxReplyBytes) {
        transfer->replyTooLarge = true;
        return 0;  // anything short of `bytes` makes libcurl stop with a write error
    }
    transfer->reply.append(data, bytes);
    return bytes;
}

std::string ErrorText(const Transfer& transfer, CURLcode code) {
    if (code == CURLE_WRITE_ERROR && transfer.replyTooLarge) {
        return "reply larger than " + std::to_string(transfer.maxReplyBytes) + " bytes";
    }
    std::string detail =
        transfer.errorText[0] != '\0' ? transfer.errorText : curl_easy_strerror(code);
    if (code == CURLE_OPERATION_TIMEDOUT) return "timeout: " + detail;
    return detail;
}

}  // namespace

struct CurlHttpClient::Impl {
    CURLM* multi = nullptr;
    curl_slist* headers = nullptr;  // shared by every transfer, freed after the last one
    std::vector<std::unique_ptr<Transfer>> transfers;

    // Detaches and frees the transfer; finishes its request (if still held) with `error`.
    void Close(Transfer& transfer, std::string error) {
        if (auto request = transfer.request.lock()) {
            request->Finish(std::move(error), std::move(transfer.reply));
        }
        curl_multi_remove_handle(multi, transfer.easy);
        curl_easy_cleanup(transfer.easy);
        std::erase_if(transfers, [&](const auto& t) { return t.get() == &transfer; });
    }

    void Done(Transfer& transfer, CURLcode code) {
        std::string error;
        if (code != CURLE_OK) {
            error = ErrorText(transfer, code);
        } else {
            long status = 0;
            curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
            if (status < 200 || status > 299) error = "HTTP " + std::to_string(status);
        }
        Close(transfer, std::move(error));
    }
};

CurlHttpClient::CurlHttpClient(CurlHttpOptions options)
    : options_(options), impl_(std::make_unique<Impl>()) {
    InitCurlOnce();
    impl_->multi = curl_multi_init();
    impl_->headers = curl_slist_append(nullptr, "Content-Type: application/x-www-form-urlencoded");
    // Without this libcurl asks larger bodies to wait for a "100 Continue" first.
    if (impl_->headers != nullptr) impl_->headers = curl_slist_append(impl_->headers, "Expect:");
}

CurlHttpClient::~CurlHttpClient() {
    while (!impl_->transfers.empty()) {
        impl_->Close(*impl_->transfers.back(), "cancelled: the HTTP client was shut down");
    }
    if (impl_->multi != nullptr) curl_multi_cleanup(impl_->multi);
    curl_slist_free_all(impl_->headers);
}

std::size_t CurlHttpClient::InFlight() const {
    return impl_->transfers.size();
}

std::shared_ptr<HttpRequest> CurlHttpClient::PostForm(const std::string& url,
                                                      const std::vector<FormField>& fields) {
    if (impl_->multi == nullptr || impl_->headers == nullptr) {
        return BasicHttpRequest::Failed("the HTTP client could not start");
    }
    auto transfer = std::make_unique<Transfer>();
    transfer->easy = curl_easy_init();
    if (transfer->easy == nullptr) return BasicHttpRequest::Failed("could not start the post");
    transfer->body = EncodeFormBody(fields);
    transfer->maxReplyBytes = options_.maxReplyBytes;
    auto request = std::make_shared<BasicHttpRequest>();
    transfer->request = request;

    const auto timeout = options_.timeout.count();
    const auto connectTimeout = std::min(options_.connectTimeout, options_.timeout).count();
    CURL* easy = transfer->easy;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    // The address can come from the server's settings: never let it name a file or another scheme.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer->body.c_str());
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                     static_cast<curl_off_t>(transfer->body.size()));
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, impl_->headers);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "Brindlecove");
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(std::max<long long>(timeout, 1)));
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS,
                     static_cast<long>(std::max<long long>(connectTimeout, 1)));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, WriteReply);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());

    const CURLMcode added = curl_multi_add_handle(impl_->multi, easy);
    if (added != CURLM_OK) {
        curl_easy_cleanup(easy);
        return BasicHttpRequest::Failed(std::string("could not start the post: ") +
                                        curl_multi_strerror(added));
    }
    impl_->transfers.push_back(std::move(transfer));
    return request;
}

void CurlHttpClient::Poll() {
    if (impl_->multi == nullptr) return;

    // Nobody will read an abandoned post: stop it rather than let it run to its timeout.
    for (std::size_t i = impl_->transfers.size(); i-- > 0;) {
        if (impl_->transfers[i]->request.expired()) impl_->Close(*impl_->transfers[i], {});
    }
    if (impl_->transfers.empty()) return;

    int running = 0;
    curl_multi_perform(impl_->multi, &running);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(impl_->multi, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        if (transfer != nullptr) impl_->Done(*transfer, message->data.result);
    }
}

}  // namespace engine
