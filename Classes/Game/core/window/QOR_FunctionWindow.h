#pragma once

#include "Game/core/function/QOR_Function.h"
#include "Game/core/window/QOR_FunctionAblity.h"

/// A feature's window or entrance: it receives server messages and knows the controller that made it.
class QOR_FunctionWindow : public QOR_FunctionAblity, public QOR_MsgDeliver {
public:
    using QOR_FunctionAblity::QOR_FunctionAblity;

    void setFunctionInterface(QOR_Function* controller) { m_controller = controller; }
    /// Set before the layout is read, by `QOR_Function::makeWindow`. It turns null when the registry goes, which
    /// only a window that has left the stage can see.
    QOR_Function* getTargetFunction() const { return m_controller.get(); }

protected:
    /// Ends the program when the controller has gone, which only a window that has left the stage could see.
    QOR_Function& requireController() const;

private:
    engine::Weak<QOR_Function> m_controller;
};
