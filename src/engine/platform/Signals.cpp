/*
 * Records a termination signal in a flag for the loop to poll.
 */
#include "engine/platform/Signals.h"

#include <csignal>

namespace Engine::Signals {

namespace {

// A handler may interrupt any code, so it only writes this signal-safe type.
volatile std::sig_atomic_t isQuitAsked = 0;

extern "C" void AskQuit(int) { isQuitAsked = 1; }

}  // namespace

void CatchQuit() {
    isQuitAsked = 0;
    struct sigaction action = {};
    action.sa_handler = AskQuit;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

bool IsQuitAsked() { return isQuitAsked != 0; }

}  // namespace Engine::Signals
