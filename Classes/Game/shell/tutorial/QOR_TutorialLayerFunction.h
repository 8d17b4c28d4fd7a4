#pragma once

#include "Game/core/function/FunctionType.h"
#include "Game/core/window/QOR_ResWindow.h"

/// The popup that announces a feature which has just opened, and leads there.
class QOR_TutorialLayerFunction : public QOR_ResWindow {
public:
    QOR_TutorialLayerFunction(std::string layoutPath, FunctionType type);

    /// From the layout that the function table names for the feature; null when it names none.
    static RefPtr<QOR_TutorialLayerFunction> create(FunctionType type);
    /// The popup that a tutorial which was interrupted just before it still owes the player; mostly null.
    static RefPtr<QOR_TutorialLayerFunction> createOwed();

private:
    void onFinishedInitialize() override;
    void onEnterClicked();

    RefPtr<Label> m_pLabelTitle;
    RefPtr<Menu> m_pNodeMenu;
    FunctionType m_functionType;
};
