/*
 * Provides a component that writes down the hooks it receives, and a helper that adds it to an
 * object ready for use.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"

namespace Testing {

/// Notes every hook as "label Hook" in a journal that the test owns.
class Recorder : public Engine::Component {
public:
    // Must be set before the first hook, because Note does not check it.
    std::vector<std::string>* Journal = nullptr;
    std::string Label;

private:
    void Note(const char* hook) const { Journal->push_back(Label + " " + hook); }

    void WhenCreated() override { Note("Created"); }
    void WhenEnabled() override { Note("Enabled"); }
    void WhenStarted() override { Note("Started"); }
    void EveryPhysicsStep() override { Note("PhysicsStep"); }
    void EveryFrame() override { Note("Frame"); }
    void AfterFrame() override { Note("AfterFrame"); }
    void WhenDisabled() override { Note("Disabled"); }
    void WhenDestroyed() override { Note("Destroyed"); }
};

// Fills in the recorder in Add's setup callback, which runs before WhenCreated; on an active
// object that hook comes before Add returns. With isEnabled false the recorder is created but not
// enabled.
inline Recorder& Record(Engine::Object& object, std::vector<std::string>& journal, std::string label,
                        bool isEnabled = true) {
    return object.Add<Recorder>([&](Recorder& recorder) {
        recorder.Journal = &journal;
        recorder.Label = std::move(label);
        recorder.SetEnabled(isEnabled);
    });
}

}  // namespace Testing
