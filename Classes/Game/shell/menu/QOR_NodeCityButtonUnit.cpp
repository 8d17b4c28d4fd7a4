#include "Game/shell/menu/QOR_NodeCityButtonUnit.h"

#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/scene/QOR_SceneMain.h"
#include "Game/shell/home/HomeIds.h"
#include "Game/shell/home/QOR_LayerHomeData.h"
#include "Game/shell/tutorial/QOR_TutorialManager.h"
#include "Game/social/notice/QOR_NoticeData.h"

#include <algorithm>

namespace {

constexpr std::size_t kRowsPerPage = 6;

bool hasNews(FunctionType type)
{
    const QOR_Function* controller = QOR_FunctionManager::getInstance()->getFunctionByType(type);
    return controller && controller->getShowRedPoint();
}

} // namespace

QOR_NodeCityButtonUnit::QOR_NodeCityButtonUnit() : QOR_ResWindow("res/city_button_unit_new.ccbi")
{
    QOR_BIND(m_pNodeContainer, m_pNodeMore, m_pSpriteRedPoint);
    bindMembers("m_pNode{}", m_fixedSlots, 0);
    bindMembers("m_pNode_s_{}", m_moreSlots);
    QOR_TAP(onMoreClicked, onNoticeClicked, onPreviousPageClicked, onNextPageClicked);
}

void QOR_NodeCityButtonUnit::onFinishedInitialize()
{
    using enum FunctionType;
    std::size_t slot = 0;
    for (const FunctionType type : {Partner, StoreHouseEquip, Compose, Toy, Family})
        QOR_FunctionManager::getInstance()->bindFunction2Node(m_fixedSlots[slot++], type);

    addChild(m_pNodeContainer);
    m_pNodeContainer->setVisible(true);
    m_pNodeMore->setVisible(false);
    for (const auto& row : instance<QOR_LayerHomeData>().getMoreButtons()) {
        if (m_moreTypes.size() < m_moreSlots.size())
            m_moreTypes.push_back(row->getFunctionType());
    }
    onResetWnd();
    startTimer(&QOR_NodeCityButtonUnit::updateStatus, Timing::every(1));
}

void QOR_NodeCityButtonUnit::onResetWnd()
{
    for (std::size_t slot = 0; slot < m_moreTypes.size(); ++slot) {
        m_moreSlots[slot]->removeAllChildren();
        QOR_FunctionManager::getInstance()->bindFunction2Node(m_moreSlots[slot], m_moreTypes[slot]);
    }
    updateStatus();
}

void QOR_NodeCityButtonUnit::updateStatus()
{
    m_pSpriteRedPoint->setVisible(std::ranges::any_of(m_moreTypes, hasNews));
}

void QOR_NodeCityButtonUnit::togglePanel()
{
    m_pNodeMore->setVisible(!m_pNodeMore->isVisible());
}

void QOR_NodeCityButtonUnit::onMoreClicked()
{
    instance<QOR_TutorialManager>().reportTap(tutorial::tag::More);
    togglePanel();
}

void QOR_NodeCityButtonUnit::onNoticeClicked()
{
    if (QOR_SceneMain* scene = QOR_SceneMain::getCurrentInstance())
        scene->pushDetailWindow(instance<QOR_NoticeData>().createMainWindow());
    togglePanel();
}

void QOR_NodeCityButtonUnit::onPreviousPageClicked()
{
    if (m_page == 1)
        return showMessage(home::text::FirstPage);
    --m_page;
    onResetWnd();
}

void QOR_NodeCityButtonUnit::onNextPageClicked()
{
    if (m_page * kRowsPerPage >= instance<QOR_LayerHomeData>().getMoreButtons().size())
        return showMessage(home::text::LastPage);
    ++m_page;
    onResetWnd();
}
