/*
 * Draws a suit's pieces and its bonus steps, then marks what the wearer of a given item has
 * reached. setSuitID looks up the suit and redraws the page: showParts builds the icons that
 * m_parts keeps, and showSteps fills rows that the layout already holds.
 * try2ActivateSuitProperties has to come after it, since it needs both the suit and the icons. A
 * later onResetWnd builds new icons, so the pieces must then be lit again.
 */
#include "Game/items/detail/QOR_ItemNodeSuitDetail.h"

#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/icons/QOR_IconNodeBase.h"
#include "Game/core/icons/QOR_NodeIconUnit.h"
#include "Game/items/data/QOR_ItemData.h"
#include "Game/items/data/QOR_SuitEquipmentData.h"
#include "Game/items/detail/ItemDetailIds.h"
#include "Game/partners/formation/QOR_FunctionFormation.h"

#include <algorithm>

namespace {

constexpr int kMostPartsInRow = 4;
constexpr Vec2 kPartPitch{140, 116};
constexpr float kFirstRowDepth = 95;
constexpr float kPartScale = 0.8f;
constexpr float kPartNameSize = 18;
constexpr float kPartNameWidth = 134;
constexpr Color kStepOutline = Color::hex(0xff7d00);
constexpr Color kReachedColor = Color::hex(0xbc1956);

} // namespace

QOR_ItemNodeSuitDetail::QOR_ItemNodeSuitDetail() : QOR_ResWindow("res/item_node_suit.ccbi")
{
    QOR_BIND(m_pNodeSize, m_pLabelSuitName, m_pNodeSteps);
    bindMembers("m_pNodeStep{}", m_stepRows);
    bindMembers("m_pStepReached{}", m_stepLights);
    bindMembers("m_pLabelSuitTitle{}", m_stepTitles);
    bindMembers("m_pLabelSuitAttribute{}", m_stepBonuses);
}

bool QOR_ItemNodeSuitDetail::setSuitID(i32 id)
{
    m_suit = instance<QOR_SuitEquipmentData>().getSuitTemplateBy(id);
    onResetWnd();
    return m_suit != nullptr;
}

void QOR_ItemNodeSuitDetail::onResetWnd()
{
    root()->setVisible(m_suit != nullptr);
    if (!m_suit)
        return;
    m_pLabelSuitName->setText(m_suit->getSuitName());
    showParts();
    showSteps();
}

void QOR_ItemNodeSuitDetail::showParts()
{
    m_pNodeSize->removeAllChildren();
    m_parts.clear();
    for (const u16 templateId : m_suit->getParts()) {
        const auto part = QOR_NodeIconUnit::createByTid(templateId, RewardType::Item);
        if (!part)
            return;
        // The tag is how activateByCount later matches this icon with the template ids of the worn
        // parts.
        part->setTag(templateId);
        part->setScale(kPartScale);
        // Divided by the scale to cancel it: 18 / 0.8 gives 22.5, which the scaled icon draws at
        // 18 again. The width works the same way.
        part->setNameSize(kPartNameSize / kPartScale);
        part->setNameWidth(kPartNameWidth / kPartScale);
        // The number of icons built so far is this part's index, so the push below must come after
        // the placing.
        part->setPosition(partPosition(int(m_parts.size()), m_suit->getGroupCount()));
        if (QOR_IconNodeBase* icon = part->getNodeIcon())
            icon->setTouchEnableEx(false);
        m_pNodeSize->addChild(part);
        m_parts.push_back(part);
    }
}

// More parts than the page is wide go in two rows, each of them centred.
Vec2 QOR_ItemNodeSuitDetail::partPosition(int index, int count) const
{
    // Five parts give rows of 3 and 2, the odd one going to the upper row. The count must be at
    // least 1, because perRow is a divisor below.
    const int perRow = count <= kMostPartsInRow ? count : (count + 1) / 2;
    const int row = index / perRow;
    // The last row may be shorter, and is centred by its own length: with five parts, index 3
    // lands 70 left of the middle and index 4 lands 70 right of it.
    const int inRow = std::min(perRow, count - row * perRow);
    const Size room = m_pNodeSize->size();
    return {room.width / 2 + (float(index % perRow) - float(inRow - 1) / 2) * kPartPitch.x,
            room.height - kFirstRowDepth - float(row) * kPartPitch.y};
}

std::size_t QOR_ItemNodeSuitDetail::shownSteps() const
{
    // The rows, lights, titles and bonuses are arrays of kMostSteps, so steps beyond that are left
    // out to keep the indexes in range.
    return std::min(m_suit->getSteps().size(), kMostSteps);
}

void QOR_ItemNodeSuitDetail::showSteps()
{
    for (std::size_t index = 0; index < shownSteps(); ++index) {
        const QOR_SuitActivateData& step = *m_suit->getSteps()[index];
        m_stepRows[index]->setVisible(true);
        // Puts each row in the middle of an equal share of the height, from the top down: three
        // steps in a height of 300 sit at 250, 150 and 50.
        m_stepRows[index]->setY(m_pNodeSteps->size().height * (1 - (float(index) + 0.5f) / float(shownSteps())));
        m_stepTitles[index]->setText(fillMsg(item::text::SuitPieces, step.getNeedAmount()));
        m_stepTitles[index]->setOutline(kStepOutline, 1);
        m_stepBonuses[index]->setText(step.getAllSuitAttributeString());
    }
}

void QOR_ItemNodeSuitDetail::try2ActivateSuitProperties(const QOR_ItemData* item)
{
    const auto* formation = findFunction<QOR_FunctionFormation>();
    if (!item || !m_suit || !formation || item->getTargetPartnerID() == 0)
        return;
    // A wearer outside the formation is not found, and the page then stays unlit.
    if (const QOR_TeamPartner* wearer = formation->getTeamMemberByPartnerUid(item->getTargetPartnerID())) {
        std::vector<u16> wornParts;
        wearer->getSameSuitPartCount(u16(m_suit->getId()), wornParts);
        activateByCount(wornParts);
    }
}

void QOR_ItemNodeSuitDetail::activateByCount(const std::vector<u16>& wornParts)
{
    for (const auto& part : m_parts) {
        if (std::ranges::count(wornParts, part->tag()) != 0)
            part->activateSuitEffective();
    }
    const auto& steps = m_suit->getSteps();
    // Stops at the first step that needs more than is worn, so it relies on the steps being in
    // ascending order. With needs of 2, 4 and 6 and four parts worn, the first two light up.
    for (std::size_t index = 0; index < shownSteps() && steps[index]->getNeedAmount() <= wornParts.size(); ++index) {
        m_stepLights[index]->setVisible(true);
        m_stepBonuses[index]->setTextColor(kReachedColor);
    }
}
