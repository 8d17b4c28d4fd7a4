#include "Game/shell/world/QOR_WorldLayerMain.h"

#include "Game/arena/tournament/QOR_PerfectRaceInterface.h"
#include "Game/core/Theme.h"
#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/helper/Fitting.h"
#include "Game/core/helper/Sprites.h"
#include "Game/shell/functions/QOR_FunctionConfigure.h"
#include "Game/shell/functions/QOR_FunctionItem.h"
#include "Game/shell/tutorial/QOR_TutorialManager.h"
#include "Game/shell/tutorial/TutorialHold.h"
#include "Game/shell/world/QOR_WorldNodeFunction.h"
#include "Game/shell/world/WorldIds.h"

#include <algorithm>

namespace {

constexpr float kScrollSeconds = 0.1f;

} // namespace

QOR_WorldLayerMain::QOR_WorldLayerMain() : FeatureWindow("res/world_layer_main.ccbi")
{
    QOR_BIND(m_pBtnEnterFunction, m_pLabelTitle, m_pLabelIntroduce, m_pLabelStatus, m_pSpriteCard, m_pNodeContainer,
             m_pNodeLeft, m_pNodeRight);
    QOR_TAP(onEnterClicked);
    bindTap("onCloseClicked", [] { enterFunction(FunctionType::Home); });
    bindTap("onLeftClicked", [this] { turn(-1); });
    bindTap("onRightClikced", [this] { turn(1); });
}

QOR_WorldLayerMain::~QOR_WorldLayerMain() = default;

void QOR_WorldLayerMain::onFinishedInitialize()
{
    m_pLabelTitle->setShadow(engine::color::Black, {2, -2});
    NSGameHelper::adjustScrollNode(m_pNodeContainer);
    m_view = m_pNodeContainer->emplaceChild<ScrollView>(m_pNodeContainer->size(), engine::Direction::Horizontal);
    resetContaienr();
    // The tutorial's pointer lets the player choose no other place.
    if (instance<QOR_TutorialManager>().isPvpTutorial())
        m_nLastFunction = FunctionType::Pvp;
    if (!direct(m_nLastFunction) && !m_nodes.empty())
        direct(m_nodes.front()->getFunctionType());
    startTimer(&QOR_WorldLayerMain::checkIsGuiding);
}

void QOR_WorldLayerMain::resetContaienr()
{
    const Size unit = QOR_WorldNodeFunction::getNodeSize();
    for (const FunctionType type : world::kFunctions) {
        QOR_Function* controller = QOR_FunctionManager::getInstance()->getFunctionByType(type);
        const RefPtr<Node> entrance = controller ? controller->createEntrance() : nullptr;
        auto* node = engine::as<QOR_WorldNodeFunction>(entrance);
        if (!node)
            continue;
        node->setSelectCallBack(guarded(
            [this](const QOR_FunctionItem& item, QOR_WorldNodeFunction& chosen) { onSelectFunction(item, chosen); }));
        node->setPosition({(float(m_nodes.size()) + 0.5f) * unit.width, unit.height / 2});
        m_view->container().addChild(entrance, 0, int(type));
        m_nodes.emplace_back(node);
    }
    m_view->setContentSize({float(m_nodes.size()) * unit.width, unit.height});
}

int QOR_WorldLayerMain::getIndexByType(FunctionType type) const
{
    const auto found = std::ranges::find(m_nodes, int(type), [](const auto& node) { return node->tag(); });
    return found == m_nodes.end() ? -1 : int(found - m_nodes.begin());
}

bool QOR_WorldLayerMain::direct(FunctionType type)
{
    const int index = getIndexByType(type);
    if (index < 0)
        return false;
    QOR_WorldNodeFunction& node = *m_nodes[std::size_t(index)];
    node.onFunctionSelectedClicked();
    scrollIntoView(node);
    return true;
}

void QOR_WorldLayerMain::scrollIntoView(const Node& node)
{
    const float left = node.position().x - node.size().width / 2;
    const float right = left + node.size().width;
    const float offset = m_view->offset().x;
    if (offset + right > m_view->size().width)
        m_view->animateOffset({std::max(m_view->size().width - right, m_view->minOffset().x), 0}, kScrollSeconds);
    else if (offset + left < 0)
        m_view->setOffset({-left, 0});
}

void QOR_WorldLayerMain::onSelectFunction(const QOR_FunctionItem& item, QOR_WorldNodeFunction& node)
{
    instance<QOR_TutorialManager>().trigpetComplete();
    if (m_selected)
        m_selected->setSelect(false);
    m_selected = &node;
    node.setSelect(true);
    showFunctionDetail(item);

    const bool open = instance<QOR_FunctionConfigure>().getIsRoleOutOfRestrict(item.getFunctionType());
    m_pLabelStatus->setText(fillMsg(open ? world::text::Open : world::text::Locked, item.getNeedLevel()));
    m_pLabelStatus->setTextColor(open ? theme::Green : theme::Orange);
    m_pBtnEnterFunction->setEnabled(open);
}

void QOR_WorldLayerMain::showFunctionDetail(const QOR_FunctionItem& item)
{
    NSGameHelper::setSpriteFrame(m_pSpriteCard, item.getWorldCard());
    m_pLabelTitle->setText(item.getFunctionName());
    m_pLabelIntroduce->setText(item.getDes());
    animator()->play("turn");

    const int index = getIndexByType(item.getFunctionType());
    m_pNodeLeft->setVisible(index > 0);
    m_pNodeRight->setVisible(index + 1 < std::ssize(m_nodes));
    m_nLastFunction = item.getFunctionType();
}

void QOR_WorldLayerMain::turn(int step)
{
    if (!m_selected)
        return;
    const int index = getIndexByType(m_selected->getFunctionType()) + step;
    if (index >= 0 && index < std::ssize(m_nodes))
        direct(m_nodes[std::size_t(index)]->getFunctionType());
}

void QOR_WorldLayerMain::onEnterClicked()
{
    instance<QOR_TutorialManager>().trigpetComplete();
    if (!m_selected)
        return;
    if (m_selected->getFunctionType() != FunctionType::PerfectRace)
        return void(enterFunction(m_selected->getFunctionType()));
    // The tournament opens the window of its present step once it has asked for it.
    if (QOR_PerfectRaceInterface* tournament = QOR_PerfectRaceInterface::getInstance())
        tournament->onEntryClicked(this);
}

void QOR_WorldLayerMain::checkIsGuiding()
{
    if (!tutorial::holdWhileGuiding(*m_view))
        stopTimer(&QOR_WorldLayerMain::checkIsGuiding);
}
