/*
 * Holds popups in order and asks the virtual getParentNode where to show them, so a subclass only
 * has to decide the place. For popOne, a null place means the popup keeps waiting.
 */
#include "Game/core/scene/QOR_MsgQueue.h"

#include "Game/core/scene/QOR_SceneMain.h"

#include <algorithm>

void QOR_MsgQueue::pushMsg(const RefPtr<Node>& node)
{
    insertMsg(node, m_queue.size());
}

void QOR_MsgQueue::insertMsg(const RefPtr<Node>& node, std::size_t index)
{
    if (node)
        m_queue.insert(m_queue.begin() + std::ptrdiff_t(std::min(index, m_queue.size())), node);
}

void QOR_MsgQueue::removeAllMessage()
{
    m_queue.clear();
}

bool QOR_MsgQueue::popOne()
{
    if (m_queue.empty())
        return false;
    const RefPtr<Node> first = m_queue.front();
    if (!popMsg(first, getParentNode()))
        return false;
    // Removed by value, as showing the popup may have changed the queue and moved it. A node
    // queued twice loses both entries.
    std::erase(m_queue, first);
    return true;
}

bool QOR_MsgQueue::popAll()
{
    // Emptied before the loop, so popups queued meanwhile wait for a later call.
    const RefList<Node> waiting = std::exchange(m_queue, {});
    for (const auto& node : waiting)
        popMsg(node, getParentNode());
    return !waiting.empty();
}

bool QOR_MsgQueue::popMsg(const RefPtr<Node>& node, Node* parent)
{
    if (!parent)
        return false;
    parent->addChild(node);
    return true;
}

Node* QOR_MsgQueue::getParentNode() const
{
    return engine::scenes::running();
}

Node* QOR_MainSceneMsgQueue::getParentNode() const
{
    const auto* scene = engine::as<QOR_SceneMain>(engine::scenes::running());
    return scene ? scene->getPopupQueueLayer() : nullptr;
}
