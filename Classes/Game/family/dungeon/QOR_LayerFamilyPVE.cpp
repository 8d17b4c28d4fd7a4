/*
 * Builds the guild dungeon's window as one scrolling column with a node per configured chapter.
 * Initialization creates the scroll view, shows the loading state and requests the dungeon; the
 * reply ends the loading state and calls dirtyWindow. onResetWnd throws the old nodes away and
 * builds the column anew, so the scroll view has to exist before it runs.
 */
#include "Game/family/dungeon/QOR_LayerFamilyPVE.h"

#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/helper/Fitting.h"
#include "Game/family/dungeon/QOR_NodeFamilyChapter.h"
#include "Game/family/guild/QOR_FamilyConfigure.h"
#include "Game/family/guild/QOR_FunctionFamily.h"

using namespace guild;

QOR_LayerFamilyPVE::QOR_LayerFamilyPVE() : QOR_FamilyBuildingWindow("res/family_build_pve.ccbi", Building::Dungeon)
{
    QOR_BIND(m_pNodeList);
    onReply(msg::DungeonReply, &QOR_LayerFamilyPVE::onDungeon);
}

void QOR_LayerFamilyPVE::onFinishedInitialize()
{
    QOR_FunctionFamily::savePveTimeStamp();
    NSGameHelper::adjustScrollNode(m_pNodeList.get());
    m_scroll = m_pNodeList->emplaceChild<ScrollView>(m_pNodeList->size(), engine::Direction::Vertical);
    showLoading();
    QOR_FunctionFamily::cs_family_dungeon();
    QOR_FamilyBuildingWindow::onFinishedInitialize();
}

void QOR_LayerFamilyPVE::onResetWnd()
{
    QOR_FunctionFamily& family = controller();
    const auto sample = family.makeWindow<QOR_NodeFamilyChapter>();
    const Size cell = sample ? sample->size() : Size{};
    const auto& chapters = instance<QOR_FamilyConfigure>().getChapterList();
    const float n = float(chapters.size());
    const float height = m_pNodeList->size().height;
    m_scroll->container().removeAllChildren();
    m_scroll->setContentSize({m_pNodeList->size().width, n * cell.height});
    // Lines up the top of the content with the top of the view: 300 of content in a view of 200
    // gives an offset of -100.
    m_scroll->setOffset({0, height - n * cell.height});
    for (std::size_t k = 0; k < chapters.size(); ++k) {
        const auto node = family.makeWindow<QOR_NodeFamilyChapter>();
        if (!node)
            continue;
        node->setData(chapters[k]);
        // Heights count from the bottom, so the first chapter gets the highest place: with 3 cells
        // of 100, k = 0 lands at 250 and k = 2 at 50.
        node->setPosition({cell.width * 0.5f, (2 * (n - float(k)) - 1) * cell.height * 0.5f});
        m_scroll->container().addChild(node);
    }
    updateBuildInfo();
}

void QOR_LayerFamilyPVE::onDungeon()
{
    removeLoading();
    dirtyWindow();
}
