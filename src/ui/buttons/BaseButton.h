#pragma once

#include "common/Basics.h"
#include "engine/canvas/PointerHandlers.h"

namespace Engine {
class ScrollView;
}

namespace CodeBase {

/// Turns the canvas's pointer events into three outcomes: down, up (a completed click) and failed up (an abandoned
/// press). It never acts by itself; click handlers and add-ons listen to its events, and act on `OnUp` alone.
/// Inside a scrolling list it hands drags to the list, so that the list still scrolls from a press on a button.
class BaseButton : public Component,
                   public Engine::IPointerDownHandler,
                   public Engine::IPointerUpHandler,
                   public Engine::IPointerExitHandler,
                   public Engine::IDragHandler {
public:
    static void Describe(Fields<BaseButton>& fields);

    bool interactable() const { return _isInteractive; }
    /// Re-announces the interactivity only when the value changes.
    void interactable(bool value) { SetInteractivity(value); }
    void SetInteractivity(bool value);
    /// Whether a drag spoils the current press.
    bool dragCheck() const { return _dragCheck; }
    void dragCheck(bool value) { _dragCheck = value; }
    void SetScrollRect(Engine::ScrollView* scrollView);

    /// Asks `IsInteractiveImpl` and announces the answer, changed or not.
    void UpdateInteractivityImpl();

    void OnPointerDown(const Engine::CanvasPointer& pointer) override;
    void OnPointerUp(const Engine::CanvasPointer& pointer) override;
    void OnPointerExit(const Engine::CanvasPointer& pointer) override;
    void OnBeginDrag(const Engine::CanvasPointer& pointer) override;
    void OnDrag(const Engine::CanvasPointer& pointer) override;
    void OnEndDrag(const Engine::CanvasPointer& pointer) override;

    Event<> OnUp;
    Event<> OnDown;
    Event<> OnFailedUp;
    Event<> OnInteractive;
    Event<> OnNonInteractive;
    Event<bool> OnIntractabilityChanged;

protected:
    void WhenStarted() override;

    virtual void DownImpl() { OnDown(); }
    virtual void UpImpl() { OnUp(); }
    virtual void FailedUpImpl() { OnFailedUp(); }
    virtual bool IsInteractiveImpl() { return _isInteractive; }
    virtual void ToInteractiveImpl();
    virtual void ToNonInteractiveImpl();

    bool _isInteractive = true;

private:
    /// The list that drags go to, while its object is active.
    Engine::ScrollView* ScrollTarget() const;

    bool _autoSetParentScrollRect = false;
    Ref<Engine::ScrollView> _parentScrollRect;
    bool _dragCheck = true;
    bool _isHovered = false;  ///< The pointer of the current press is still over the button.
    bool _isDragged = false;
    /// The current press began while interactive and raised `OnDown`; a release without one raises nothing.
    bool _isPressed = false;
};

}  // namespace CodeBase
