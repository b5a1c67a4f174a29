/*
 * Makes web requests through libcurl, either blocking the caller or as a task that a routine
 * awaits. Both ways check the address and time limit, let a Request set up the transfer and end in
 * Conclude, which turns curl's result into a status and an error text. The blocking way runs its
 * transfer by itself; the awaited one joins the shared `_multi` handle and stays in `_requests`
 * until Poll finds it finished, so awaited requests progress only while Poll keeps being called.
 */
#include "engine/net/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <mutex>

#include "engine/base/Error.h"
#include "engine/base/Text.h"
#include "engine/scene/World.h"

namespace Engine {

// Once prepared, curl holds raw pointers to ErrorText and Response, so a Request must stay at one
// address. Hence it cannot be copied, and `_requests` holds it through a unique_ptr, which the
// vector can shift without moving the Request.
struct Http::Request {
    Request() = default;
    Request(const Request&) = delete;
    Request& operator=(const Request&) = delete;
    ~Request() {
        // This runs before the members are destroyed, so the buffers curl points to still exist
        // during the cleanup.
        if (Easy) curl_easy_cleanup(Easy);
    }

    /// Sets up the transfer; the text of the first option that fails, or nothing.
    std::string Prepare(const std::string& url, long timeoutMilliseconds);

    CURL* Easy = nullptr;
    Completion<HttpResponse> Done;
    HttpResponse Response;
    char ErrorText[CURL_ERROR_SIZE] = {};
};

namespace {

constexpr long MaximumRedirects = 5;

// Curl may deliver one body in many pieces, so each is appended. Returning a number other than the
// bytes handed over would make curl abort the transfer.
std::size_t TakeBody(char* data, std::size_t size, std::size_t count, void* response) {
    static_cast<HttpResponse*>(response)->Body.append(data, size * count);
    return size * count;
}

std::size_t TakeHeader(char* data, std::size_t size, std::size_t count, void* response) {
    auto& headers = static_cast<HttpResponse*>(response)->Headers;
    const std::string_view line(data, size * count);
    // Each response of a redirect starts with its status line; only the last one's headers are kept.
    if (line.starts_with("HTTP/")) headers.clear();
    // The first colon ends the name, so a value like "10:20:30" keeps its own colons.
    const std::size_t colon = line.find(':');
    // The blank line that ends the headers has no colon; it is passed over but still counted as
    // taken.
    if (colon == std::string_view::npos) return size * count;
    const std::string name = ToLower(Trim(line.substr(0, colon)));
    const std::string_view value = Trim(line.substr(colon + 1));
    const auto [header, isNew] = headers.try_emplace(name, value);
    // "Vary: a" followed by "vary: b" ends as one entry, "vary" with "a, b".
    if (!isNew) (header->second += ", ") += value;
    return size * count;
}

bool IsWebAddress(std::string_view url) {
    // Without a colon the whole text counts as the scheme. A bare "http" passes the comparison
    // below but fails for lack of "://".
    const std::string scheme = ToLower(url.substr(0, url.find(':')));
    return (scheme == "http" || scheme == "https") && url.substr(scheme.size()).starts_with("://");
}

void StartCurl() {
    static std::once_flag once;
    // If the start throws, the flag stays unset and the next Http tries again.
    std::call_once(once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) throw Error("Cannot start the network library");
    });
}

}  // namespace

Http::Http() {
    StartCurl();
    _multi = curl_multi_init();
    if (!_multi) throw Error("Cannot start the network library");
    // Registered last, so that a failed start leaves no Poll behind.
    World::Current().At(Phase::Input).Add(this, &Http::Poll);
}

Http::~Http() {
    // Handles leave `_multi` before they are cleaned up, and `_multi` itself goes last, as libcurl
    // requires.
    for (const std::unique_ptr<Request>& request : _requests) curl_multi_remove_handle(_multi, request->Easy);
    _requests.clear();
    curl_multi_cleanup(_multi);
}

namespace {

/// Why a request cannot be made, or nothing.
std::string Refusal(std::string_view url, float timeoutSeconds) {
    if (!IsWebAddress(url)) return "Only http and https addresses can be requested";
    // The negated test also refuses NaN, which would pass `timeoutSeconds <= 0`.
    if (!(timeoutSeconds > 0)) return fmt::format("A request needs a time limit, not {} s", timeoutSeconds);
    return "";
}

/// A limit of a day is no limit, and keeps the conversion in range.
long Milliseconds(float timeoutSeconds) { return std::lround(std::clamp(timeoutSeconds * 1000.0, 1.0, 86'400'000.0)); }

void Conclude(CURL* easy, CURLcode result, const char* errorText, HttpResponse& response) {
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    response.Status = static_cast<int>(status);
    // A transfer can fail after its status arrived, as when time runs out halfway through a 200
    // answer. Error is then set, and IsOk is false despite the status.
    if (result != CURLE_OK) {
        response.Error = errorText[0] ? errorText : curl_easy_strerror(result);
    } else if (!response.IsOk()) {
        response.Error = fmt::format("The server answered {}", status);
    }
}

}  // namespace

HttpResponse Http::GetNow(const std::string& url, float timeoutSeconds) {
    if (std::string refusal = Refusal(url, timeoutSeconds); !refusal.empty()) return {.Error = std::move(refusal)};
    Request request;
    request.Easy = curl_easy_init();
    if (!request.Easy) return {.Error = "Cannot start a request"};
    if (std::string error = request.Prepare(url, Milliseconds(timeoutSeconds)); !error.empty()) {
        return {.Error = std::move(error)};
    }
    Conclude(request.Easy, curl_easy_perform(request.Easy), request.ErrorText, request.Response);
    return std::move(request.Response);
}

Task<HttpResponse> Http::Get(std::string url, float timeoutSeconds) {
    auto request = std::make_unique<Request>();
    // The task comes from this copy while Poll completes the one inside the Request, so the two
    // must share their state.
    const Completion<HttpResponse> done = request->Done;
    const auto fail = [&](std::string error) {
        done.Complete(HttpResponse{.Error = std::move(error)});
        return done.AsTask();
    };
    if (std::string refusal = Refusal(url, timeoutSeconds); !refusal.empty()) return fail(std::move(refusal));

    // A limit of 0.0002 s becomes 1 ms, not 0, which curl would read as no limit at all.
    const long milliseconds = Milliseconds(timeoutSeconds);
    request->Easy = curl_easy_init();
    if (!request->Easy) return fail("Cannot start a request");
    std::string error = request->Prepare(url, milliseconds);
    // Adding the handle sends nothing yet; the transfer is driven by Poll.
    if (error.empty() && curl_multi_add_handle(_multi, request->Easy) != CURLM_OK) error = "Cannot start a request";
    if (!error.empty()) return fail(std::move(error));
    _requests.push_back(std::move(request));
    return done.AsTask();
}

void Http::Poll() {
    if (_requests.empty()) return;
    int running = 0;
    curl_multi_perform(_multi, &running);

    std::vector<std::unique_ptr<Request>> finished;
    int left = 0;
    while (const CURLMsg* message = curl_multi_info_read(_multi, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        // Both values are taken out first, because the message is no longer valid once its handle
        // is removed from `_multi`.
        CURL* const easy = message->easy_handle;
        const CURLcode result = message->data.result;
        const auto found = std::ranges::find(_requests, easy, &Request::Easy);
        if (found == _requests.end()) continue;

        Conclude(easy, result, (*found)->ErrorText, (*found)->Response);
        curl_multi_remove_handle(_multi, easy);
        finished.push_back(std::move(*found));
        // Erased at once, since the search above looks through each pointer and must not meet the
        // one just emptied.
        _requests.erase(found);
    }
    // Completing resumes the routines that wait, which may start new requests.
    for (const std::unique_ptr<Request>& request : finished) {
        Guarded(this, [&] { request->Done.Complete(std::move(request->Response)); });
    }
}

std::string Http::Request::Prepare(const std::string& url, long timeoutMilliseconds) {
    CURL* const easy = Easy;
    // `curl_easy_setopt` is variadic and does no conversion, so numbers must already be `long`, as
    // `1L` is. Taking the value by copy also turns the ErrorText array into a pointer.
    const auto set = [&](CURLoption option, auto value) { return curl_easy_setopt(easy, option, value) == CURLE_OK; };
    if (!set(CURLOPT_ERRORBUFFER, ErrorText)) return "Cannot start a request";
    // Redirects too are kept to the web: no file, no other protocol.
    if (!set(CURLOPT_PROTOCOLS_STR, "http,https") || !set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https")) {
        return "Cannot limit a request to http and https";
    }
    // Curl copies the address, so the caller's string may go away while the transfer runs.
    if (!set(CURLOPT_URL, url.c_str())) return fmt::format("Cannot request {}", url);
    const bool isSet = set(CURLOPT_NOSIGNAL, 1L) && set(CURLOPT_TIMEOUT_MS, timeoutMilliseconds) &&
                       set(CURLOPT_FOLLOWLOCATION, 1L) && set(CURLOPT_MAXREDIRS, MaximumRedirects) &&
                       set(CURLOPT_ACCEPT_ENCODING, "") && set(CURLOPT_USERAGENT, "Longshanks") &&
                       set(CURLOPT_WRITEFUNCTION, &TakeBody) && set(CURLOPT_WRITEDATA, &Response) &&
                       set(CURLOPT_HEADERFUNCTION, &TakeHeader) && set(CURLOPT_HEADERDATA, &Response);
    return isSet ? "" : "Cannot start a request";
}

}  // namespace Engine
