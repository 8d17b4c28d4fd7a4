/*
 * Sets up a scrolling list that makes each banner from its type's index alone; the banner itself
 * finds out whether the type is open.
 */
#include "Game/battle/daily/QOR_BattleDailyMain.h"

#include "Game/battle/daily/QOR_BattleDailyTypeNode.h"
#include "Game/core/helper/Fitting.h"

QOR_BattleDailyMain::QOR_BattleDailyMain() : FeatureWindow("res/battle_daily_layer_main.ccbi", Modal::FullScreen)
{
    QOR_BIND(m_pNodeList);
}

void QOR_BattleDailyMain::onFinishedInitialize()
{
    NSGameHelper::adjustScrollNode(m_pNodeList);
    // The source gets its unit size and its factory before the table view is built on it.
    m_source.setUnitSize(QOR_BattleDailyTypeNode::getNodeSize());
    m_source.setCreateUnit([](int type, int) { return QOR_BattleDailyTypeNode::createTypeNode(type); });
    addTableView(*m_pNodeList, m_source, TableView::FillOrder::TopDown);
}

void QOR_BattleDailyMain::onEnter()
{
    FeatureWindow::onEnter();
    // The layout is a whole page, wherever its holder begins.
    setPosition(parent()->toLocal({}));
}
