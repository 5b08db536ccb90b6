// Form posts over HTTP, polled from the main thread.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct FormField {
    std::string name;
    std::string value;  // raw text; the client form-encodes it exactly once
};

// One post in flight. Read it after Done() turns true; it never stays unfinished for ever.
class HttpRequest {
  public:
    virtual ~HttpRequest() = default;
    virtual bool Done() const = 0;
    // Empty on success; otherwise a transport error, a timeout or an HTTP status, as text.
    virtual const std::string& Error() const = 0;
    // The reply body; a server that answered with an error status may have sent one too.
    virtual const std::string& Text() const = 0;
    virtual std::size_t BytesReceived() const = 0;
};

class HttpClient {
  public:
    virtual ~HttpClient() = default;
    // Starts a POST of `fields` (application/x-www-form-urlencoded, in the given order).
    virtual std::shared_ptr<HttpRequest> PostForm(const std::string& url,
                                                  const std::vector<FormField>& fields) = 0;
    // Advances every post in flight; called once a frame by the main loop.
    virtual void Poll() = 0;
};

}  // namespace engine
