/*
 * Shows the three prizes of a choice stage, lets the player mark one and sends it to the server.
 * create() fills in the texts and icons once from the stage. From then on a tap on an option sets
 * m_choice and redraws through onResetWnd, and the commit tap sends that choice and closes the
 * window.
 */
#include "Game/battle/expedition/QOR_CrusadeLayerRewardMore.h"

#include "Game/battle/expedition/QOR_CrusadeServerChapterData.h"
#include "Game/core/icons/QOR_NodeIconUnit.h"

using namespace expedition;

QOR_CrusadeLayerRewardMore::QOR_CrusadeLayerRewardMore() : CrusadePopup("res/crusade_reward_more.ccbi")
{
    QOR_BIND(m_pNameOne, m_pCliskedBtn);
    QOR_TAP(onCommitClicked);
    bindOption(m_options[0], "One", "onCommitClickedOne");
    bindOption(m_options[1], "Two", "onCommitClickeTwo");
    bindOption(m_options[2], "Three", "onCommitClickeThree");
}

// Builds the member names from the word, as in "m_pHeadNodeOne"; the tap names follow no single
// pattern, so they are passed in whole. The prize is copied into the tap handler, so the option
// must already have it when this runs.
void QOR_CrusadeLayerRewardMore::bindOption(Option& option, const std::string& word, std::string_view tap)
{
    bindMember("m_pHeadNode" + word, option.icon);
    bindMember("m_pCs" + word, option.frame);
    bindMember("m_pSpr" + word, option.tick);
    bindTap(tap, [this, prize = option.prize] {
        m_choice = prize;
        onResetWnd();
    });
}

RefPtr<QOR_CrusadeLayerRewardMore> QOR_CrusadeLayerRewardMore::create(QOR_FunctionCrusade& expedition,
                                                                      const QOR_CrusadeServerChapterData& stage)
{
    const auto window = expedition.makeWindow<QOR_CrusadeLayerRewardMore>();
    if (window)
        window->setChapterData(stage);
    return window;
}

void QOR_CrusadeLayerRewardMore::setChapterData(const QOR_CrusadeServerChapterData& stage)
{
    m_pNameOne->setText(fillMsg(text::Bonus, stage.getAttrAdd()));
    for (const Option& option : m_options) {
        // Only the first reward gets an icon, even if there are several. With no rewards, no icon
        // is added.
        if (const RewardList rewards = stage.rewardsFor(option.prize); !rewards.empty())
            option.icon->addChild(QOR_NodeIconUnit::createForReward(*rewards.front()));
    }
}

void QOR_CrusadeLayerRewardMore::onResetWnd()
{
    m_pCliskedBtn->setEnabled(m_choice.has_value());
    for (const Option& option : m_options) {
        // An empty choice equals no prize, so until the first tap all frames and ticks are hidden.
        option.frame->setVisible(m_choice == option.prize);
        option.tick->setVisible(m_choice == option.prize);
    }
}

void QOR_CrusadeLayerRewardMore::onCommitClicked()
{
    if (!m_choice)
        return showMessage(text::ChooseFirst);
    QOR_FunctionCrusade::sendCrusadeReward(today().getCurBattleID(), *m_choice);
    popWindow();
    showLoading();
}
