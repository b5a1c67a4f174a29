#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/input/Controls.h"

namespace Engine {

/// What a processor of the game's own may know besides the value.
struct ProcessorContext {
    float DeltaTime = 0;  ///< Seconds of game time in this frame.
    long Frame = 0;
};

/// A processor that a game adds to the built-in ones. Each binding that names it gets its own, so it may keep
/// state. It runs when its controls change, and at the end of a frame in which they did not while they are actuated,
/// so that it sees each frame.
class CustomProcessor {
public:
    virtual ~CustomProcessor() = default;
    virtual Vec2 Process(Vec2 value, const ProcessorContext& context) = 0;
};

/// One control bound to a part of a composite, while it is not at rest.
struct CompositeControl {
    std::string Control;  ///< Such as "touch1/position".
    Vec2 Value{0};
    Vec2 Start{0};                     ///< The value it had when it left rest.
    bool HasChangedThisFrame = false;  ///< Left rest or took another value since the end of the last frame.
};

/// A part of a composite with the controls bound to it, in binding order.
struct CompositePart {
    std::string Name;  ///< Lower-case, as "firsttouch".
    std::vector<CompositeControl> Controls;
};

/// A composite that a game adds to "2DVector" and "1DAxis". It is combined whenever a part changes and again at the
/// end of every frame.
class CustomComposite {
public:
    virtual ~CustomComposite() = default;
    /// Every part that the binding names, also those with no control actuated.
    virtual Vec2 Combine(const std::vector<CompositePart>& parts) = 0;
};

/// The processors and composites that a game adds, by the names that bindings give them. Register them before the
/// action maps that name them are loaded.
class InputExtensions {
public:
    /// The factories get the binding's entry with its parameters; a second registration of a name replaces it.
    using ProcessorFactory = std::function<std::unique_ptr<CustomProcessor>(const Modifier& entry)>;
    using CompositeFactory = std::function<std::unique_ptr<CustomComposite>(const Modifier& entry)>;

    void AddProcessor(std::string name, ProcessorFactory factory) { _processors[std::move(name)] = std::move(factory); }
    void AddComposite(std::string name, CompositeFactory factory) { _composites[std::move(name)] = std::move(factory); }
    bool HasProcessor(std::string_view name) const { return _processors.contains(name); }
    bool HasComposite(std::string_view name) const { return _composites.contains(name); }

    /// Null for a name that is not registered.
    std::unique_ptr<CustomProcessor> MakeProcessor(const Modifier& entry) const;
    std::unique_ptr<CustomComposite> MakeComposite(const Modifier& entry) const;

private:
    std::map<std::string, ProcessorFactory, std::less<>> _processors;
    std::map<std::string, CompositeFactory, std::less<>> _composites;
};

}  // namespace Engine
