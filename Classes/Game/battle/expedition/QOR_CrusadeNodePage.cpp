/*
 * Builds one page of the map: a background picture with a node for each chapter of the page's
 * data. create() hands the window calls on to each stage, which uses them when tapped. The cell
 * size from getUnitSize is also the measure by which the stages are placed.
 */
#include "Game/battle/expedition/QOR_CrusadeNodePage.h"

#include "Game/battle/expedition/QOR_CrusadeNodeChapter.h"
#include "Game/battle/expedition/QOR_CrusadePageData.h"
#include "Game/core/helper/Sprites.h"

QOR_CrusadeNodePage::QOR_CrusadeNodePage() : QOR_ResWindow("res/pve_layer_chapter.ccbi")
{
    QOR_BIND(m_pSpriteBG);
    bindMember("node_chapter_node", m_stages);
}

void QOR_CrusadeNodePage::onFinishedInitialize()
{
    // The layout also serves the campaign, whose tutorial must not start here.
    ignoreTutorialNodes();
    setSize(m_pSpriteBG->size());
}

RefPtr<QOR_CrusadeNodePage> QOR_CrusadeNodePage::create(const RefPtr<QOR_CrusadePageData>& page,
                                                        const QOR_CrusadeNodeChapter::WindowCalls& window)
{
    const auto node = make<QOR_CrusadeNodePage>();
    // Without page data the page is still returned, but has no stages.
    if (node && page)
        node->setPageData(*page, window);
    return node;
}

Size QOR_CrusadeNodePage::getUnitSize()
{
    // Pages overlap a little, so that no seam shows between them.
    constexpr float kOverlap = 5.5f;
    // A picture 800 high gives a cell of 794.5; the width is not reduced.
    const Size picture = nodeSizeOf<QOR_CrusadeNodePage>();
    return {picture.width, picture.height - kOverlap};
}

void QOR_CrusadeNodePage::setPageData(const QOR_CrusadePageData& page,
                                      const QOR_CrusadeNodeChapter::WindowCalls& window)
{
    NSGameHelper::setSpriteFrame(m_pSpriteBG, page.getBackground());

    // Earlier stages lie above later ones.
    int z = 100;
    for (const auto& chapter : page.getChapters()) {
        if (const auto stage = QOR_CrusadeNodeChapter::create(chapter, window)) {
            // Placed by the cell's size, not by the slightly taller picture.
            stage->setPosition(chapter->positionOn(getUnitSize()));
            m_stages->addChild(stage, z, z);
            // Counts down only for a stage that was created, so the first gets 100, the next 99,
            // and a failed one leaves no gap.
            --z;
        }
    }
}
