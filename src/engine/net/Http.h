#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/routines/Task.h"
#include "engine/scene/System.h"

namespace Engine {

struct HttpResponse {
    /// Success is a status in the 200s and no error.
    bool IsOk() const { return Error.empty() && Status >= 200 && Status < 300; }

    int Status = 0;  ///< 0 when no answer came.
    std::string Body;
    /// By lower-case name; repeated headers are joined with ", ".
    std::map<std::string, std::string> Headers;
    /// Why the request failed, also for an answer outside the 200s; empty on success.
    std::string Error;
};

/// Web requests, polled once a frame in the input phase: `HttpResponse answer = co_await http.Get(url, 5);`.
/// Only http and https are spoken, redirects included.
class Http final : public System {
public:
    /// Needs a current `World`.
    Http();
    ~Http() override;

    /// A request that ends with an answer, an error or its time limit, never by throwing. An answer that arrives
    /// after its routine's owner is gone is dropped. `timeoutSeconds` counts real time and must be positive.
    Task<HttpResponse> Get(std::string url, float timeoutSeconds);
    /// The same request, answered before it returns: the frame stands still for up to `timeoutSeconds`.
    HttpResponse GetNow(const std::string& url, float timeoutSeconds);
    bool HasOpenRequests() const { return !_requests.empty(); }

private:
    struct Request;

    void Poll();

    void* _multi = nullptr;  ///< The transfers in flight.
    std::vector<std::unique_ptr<Request>> _requests;
};

}  // namespace Engine
