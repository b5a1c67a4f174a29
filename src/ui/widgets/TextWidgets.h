#pragma once

#include <string>

#include "common/Basics.h"
#include "engine/canvas/Label.h"

namespace CodeBase {

class IPersistentProgressService;

/// Writes the current level number into its label's own text, which holds a placeholder such as "LEVEL {0}".
class UILevelUpdater final : public Component {
public:
    static void Describe(Fields<UILevelUpdater>& fields) { fields("_onlyOnStart", &UILevelUpdater::_onlyOnStart); }

    void Construct(IPersistentProgressService& persistentProgressService) {
        _persistentProgressService = &persistentProgressService;
    }

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void ShowLevel(int level);

    /// Shows the number only when enabled, not when it changes.
    bool _onlyOnStart = false;
    IPersistentProgressService* _persistentProgressService = nullptr;
    Ref<Engine::Label> _text;
    std::string _initialText;
};

/// Adds one more full stop every `_interval` seconds, up to `_dotsCount`, then starts again with none. Its label's
/// text holds the placeholder for them: "LOADING{0}".
class TextDotsAnimation final : public Component {
public:
    static void Describe(Fields<TextDotsAnimation>& fields) {
        fields("_dotsCount", &TextDotsAnimation::_dotsCount)("_interval", &TextDotsAnimation::_interval);
    }
    void Validate(const Engine::JsonReader& source) const {
        source.Require(_dotsCount >= 0, "_dotsCount", "must not be negative");
        source.Require(_interval > 0, "_interval", "must be above 0");
    }

    void Play();
    void Stop() { _loop.Stop(); }

private:
    void WhenCreated() override;
    void WhenEnabled() override { Play(); }
    void WhenDisabled() override { Stop(); }
    Task<> Loop();
    void ShowDots();

    int _dotsCount = 3;
    float _interval = 0.5f;  ///< Seconds of game time.
    Ref<Engine::Label> _text;
    Task<> _loop;
    std::string _format;
    int _currentDotsCount = 0;
};

}  // namespace CodeBase
