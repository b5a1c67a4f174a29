/*
 * Runs a web server on its own thread and a mute listening socket beside it, both on free loopback
 * ports, so that test programs can run side by side. The routes are in place before the thread
 * starts, and the constructor returns once the server is running, so an address can be used at
 * once.
 */
#include "support/LoopbackServer.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

#include <fmt/format.h>

namespace Testing {

LoopbackServer::LoopbackServer(const std::function<void(httplib::Server&)>& routes) {
    _server.set_tcp_nodelay(true);
    routes(_server);
    _port = _server.bind_to_any_port("127.0.0.1");
    _thread = std::thread([this] { _server.listen_after_bind(); });
    while (!_server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));

    // Accepts connections into its backlog and never answers.
    _silent = socket(AF_INET, SOCK_STREAM, 0);
    // The port stays zero, which lets the system pick a free one; getsockname then reads back
    // which it was.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    const bool isListening = bind(_silent, reinterpret_cast<sockaddr*>(&address), size) == 0 &&
                             listen(_silent, 4) == 0 &&
                             getsockname(_silent, reinterpret_cast<sockaddr*>(&address), &size) == 0;
    if (!isListening) throw std::runtime_error("Cannot open the silent server");
    _silentPort = ntohs(address.sin_port);
}

LoopbackServer::~LoopbackServer() {
    close(_silent);
    // Stopping makes the listening call on the thread return; without it the join would wait
    // forever.
    _server.stop();
    _thread.join();
}

std::string LoopbackServer::Url(std::string_view path) const {
    return fmt::format("http://127.0.0.1:{}{}", _port, path);
}

std::string LoopbackServer::SilentUrl() const { return fmt::format("http://127.0.0.1:{}/", _silentPort); }

}  // namespace Testing
