#pragma once

#include <string>
#include <string_view>

#include "engine/base/Event.h"
#include "engine/scene/System.h"

namespace Engine {

/// What the game learns of the device it runs on, and the events that come from outside it.
class Device final : public System {
public:
    /// An empty region is taken from the device's locale.
    explicit Device(std::string region = {});

    /// Two capital letters, such as "US", or empty when the device names none.
    const std::string& Region() const { return _region; }

    /// Raised with true when the game comes to the front and false when it goes behind.
    Event<bool> OnFocusChanged;
    /// Raised once, when the player or the system asks the game to end. The frame that follows is the last.
    Event<> OnQuit;

    bool HasFocus() const { return _hasFocus; }
    bool IsQuitting() const { return _isQuitting; }

    /// Frames a second that the game aims at in real time; zero or less is as many as it can. Scripted play keeps
    /// its fixed step whatever this says, so that one script gives one result.
    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }

    // For the application's use.
    void SetFocus(bool hasFocus);
    void RequestQuit();

    /// The country of a locale name such as "de_AT.UTF-8" or "pt-BR", or empty.
    static std::string RegionOfLocale(std::string_view locale);
    /// The region of the locale in force, from LC_ALL, LC_MESSAGES or LANG, or empty.
    static std::string DeviceRegion();
    /// The decimal separator of the environment's number locale, '.' when it names none that is installed.
    static char DeviceDecimalSeparator();

private:
    std::string _region;
    bool _hasFocus = true;
    bool _isQuitting = false;
    int _targetFrameRate = 60;
};

}  // namespace Engine
