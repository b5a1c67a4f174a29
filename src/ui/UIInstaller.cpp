/*
 * Builds the UI's sub-container and leaves the application one binding that leads into it.
 */
#include "ui/UIInstaller.h"

#include "engine/inject/Container.h"
#include "ui/UI.h"
#include "ui/UIFactory.h"
#include "ui/windows/UIWindowsOpener.h"
#include "ui/windows/UIWindowsRegistry.h"

namespace CodeBase {

void BindUIServices(Engine::Container& application) {
    Engine::Container& ui = application.CreateSubContainer();
    ui.Bind<UI, IUIMediator>();
    ui.Bind<UIFactory, IUIFactory>();
    ui.Bind<UIWindowsOpener, IUIWindowsOpener>();
    ui.Bind<UIWindowsRegistry, IUIWindowsRegistry>();
    // The lambda refers to the sub-container, which has to live as long as the application may ask
    // for the mediator.
    application.BindProvider<IUIMediator>([&ui]() -> IUIMediator& { return ui.Resolve<IUIMediator>(); });
}

}  // namespace CodeBase
