/*
 * Shows one chapter of the map in the look of the difficulty chosen in QOR_AbsolvedLayerMain. That
 * look is set once at initialization, while onResetWnd renews the number, the rating stars and the
 * head picture. The owning page supplies the name, the tally and the frontier mark through
 * setBestScore and enableEffect, and a tap is reported with the chapter's data.
 */
#include "Game/battle/campaign/map/QOR_AbsolvedNodeChapter.h"

#include "Game/battle/campaign/QOR_AbsolvedLayerMain.h"
#include "Game/battle/campaign/QOR_FunctionAbsolved.h"
#include "Game/battle/campaign/config/QOR_ChapterData.h"
#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/helper/Sprites.h"
#include "Game/partners/data/QOR_PartnerTemplateData.h"

using campaign::Difficulty;

namespace {

constexpr int kEffectZ = 1;
constexpr int kEffectTag = 10;

std::string_view frameOf(Difficulty list)
{
    switch (list) {
    case Difficulty::Normal: return "fb_yuan.png";
    case Difficulty::Hard: return "fb_yuan_2.png";
    case Difficulty::God: return "fb_yuan_3.png";
    // Daily has no frame of its own and ends at the empty view below.
    case Difficulty::Daily: break;
    }
    return {};
}

std::size_t ratingOf(u32 chapterId, const QOR_BattleProgress& progress)
{
    // A perfect pass is asked for first, so it outranks the position. Otherwise, with the frontier
    // at chapter 5, chapter 4 rates 2 and chapter 5 rates 1.
    if (findFunction<QOR_FunctionAbsolved>()->isPerfectPassChapterID(chapterId))
        return 3;
    return chapterId < progress.getChapterID() ? 2 : 1;
}

} // namespace

QOR_AbsolvedNodeChapter::QOR_AbsolvedNodeChapter(RefPtr<QOR_ChapterData> chapter)
    : QOR_ResWindow("res/pve_node_chapter.ccbi"), m_chapter(std::move(chapter))
{
    QOR_BIND(m_pMenu, m_pNodeCurChapter, m_pNodeNormal, m_pNodeHard, m_pNodeGod, m_pHeadIcon, m_pSpriteChapterBG,
             m_pBestScore, m_pTitle, m_pLabelChapterNum);
    bindMembers("m_pSpriteStar{}", m_stars, 0);
    QOR_TAP(onChapterClicked);
}

void QOR_AbsolvedNodeChapter::onFinishedInitialize()
{
    const Difficulty list = QOR_AbsolvedLayerMain::m_nDifficulty;
    // The page reads this width when it shifts the node to its place.
    setSize(m_pHeadIcon->size());
    m_pNodeNormal->setVisible(list == Difficulty::Normal);
    m_pNodeHard->setVisible(list == Difficulty::Hard);
    m_pNodeGod->setVisible(list == Difficulty::God);
    NSGameHelper::setSpriteFrame(m_pSpriteChapterBG, frameOf(list));
    onResetWnd();
}

void QOR_AbsolvedNodeChapter::onResetWnd()
{
    m_pLabelChapterNum->setText(std::to_string(m_chapter->getChapterNum()));

    const QOR_BattleProgress* progress = QOR_AbsolvedLayerMain::shownProgress();
    // Without progress the rating is 0 and all stars are hidden; a rating of 2 shows the stars at
    // index 0 and 1.
    const std::size_t rating = progress ? ratingOf(m_chapter->getChapterId(), *progress) : 0;
    for (std::size_t index = 0; index < m_stars.size(); ++index)
        m_stars[index]->setVisible(index < rating);

    // An icon id without a partner template leaves the head picture as it was.
    if (const QOR_PartnerTemplate* partner = findPartnerTemplate(m_chapter->getIcon()))
        NSGameHelper::setSpriteFrame(m_pHeadIcon, partner->getPartnerFace(1));
}

void QOR_AbsolvedNodeChapter::setBestScore(std::string_view title, std::string_view tally)
{
    m_pTitle->setText(title);
    m_pBestScore->setText(tally);
}

void QOR_AbsolvedNodeChapter::enableEffect(bool on)
{
    if (!on) {
        m_pNodeCurChapter->removeChildByTag(kEffectTag);
        return;
    }
    // The tag tells whether the effect is already there, so repeated calls do not stack copies,
    // and switching off finds it by the same tag. If loading fails nothing is added, and the next
    // call tries again.
    if (m_pNodeCurChapter->childByTag(kEffectTag))
        return;
    if (const auto effect = loadSingleCcb("res/pve_node_chapter_Tx_01.ccbi")) {
        effect->setPosition(m_pNodeCurChapter->size().center());
        m_pNodeCurChapter->addChild(effect, kEffectZ, kEffectTag);
    }
}
