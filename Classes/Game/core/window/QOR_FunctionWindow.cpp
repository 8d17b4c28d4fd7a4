/*
 * Hands out the controller as a reference, so a missing one ends in a logged abort rather than a
 * null dereference.
 */
#include "Game/core/window/QOR_FunctionWindow.h"

#include "Engine/base/Log.h"

#include <cstdlib>

QOR_Function& QOR_FunctionWindow::requireController() const
{
    QOR_Function* controller = getTargetFunction();
    if (!controller) {
        engine::log::error("A feature window asked for its controller after the controller had gone");
        std::abort();
    }
    return *controller;
}
