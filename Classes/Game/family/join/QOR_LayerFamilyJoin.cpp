/*
 * Lets a player page through families, search by name, apply to one or open the create window.
 * pageStart is the offset of the first family of a page, not a page number, and askPage() sends it
 * with the page size. A search keeps that offset in savedPageStart and swaps the paging buttons
 * for the back button; the next page reply ends this state. An accepted application closes the
 * create window and moves on to the family's home.
 */
#include "Game/family/join/QOR_LayerFamilyJoin.h"

#include "Engine/scene/Scenes.h"
#include "Engine/ui/EditBox.h"
#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/family/guild/QOR_FamilyMessage.h"
#include "Game/family/guild/QOR_FunctionFamily.h"

using namespace guild;

QOR_LayerFamilyJoin::QOR_LayerFamilyJoin() : FeatureWindow("res/family_layer_join.ccbi", Modal::FullScreen)
{
    QOR_BIND(m_pFindName, m_pNodeList, m_pBtPrevPage, m_pBtNextPage, m_pBtnBack);
    QOR_TAP(onSearchClicked, onCreateFamilyClicked, onPrevPageClicked, onNextPageClicked);
    bindTap("onCloseClicked", [] { enterFunction(FunctionType::Home); });
    onReply(msg::SearchReply, &QOR_LayerFamilyJoin::onSearch);
    onReply(msg::GetListReply, &QOR_LayerFamilyJoin::onPage);
    onReply(msg::RequestJoinReply, &QOR_LayerFamilyJoin::onApplied);
    onReply(msg::AgreeJoinReply, &QOR_LayerFamilyJoin::onAccepted);
}

void QOR_LayerFamilyJoin::onFinishedInitialize()
{
    // The table has to exist before the first request, because the reply handlers reload it. The
    // loading sign set below is taken away by onPage().
    m_table.create(*m_pNodeList, controller(), true);
    onResetWnd();
    showLoading();
    askPage();
}

void QOR_LayerFamilyJoin::askPage()
{
    // The offset is cast to an unsigned 16-bit number, so it must not be negative here;
    // onPrevPageClicked() returns before asking in that case.
    QOR_FunctionFamily::cs_family_get_list(u16(pageStart), kPageSize);
}

void QOR_LayerFamilyJoin::onResetWnd()
{
    // Zero and negative offsets both disable the button, and the next line then raises a negative
    // one to 0.
    m_pBtPrevPage->setEnabled(pageStart > 0);
    pageStart = std::max(pageStart, 0);
}

// The two sets of buttons exclude each other: paging for the list, back for a search result.
void QOR_LayerFamilyJoin::showPageButtons(bool pages)
{
    m_pBtPrevPage->setVisible(pages);
    m_pBtNextPage->setVisible(pages);
    m_pBtnBack->setVisible(!pages);
}

void QOR_LayerFamilyJoin::onPrevPageClicked()
{
    pageStart -= kPageSize;
    if (pageStart < 0)
        return;
    askPage();
    m_table.reload();
}

void QOR_LayerFamilyJoin::onNextPageClicked()
{
    // During a search this returns to the saved page instead of moving ahead: with 20 saved it
    // asks for 20 again. Without a search, 20 becomes 30 for pages of ten.
    pageStart = savedPageStart != -1 ? savedPageStart : pageStart + kPageSize;
    askPage();
    m_table.reload();
}

void QOR_LayerFamilyJoin::onSearchClicked()
{
    const std::string wanted = m_pFindName->text();
    if (wanted.empty())
        return showMessage(QOR_FamilyMessage::lanText(1));
    QOR_FunctionFamily::cs_family_search(wanted);
}

void QOR_LayerFamilyJoin::onCreateFamilyClicked()
{
    const RefPtr<Node> window = controller().createFamilyCreateLayer();
    engine::Scene* scene = engine::scenes::running();
    // Nothing is opened if either the window or a running scene is missing.
    if (!window || !scene)
        return;
    // The window hangs on the scene, not on this layer, so onAccepted() needs the tag to find and
    // remove it.
    window->setTag(kCreateTag);
    scene->addChild(window, 5);
}

void QOR_LayerFamilyJoin::onPage(const ListReply& reply)
{
    removeLoading();
    // A page reply ends the search state, even when the page was refused.
    savedPageStart = -1;
    showPageButtons(true);
    if (reply.result != Result::Done) {
        // Takes back the step of a refused page: after Next from 0 to 10, the offset is 0 again. A
        // refused first page gives -10, which onResetWnd() raises to 0.
        pageStart -= kPageSize;
        showMessage(QOR_FamilyMessage::requestCodeText(20));
    }
    m_table.reload();
    dirtyWindow();
}

void QOR_LayerFamilyJoin::onSearch()
{
    removeLoading();
    if (controller().getSummaryList().empty())
        showMessage(QOR_FamilyMessage::requestCodeText(21));
    m_table.reload();
    // Only the first of several searches saves the offset. A second one would find pageStart
    // already at 0 and lose the page to return to.
    if (savedPageStart == -1) {
        savedPageStart = pageStart;
        showPageButtons(false);
    }
    pageStart = 0;
    dirtyWindow();
}

void QOR_LayerFamilyJoin::onApplied(const JoinReply& reply)
{
    // The request's own result and those of 1 to 8 have texts of their own.
    static constexpr ResultText kApplied[] = {{JoinResult::Done, QOR_FamilyMessage::requestCodeText(42)},
                                              {1, QOR_FamilyMessage::requestCodeText(1)},
                                              {2, QOR_FamilyMessage::requestCodeText(2)},
                                              {3, QOR_FamilyMessage::requestCodeText(3)},
                                              {4, QOR_FamilyMessage::requestCodeText(4)},
                                              {5, QOR_FamilyMessage::requestCodeText(5)},
                                              {6, QOR_FamilyMessage::requestCodeText(6)},
                                              {7, QOR_FamilyMessage::requestCodeText(7)},
                                              {8, QOR_FamilyMessage::requestCodeText(8)}};
    removeLoading();
    showResult(reply.result, kApplied);
    // Reloaded after a refusal as well as after a success.
    m_table.reload();
}

void QOR_LayerFamilyJoin::onAccepted()
{
    removeLoading();
    // The application was accepted: the family's home now opens in place of this window.
    if (engine::Scene* scene = engine::scenes::running())
        scene->removeChildByTag(kCreateTag);
    enterFunction(FunctionType::Family);
}
