#pragma once

#include <string>
#include <vector>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasPointers.h"
#include "engine/canvas/Image.h"
#include "engine/input/Pointer.h"
#include "engine/platform/Screen.h"
#include "support/WorldTest.h"

namespace Testing {

/// Remembers what the canvas tells it, as "down", "up", "click", "enter", "exit", "begin", "drag" and "end".
class PointerRecorder final : public Engine::Component,
                              public Engine::IPointerDownHandler,
                              public Engine::IPointerUpHandler,
                              public Engine::IPointerClickHandler,
                              public Engine::IPointerEnterHandler,
                              public Engine::IPointerExitHandler,
                              public Engine::IDragHandler {
public:
    void OnPointerDown(const Engine::CanvasPointer&) override { Heard.push_back("down"); }
    void OnPointerUp(const Engine::CanvasPointer&) override { Heard.push_back("up"); }
    void OnPointerClick(const Engine::CanvasPointer&) override { Heard.push_back("click"); }
    void OnPointerEnter(const Engine::CanvasPointer&) override { Heard.push_back("enter"); }
    void OnPointerExit(const Engine::CanvasPointer&) override { Heard.push_back("exit"); }
    void OnBeginDrag(const Engine::CanvasPointer&) override { Heard.push_back("begin"); }
    void OnDrag(const Engine::CanvasPointer&) override { Heard.push_back("drag"); }
    void OnEndDrag(const Engine::CanvasPointer&) override { Heard.push_back("end"); }

    std::vector<std::string> Heard;
};

/// A world with a screen of 540 x 960 pixels, where a canvas unit is a pixel.
class CanvasTest : public WorldTest {
protected:
    CanvasTest() { world.Types().Add<PointerRecorder>(); }

    /// A screen canvas with the given children, written as JSON.
    Engine::Object& SpawnCanvas(const std::string& children, const std::string& canvas = "{}") {
        return Spawn(R"({"components": {"CanvasRect": {}, "Canvas": )" + canvas + R"(}, "children": [)" + children +
                     "]}");
    }

    Engine::Screen& TheScreen() { return world.Services().Resolve<Engine::Screen>(); }

    void Touch(Engine::PointerPhase phase, Engine::Vec2 position) {
        world.Services().Resolve<Engine::Pointers>().Feed({1, phase, position, true});
    }
    void Tap(Engine::Vec2 position) {
        Touch(Engine::PointerPhase::Down, position);
        Touch(Engine::PointerPhase::Up, position);
    }

    /// The name of the topmost graphic at a screen point, or "" over nothing.
    static std::string TopAt(Engine::Vec2 screen) {
        const auto hits = Engine::RaycastCanvases(screen);
        return hits.empty() ? "" : hits.front().Graphic->Self().Name();
    }
};

}  // namespace Testing
