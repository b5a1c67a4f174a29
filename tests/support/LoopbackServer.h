#pragma once

#include <httplib.h>

#include <functional>
#include <string>
#include <string_view>
#include <thread>

namespace Testing {

/// A web server on the loopback interface, and a socket that accepts connections and never answers. Make it before
/// the world, so that it outlives it and curl is cleaned up before the server stops.
class LoopbackServer {
public:
    /// `routes` adds the paths that the server answers.
    explicit LoopbackServer(const std::function<void(httplib::Server&)>& routes);
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;
    ~LoopbackServer();

    std::string Url(std::string_view path) const;
    std::string SilentUrl() const;

private:
    httplib::Server _server;
    std::thread _thread;
    int _port = 0;
    int _silent = -1;
    int _silentPort = 0;
};

}  // namespace Testing
