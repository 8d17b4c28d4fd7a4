/*
 * Runs the hall's window, where members pick a way to contribute and see who gave what. Opening it
 * builds the option table and the log view, then requests the hall's state. The replies to that
 * request and to a contribution both end in dirtyWindow, and onResetWnd redraws the table, the
 * header and the log from the controller's data.
 */
#include "Game/family/buildings/QOR_LayerFamilyBuilding.h"

#include "Game/core/helper/Fitting.h"
#include "Game/core/widgets/QOR_RichText.h"
#include "Game/family/buildings/QOR_NodeFamilyBuilding.h"
#include "Game/family/guild/QOR_FamilyMessage.h"
#include "Game/family/guild/QOR_FunctionFamily.h"

using namespace guild;

namespace {

constexpr float kLogFontSize = 24;
constexpr float kOptionRise = 20;

} // namespace

QOR_LayerFamilyBuilding::QOR_LayerFamilyBuilding()
    : QOR_FamilyBuildingWindow("res/family_layer_building.ccbi", Building::Hall)
{
    QOR_BIND(m_pNodeLog, m_pNodeBuild);
    using Self = QOR_LayerFamilyBuilding;
    onReply(msg::HallReply, &Self::onHall);
    onReply(msg::ConReply, &Self::onCon);
}

void QOR_LayerFamilyBuilding::onFinishedInitialize()
{
    QOR_FunctionFamily& family = controller();
    const Size cell = QOR_NodeFamilyBuilding::getCellSize(family);
    m_source.setUnitSize(cell);
    m_source.setRows(family.getHallInfo().getCostList());
    // The controller is captured by reference and makes each option's node, so it has to outlive
    // the source that holds this lambda.
    m_source.setCreateUnit([&family, cell](const RefPtr<QOR_FamilyConCost>& option, int) -> RefPtr<Node> {
        const auto node = family.makeWindow<QOR_NodeFamilyBuilding>();
        if (!node)
            return make<Node>();
        node->setData(option);
        // Centred in the cell and raised by 20: a cell of 200 by 300 puts the node at 100, 170.
        node->setPosition({cell.width * 0.5f, cell.height * 0.5f + kOptionRise});
        return node;
    });
    m_table = addTableView(*m_pNodeBuild, m_source, TableView::FillOrder::TopDown, engine::Direction::Horizontal);
    NSGameHelper::adjustScrollNode(m_pNodeBuild.get());
    m_log = m_pNodeLog->emplaceChild<ScrollView>(m_pNodeLog->size(), engine::Direction::Vertical);
    showLoading();
    QOR_FunctionFamily::cs_family_hall();
    // Called last, so that the table and the log view, which onResetWnd uses unchecked, exist
    // before the base class goes on.
    QOR_FamilyBuildingWindow::onFinishedInitialize();
}

void QOR_LayerFamilyBuilding::onResetWnd()
{
    m_table->reload();
    updateBuildInfo();
    updateRichText();
}

// Walks the log from its last entry to its first and joins all entries into one red text. Each
// entry ends in a backslash and the letter n, two characters left for the rich text to read, not a
// newline character.
void QOR_LayerFamilyBuilding::updateRichText()
{
    std::string markup;
    const auto& logs = controller().getHallInfo().getLogList();
    for (auto entry = logs.rbegin(); entry != logs.rend(); ++entry)
        markup += "{ff0000|" + (*entry)->getName() + NSGameHelper::getMsg(buildings::text::GaveTheFamily) +
                  std::to_string((*entry)->getAddCon()) + "}\\n";
    const auto rich = make<QOR_RichText>(m_pNodeLog->size().width, kLogFontSize);
    rich->setRichText(markup);
    // The earlier text is removed first, since every refresh builds a new one for the whole log.
    m_log->container().removeAllChildren();
    NSGameHelper::showFromTop(*m_log, rich);
}

void QOR_LayerFamilyBuilding::onHall()
{
    removeLoading();
    dirtyWindow();
}

// A result other than Done is shown through the table of refusals, where result 2, for instance,
// leads to the text for request code 39, and the window is not refreshed.
void QOR_LayerFamilyBuilding::onCon(const guild::ConReply& reply)
{
    static constexpr ResultText kRefusals[] = {{1, QOR_FamilyMessage::requestCodeText(28)},
                                               {2, QOR_FamilyMessage::requestCodeText(39)},
                                               {3, QOR_FamilyMessage::requestCodeText(38)},
                                               {4, QOR_FamilyMessage::requestCodeText(37)},
                                               {5, QOR_FamilyMessage::requestCodeText(33)}};
    removeLoading();
    if (reply.result != guild::ConResult::Done)
        return showResult(reply.result, kRefusals);
    // The success message appears only if the reply's own field is set, but the refresh below
    // follows in either case.
    if (reply.own != 0)
        showMessage(QOR_FamilyMessage::requestCodeText(0));
    dirtyWindow();
}
