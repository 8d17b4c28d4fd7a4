/*
 * Draws one buff as open or bought and hands a tap to the callback set by its owner. The node
 * decides nothing about the purchase itself.
 */
#include "Game/arena/boss/QOR_WorldBossNodeBuffer.h"

namespace {

constexpr Color kOpen{41, 190, 199};
constexpr Color kBoughtValue{57, 241, 14};
constexpr Color kBoughtTitle{255, 194, 30};

} // namespace

QOR_WorldBossNodeBuffer::QOR_WorldBossNodeBuffer(std::string layoutPath) : QOR_ResWindow(std::move(layoutPath))
{
    QOR_BIND(m_pLabelTitle, m_pLabelValue, m_pLabelhend, m_pSpr1, m_pSpr2, m_pBuffMenu, m_pMenuBuffer);
    QOR_TAP(onAddBuffClicked);
}

// Sets the full open look first and then changes it for a bought buff, so a node can go from
// either state to the other without leftovers.
void QOR_WorldBossNodeBuffer::setTitle(const std::string& text, bool bought)
{
    m_pLabelTitle->setText(text);
    for (const RefPtr<Label>& label : {m_pLabelTitle, m_pLabelValue, m_pLabelhend})
        label->setTextColor(kOpen);
    m_pSpr1->setVisible(true);
    m_pSpr2->setVisible(false);
    m_pMenuBuffer->setEnabled(true);
    if (!bought)
        return;
    m_pLabelValue->setTextColor(kBoughtValue);
    m_pLabelhend->setTextColor(kBoughtValue);
    m_pLabelTitle->setTextColor(kBoughtTitle);
    m_pMenuBuffer->setEnabled(false);
    m_pSpr1->setVisible(false);
    m_pSpr2->setVisible(true);
}

void QOR_WorldBossNodeBuffer::setValue(const std::string& text)
{
    m_pLabelValue->setText(text);
    animator()->play("add");
}

// Without a callback a tap does nothing.
void QOR_WorldBossNodeBuffer::onAddBuffClicked()
{
    if (m_clicked)
        m_clicked(*this);
}
