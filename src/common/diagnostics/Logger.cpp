/*
 * Stores messages by severity and writes them in one go when disposed. The setters do no output,
 * so nothing appears until LogAllMessages or Dispose runs; the destructor calls the latter.
 */
#include "common/diagnostics/Logger.h"

#include "engine/base/Log.h"
#include "engine/scene/Object.h"

namespace CodeBase {
namespace {

void Write(const Logger::MessageWithPayload& message, std::string_view color) {
    // Tested at writing time, not when the message was stored; without a context the path is left
    // out.
    if (message.Context) {
        Engine::Log::Info("<color={}>{}</color> ({})", color, message.Message, message.Context->Path());
    } else {
        Engine::Log::Info("<color={}>{}</color>", color, message.Message);
    }
}

}  // namespace

void Logger::SetError(std::string message, Engine::Object* context) {
    // Replaces an earlier error, while warnings and information pile up.
    _latestErrorMessage.emplace(std::move(message), context);
}

void Logger::SetWarning(std::string message, Engine::Object* context) {
    _warningMessage.emplace_back(std::move(message), context);
}

void Logger::SetInfo(std::string message, Engine::Object* context) {
    _infoMessages.emplace_back(std::move(message), context);
}

void Logger::LogAllMessages() const {
    if (_latestErrorMessage) Write(*_latestErrorMessage, "red");
    for (const MessageWithPayload& message : _warningMessage) Write(message, "orange");
    for (const MessageWithPayload& message : _infoMessages) Write(message, "gray");
}

void Logger::Dispose() {
    // Must come before the clearing below, or there would be nothing left to write.
    LogAllMessages();
    _latestErrorMessage.reset();
    _warningMessage.clear();
    _infoMessages.clear();
}

}  // namespace CodeBase
