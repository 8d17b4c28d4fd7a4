/*
 * Shows the collected partners as a scrolling grid of icons and asks the server to change the
 * role's face to the one tapped. The request goes out through QOR_RoleInformationLayer, and the
 * role data stays as it is until the reply comes. onChangeHeadReply then takes down the loading
 * overlay raised by the tap, and on success stores the new head and redraws the portrait.
 */
#include "Game/shell/settings/QOR_LayerChangeHead.h"

#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/helper/Fitting.h"
#include "Game/core/icons/QOR_PartnerNodeIcon.h"
#include "Game/partners/handbook/QOR_FunctionHandBook.h"
#include "Game/shell/header/OwnFace.h"
#include "Game/shell/settings/QOR_RoleInformationLayer.h"
#include "Game/shell/settings/SettingsIds.h"

namespace {

constexpr std::size_t kColumns = 5;
constexpr float kCellSide = 110;

// Gives an empty list when the handbook function is not found. Entries without a template are left
// out, because showFaces hands each template to an icon.
RefList<QOR_PartnerTemplate> collectedPartners()
{
    const auto* book = findFunction<QOR_FunctionHandBook>();
    if (!book)
        return {};
    RefList<QOR_PartnerTemplate> partners;
    for (const auto& entry : book->getPartners()) {
        if (entry->isCollected() && entry->getTemplate())
            partners.emplace_back(entry->getTemplate());
    }
    return partners;
}

} // namespace

QOR_LayerChangeHead::QOR_LayerChangeHead() : QOR_MsgWindow("res/role_layer_headportrait.ccbi", Modal::FullScreen)
{
    QOR_BIND(m_pNodeListPic, m_pRoleCard);
    bindClose("onCloseClick");
    onReply(settings::msg::ChangeHeadReply, &QOR_LayerChangeHead::onChangeHeadReply);
}

void QOR_LayerChangeHead::onFinishedInitialize()
{
    m_view = m_pNodeListPic->emplaceChild<ScrollView>(m_pNodeListPic->size());
    showFaces(collectedPartners());
    onResetWnd();
}

void QOR_LayerChangeHead::showFaces(const RefList<QOR_PartnerTemplate>& partners)
{
    // Rounds up, so that a part-filled last row still gets its height: 11 partners give (11 + 4) /
    // 5 = 3 rows and a grid 330 high.
    const std::size_t rows = (partners.size() + kColumns - 1) / kColumns;
    const float height = float(rows) * kCellSide;
    const auto grid = make<Node>();
    grid->setSize({m_view->size().width, height});
    for (std::size_t index = 0; index < partners.size(); ++index) {
        auto* icon = grid->emplaceChild<QOR_PartnerNodeIcon>();
        // The place follows the index, so an icon that could not be made leaves a gap and the
        // others keep their cells.
        if (!icon)
            continue;
        icon->setPartnerTemplate(partners[index]);
        icon->setIconClicked([](Node&, QOR_PartnerTemplate& partner, u16, u16) { IconChoosed(partner); }, {});
        const std::size_t row = index / kColumns;
        // This is the cell's centre, with y counted down from the top of the grid. With 11
        // partners, index 6 is column 1 of row 1: x = 1.5 * 110 = 165 and y = 330 - 165 = 165.
        icon->setPosition({(float(index % kColumns) + 0.5f) * kCellSide, height - (float(row) + 0.5f) * kCellSide});
    }
    NSGameHelper::showFromTop(*m_view, grid);
}

void QOR_LayerChangeHead::onResetWnd()
{
    showOwnFace(m_pRoleCard);
}

void QOR_LayerChangeHead::IconChoosed(const QOR_PartnerTemplate& partner)
{
    showLoading();
    QOR_RoleInformationLayer::SendRoleChangeHead(partner.getTypeID());
}

void QOR_LayerChangeHead::onChangeHeadReply(const settings::ChangeHeadReply& reply)
{
    using settings::ChangeHeadResult;
    static constexpr ResultText kRefusals[] = {{ChangeHeadResult::NotCollected, settings::text::FaceNotCollected},
                                               {ChangeHeadResult::Refused, settings::text::FaceRefused}};
    removeLoading();
    if (reply.result != ChangeHeadResult::Changed)
        return showResult(reply.result, kRefusals, settings::text::Failed);
    instance<QOR_RoleData>().setHead(reply.head);
    onResetWnd();
}
