#pragma once

#include <functional>

#include "core/IDestroyable.h"
#include "core/UIWindows.h"
#include "engine/assets/Fields.h"
#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class CanvasRect;
}

namespace CodeBase {

class UIWindowAnimations;

/// A window's identity and open state; every window template carries one, beside its `UIWindowAnimations`.
/// Windows are not subclassed: further components on the same object or below it add their behaviour.
class UIWindow final : public Engine::Component, public IDestroyable {
public:
    using CloseCallback = std::function<void(UIWindow&)>;

    static void Describe(Engine::Fields<UIWindow>& fields);

    eUIWindows ID() const { return _id; }
    /// The opener sets the key directly.
    void SetID(eUIWindows id) { _id = id; }
    bool IsOpen() const { return _isOpen; }
    Engine::CanvasRect* ContentParent() const { return _contentParent.Get(); }

    /// Nothing when already open.
    void Open(bool now);
    /// Nothing when not open; then `callback` is never called. With `destroy` the object goes at the end of the
    /// close, after `callback`.
    void Close(bool now, bool destroy = true, CloseCallback callback = {});
    void Destroy() override;

    Engine::Event<> OnOpen;
    Engine::Event<> OnClose;

private:
    void WhenCreated() override;
    void WhenDestroyed() override;

    Engine::Ref<Engine::CanvasRect> _contentParent;
    Engine::Ref<UIWindowAnimations> _animations;
    eUIWindows _id = eUIWindows::None;
    bool _isOpen = false;
};

}  // namespace CodeBase
