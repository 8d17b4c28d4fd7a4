/*
 * Fills one board line from its record. A record given to the constructor is shown when
 * onFinishedInitialize runs, and setData swaps the record and runs that same method again.
 */
#include "Game/family/board/QOR_FamilyBoardNode.h"

#include "Game/family/guild/QOR_FamilyMessage.h"

QOR_FamilyBoardNode::QOR_FamilyBoardNode(RefPtr<QOR_FamilyBoardData> row)
    : QOR_ResWindow("res/family_node_board.ccbi"), m_row(std::move(row))
{
    QOR_BIND(m_pNodeSize, m_pSpriteNormal, m_pSpriteSelect, m_pLabelName, m_pLabelLevel, m_pLabelTitle, m_pLabelContri);
    bindSize();
}

Size QOR_FamilyBoardNode::getNodeSize()
{
    return nodeSizeOf<QOR_FamilyBoardNode>();
}

void QOR_FamilyBoardNode::setData(const RefPtr<QOR_FamilyBoardData>& row)
{
    m_row = row;
    onFinishedInitialize();
}

void QOR_FamilyBoardNode::onFinishedInitialize()
{
    // Without a record the labels keep their present texts, so setData with null does not blank
    // the line.
    if (!m_row)
        return;
    m_pLabelName->setText(m_row->getRoleName());
    m_pLabelTitle->setText(QOR_FamilyMessage().getTitle(m_row->getFamilyTitle()));
    m_pLabelLevel->setText(std::to_string(m_row->getRoleLv()));
    m_pLabelContri->setText(std::to_string(m_row->getContri()));
}

// Exactly one of the two backgrounds is visible after a call.
void QOR_FamilyBoardNode::highLight(bool on)
{
    m_pSpriteSelect->setVisible(on);
    m_pSpriteNormal->setVisible(!on);
}
