#include "Game/core/widgets/QOR_NodeStar.h"

#include "Game/core/helper/Holders.h"

QOR_NodeStar::QOR_NodeStar() : QOR_ResWindow("res/show_stars_7.ccbi")
{
    bindSize("m_pNodeSize");
    QOR_BIND(m_pNodeStar);
    bindMembers("m_pStar{}", m_stars);
}

RefPtr<QOR_NodeStar> QOR_NodeStar::create(int count)
{
    const auto row = make<QOR_NodeStar>();
    return row && row->setStars(count) ? row : nullptr;
}

void QOR_NodeStar::showIn(Node& holder, int count, Alignment alignment)
{
    auto* row = refillWith<QOR_NodeStar>(holder);
    if (!row)
        return;
    row->setAlignment(alignment);
    if (!row->setStars(count))
        holder.removeAllChildren();
}

void QOR_NodeStar::onFinishedInitialize()
{
    m_rowStart = m_pNodeStar->position().x;
    onResetWnd();
}

bool QOR_NodeStar::setStars(int count)
{
    if (count < 0 || count > kMostStars)
        return false;
    m_count = count;
    onResetWnd();
    return true;
}

void QOR_NodeStar::onResetWnd()
{
    int place = 0;
    for (const auto& star : m_stars)
        star->setVisible((place++ < m_count) != (m_alignment == Alignment::Remainder));
    const float width = size().width;
    const float centring = (width - width / kMostStars * (float(m_count) - 0.5f)) / 2;
    m_pNodeStar->setX(m_rowStart + (m_alignment == Alignment::Center ? centring : 0));
}
