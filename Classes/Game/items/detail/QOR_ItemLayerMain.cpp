/*
 * Stacks the nodes pushed into it and resizes frame, container and menu together. The layout's own
 * measures, kept at initialization, are the base for each resize, so repeated calls do not add up.
 * Callers push their nodes, may lock the height with maxHeight, and call sortContainer last, since
 * pushNode places nothing.
 */
#include "Game/items/detail/QOR_ItemLayerMain.h"

#include "Engine/scene/Scenes.h"
#include "Game/core/config/QOR_Singleton.h"
#include "Game/shell/tutorial/QOR_TutorialManager.h"

#include <algorithm>

namespace {

constexpr float kMaxHeight = 920;

} // namespace

QOR_ItemLayerMain::QOR_ItemLayerMain() : QOR_ResWindow("res/item_layer_main.ccbi", Modal::FullScreen)
{
    QOR_BIND(m_pScaleSpriteFrame, m_pNodeContainer, m_pLabelTitle, m_pNodeMenu);
    QOR_TAP(onCloseClicked);
}

void QOR_ItemLayerMain::onFinishedInitialize()
{
    m_frameSize = m_pScaleSpriteFrame->size();
    m_containerSize = m_pNodeContainer->size();
    m_menuY = m_pNodeMenu->position().y;
    m_pLabelTitle->setOutline(engine::color::Black, 1);
}

void QOR_ItemLayerMain::onCloseClicked()
{
    instance<QOR_TutorialManager>().trigpetComplete();
    popWindow();
}

void QOR_ItemLayerMain::pushNode(const RefPtr<Node>& node)
{
    m_pNodeContainer->addChild(node);
}

void QOR_ItemLayerMain::sortContainer()
{
    if (!m_heightLocked)
        setContainerHeight(nodesHeight());

    // Works down from the top edge in the order of the children. In a container 400 high, nodes of
    // 100 and 300 get their centres at 350 and 150.
    float top = m_pNodeContainer->size().height;
    for (const RefPtr<Node>& node : m_pNodeContainer->children()) {
        node->setPosition({node->size().width / 2, top - node->size().height / 2});
        top -= node->size().height;
    }
}

void QOR_ItemLayerMain::maxHeight()
{
    lockHeight(std::min(engine::screenSize().height, kMaxHeight));
}

float QOR_ItemLayerMain::getLeftHeight() const
{
    return m_pNodeContainer->size().height - nodesHeight();
}

float QOR_ItemLayerMain::nodesHeight() const
{
    float height = 0;
    for (const RefPtr<Node>& node : m_pNodeContainer->children())
        height += node->size().height;
    return height;
}

void QOR_ItemLayerMain::setContainerHeight(float height)
{
    setContainerOffset(height - m_containerSize.height);
}

void QOR_ItemLayerMain::lockHeight(float frameHeight)
{
    setContainerOffset(frameHeight - m_frameSize.height);
    m_heightLocked = true;
}

void QOR_ItemLayerMain::setContainerOffset(float extra)
{
    // Container and frame grow by the same amount, which keeps the border between them. From a
    // container of 500, a frame of 600 and a menu at 40, an extra of 150 makes 650, 750 and 115.
    m_pNodeContainer->setSize({m_containerSize.width, m_containerSize.height + extra});
    m_pScaleSpriteFrame->setSize({m_frameSize.width, m_frameSize.height + extra});
    m_pNodeMenu->setY(m_menuY + extra / 2);
}
