#pragma once

#include "Game/core/window/QOR_FunctionWindow.h"

class QOR_FunctionItem;

/// What all entrances share: their feature's row of the function table, and the gate that a tap passes.
/// An entrance is centred on the point that holds it.
class EntranceWindow : public QOR_FunctionWindow {
public:
    using QOR_FunctionWindow::QOR_FunctionWindow;

    /// That of its controller; `None` without one.
    FunctionType getFunctionType() const;
    /// An entrance is a part of a screen, and the role header is that screen's business.
    void onTurn() override {}

protected:
    /// Null when the table has no row.
    const QOR_FunctionItem* getFunctionItem() const;
    /// Calls `enter` when the role has the feature's level. A refusal, its own or that of `enter`, is a toast.
    void passGate(const std::function<void(QOR_ResultDetail&)>& enter) const;
    /// The upper right corner of the icon's picture, seen from its centre; nothing without a picture.
    static std::optional<Vec2> cornerOf(const MenuItem* icon);
};
