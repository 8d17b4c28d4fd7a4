#include "Game/shell/world/QOR_WorldNodeEntrance.h"

#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/shell/world/QOR_WorldNodeFunction.h"
#include "Game/shell/world/WorldIds.h"

#include <algorithm>

namespace {

constexpr float kCheckSeconds = 0.6f;

bool anyWorldFunction(bool (*matches)(QOR_Function&))
{
    return std::ranges::any_of(world::kFunctions, [matches](FunctionType type) {
        QOR_Function* controller = QOR_FunctionManager::getInstance()->getFunctionByType(type);
        return controller && matches(*controller);
    });
}

bool hasActivatedNode(QOR_Function& controller)
{
    const RefPtr<Node> entrance = controller.createEntrance();
    const auto* node = engine::as<QOR_WorldNodeFunction>(entrance);
    return node && node->isActivated();
}

bool hasSomethingToDo(QOR_Function& controller)
{
    return controller.checkList() && controller.getIsOpened();
}

} // namespace

void QOR_WorldNodeEntrance::onFinishedInitialize()
{
    QOR_FunctionEntrance::onFinishedInitialize();
    setPressedPicture(MenuItem::State::Disabled);
    setMenuStyle(0);
    adjustFlag();
    m_pNodeFlag1->setVisible(anyWorldFunction(hasActivatedNode));
    startTimer(&QOR_WorldNodeEntrance::updateBadge, Timing::every(kCheckSeconds));
}

void QOR_WorldNodeEntrance::updateBadge()
{
    m_pNodeFlag1->setVisible(anyWorldFunction(hasSomethingToDo));
}
