#include "Game/shell/world/QOR_WorldNodeFunction.h"

#include "Game/core/helper/Sprites.h"
#include "Game/shell/functions/QOR_FunctionConfigure.h"
#include "Game/shell/functions/QOR_FunctionItem.h"

QOR_WorldNodeFunction::QOR_WorldNodeFunction() : QOR_FunctionWindow("res/world_node_unit_02.ccbi")
{
    QOR_BIND(m_pMenuRoot, m_pMenuImage, m_pLabelTitle, m_pNodeSelected, m_pNodeActivated);
    bindSize();
    QOR_TAP(onFunctionSelectedClicked);
}

QOR_WorldNodeFunction::~QOR_WorldNodeFunction() = default;

void QOR_WorldNodeFunction::onFinishedInitialize()
{
    m_pMenuRoot->setSwallowsTouches(false);
    m_pMenuImage->setActivateStyle(0);
    activated(false);
    setSelect(false);
    const QOR_Function* controller = getTargetFunction();
    if (!controller)
        return;
    if (auto* item = instance<QOR_FunctionConfigure>().queryFunctionItemByType(controller->getFunctionType()))
        setFunctionItem(item);
}

void QOR_WorldNodeFunction::setFunctionItem(RefPtr<QOR_FunctionItem> item)
{
    m_item = std::move(item);
    onResetWnd();
}

void QOR_WorldNodeFunction::onResetWnd()
{
    if (!m_item)
        return;
    m_pLabelTitle->setText(m_item->getFunctionName());
    m_open = m_item->isLevelReached();
    NSGameHelper::setMenuItemImage4AllState(m_pMenuImage, m_open ? m_item->getEnableFile() : m_item->getDisableFile());
}

FunctionType QOR_WorldNodeFunction::getFunctionType() const
{
    return m_item ? m_item->getFunctionType() : FunctionType::None;
}

void QOR_WorldNodeFunction::onFunctionSelectedClicked()
{
    if (m_onSelect && m_item)
        m_onSelect(*m_item, *this);
}
