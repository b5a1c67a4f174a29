#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace Engine {
class Object;
}

namespace CodeBase {

/// Gathers the messages of one piece of work and writes them all, coloured by severity, when it ends: the latest
/// error in red, then the warnings in orange and the information in grey, in order.
class Logger {
public:
    struct MessageWithPayload {
        MessageWithPayload(std::string message, Engine::Ref<Engine::Object> context)
            : Message(std::move(message)), Context(context) {}

        std::string Message;
        Engine::Ref<Engine::Object> Context;  ///< Named after the message while it lives.
    };

    Logger() = default;
    Logger(const Logger&) = delete;
    Logger& operator=(const Logger&) = delete;
    ~Logger() { Dispose(); }

    /// Only the latest error is kept.
    void SetError(std::string message, Engine::Object* context = nullptr);
    void SetWarning(std::string message, Engine::Object* context = nullptr);
    void SetInfo(std::string message, Engine::Object* context = nullptr);

    void LogAllMessages() const;
    /// Writes everything, then forgets it, so a second call writes nothing.
    void Dispose();

private:
    std::optional<MessageWithPayload> _latestErrorMessage;
    std::vector<MessageWithPayload> _warningMessage;
    std::vector<MessageWithPayload> _infoMessages;
};

}  // namespace CodeBase
