#pragma once

#include "Game/core/window/QOR_FunctionWindow.h"

/// The base of a feature's windows and popups. It is made only by its controller's window factory,
/// `makeWindow<W>()`, so it knows its controller from its constructor on; `make<W>()` does not compile. Its header
/// need only declare the controller.
///
///     class MailWindow : public FeatureWindow<QOR_FunctionMail> { ... };
///     RefPtr<Node> QOR_FunctionMail::createMainWindow(const std::any&) { return makeWindow<MailWindow>(); }
///
/// A window outside any feature derives from `QOR_MsgWindow`.
template <class Controller>
class FeatureWindow : public QOR_FunctionWindow {
public:
    using FactoryOnly = void;
    using QOR_FunctionWindow::QOR_FunctionWindow;

    /// The controller outlives every window on stage: it goes only with the registry, at a logout.
    Controller& controller() const { return static_cast<Controller&>(requireController()); }
};
