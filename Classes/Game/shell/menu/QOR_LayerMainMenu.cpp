#include "Game/shell/menu/QOR_LayerMainMenu.h"

#include "Game/core/function/QOR_FunctionManager.h"

QOR_LayerMainMenu::QOR_LayerMainMenu() : QOR_ResWindow("res/main_layer_homebutton.ccbi")
{
    bindMembers("m_pNode{}", m_slots);
}

void QOR_LayerMainMenu::onFinishedInitialize()
{
    using enum FunctionType;
    std::size_t slot = 0;
    for (const FunctionType type : {Home, Formation, Absolved, StoreHouse, World, Shop})
        QOR_FunctionManager::getInstance()->bindFunction2Node(m_slots[slot++], type);
}
