/*
 * Shows the rewards of one star box in a sideways scrolling strip, with the stars it needs. The
 * opener passes in the box's state, which is fixed for the popup's life and decides the button's
 * title and whether it can be pressed. Both ways out report through the callbacks before the popup
 * closes.
 */
#include "Game/battle/campaign/chapter/QOR_AbsolvedLayerPerfectRewad.h"

#include "Game/battle/campaign/config/QOR_ChapterData.h"
#include "Game/core/reward/QOR_LayerIconUnitContainer.h"

QOR_AbsolvedLayerPerfectRewad::QOR_AbsolvedLayerPerfectRewad(RefPtr<QOR_ChapterData> chapter, State state, u8 box)
    : QOR_ResWindow("res/pve_layer_perfectreward.ccbi", Modal::FullScreen), m_chapter(std::move(chapter)),
      m_state(state), m_box(box)
{
    QOR_BIND(m_pBtGive, m_pNodeReward, m_pLabelStar);
    QOR_TAP(onCommitClicked, onCloseClick);
}

void QOR_AbsolvedLayerPerfectRewad::onFinishedInitialize()
{
    m_pLabelStar->setText(fillMsg(campaign::text::BoxNeed, m_chapter->getStarNum(m_box)));
    m_pBtGive->setTitle(getMsg(buttonTitle()));
    m_pBtGive->setEnabled(m_state == State::Claimable);

    if (const auto strip = QOR_LayerIconUnitContainer::create(m_chapter->getBoxRewards(m_box))) {
        strip->setSize(m_pNodeReward->size());
        m_pNodeReward->emplaceChild<ScrollView>(m_pNodeReward->size(), engine::Direction::Horizontal)
            ->setContainer(strip);
    }
}

TextId QOR_AbsolvedLayerPerfectRewad::buttonTitle() const
{
    switch (m_state) {
    case State::Locked: return campaign::text::BoxLocked;
    case State::Claimable: return campaign::text::BoxClaim;
    case State::Taken: break;
    }
    // Stands outside the switch so that every path returns a title.
    return campaign::text::BoxTaken;
}

void QOR_AbsolvedLayerPerfectRewad::onCommitClicked()
{
    // Reports the stars needed, not the box's number, because the claim request names a box that
    // way.
    report(&Callbacks::onClaimBox, *m_chapter, m_chapter->getStarNum(m_box));
    popWindow();
}

void QOR_AbsolvedLayerPerfectRewad::onCloseClick()
{
    report(&Callbacks::onCloseBox, *m_chapter);
    popWindow();
}
