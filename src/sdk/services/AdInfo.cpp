/*
 * Gives each ad error code a fixed name as a string literal, which callers must not free.
 */
#include "sdk/services/AdInfo.h"

namespace Halvoro {

const char* ToString(eAdErrorCode code) {
    switch (code) {
        case eAdErrorCode::Unspecified: return "Unspecified";
        case eAdErrorCode::NoFill: return "NoFill";
        case eAdErrorCode::NetworkError: return "NetworkError";
        case eAdErrorCode::NetworkTimeout: return "NetworkTimeout";
        case eAdErrorCode::DisplayFailed: return "DisplayFailed";
        case eAdErrorCode::NotReady: return "NotReady";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "Unspecified";
}

}  // namespace Halvoro
