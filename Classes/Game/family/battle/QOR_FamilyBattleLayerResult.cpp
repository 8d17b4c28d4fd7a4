/*
 * Shows how the last guild battle ended, and lists its rewards in a second window. The result
 * window fills names, scores and the win and lose marks from the controller at once, then asks the
 * server for the participants; its two tables get their rows when onShow reads the reply. One row
 * class serves both tables and is turned to the own or the opposing look after creation. A timer
 * keeps the countdown label current until the window is destroyed.
 */
#include "Game/family/battle/QOR_FamilyBattleLayerResult.h"

#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/dialogs/QOR_LayerFunctionRule.h"
#include "Game/core/helper/Fitting.h"
#include "Game/core/helper/Sprites.h"
#include "Game/core/helper/Times.h"
#include "Game/core/net/NetIds.h"
#include "Game/core/net/Requests.h"
#include "Game/family/battle/BattleIds.h"
#include "Game/family/guild/QOR_FamilyConfigure.h"
#include "Game/family/guild/QOR_FunctionFamily.h"
#include "Game/items/data/QOR_ItemTemplateData.h"

#include <fmt/format.h>

using namespace guild;

namespace {

// How far the avatar sits from its parent's origin: to the right in turnRight, to the left in
// turnLeft.
constexpr float kAvatarShift = 84;
constexpr float kInfoShift = 100;

} // namespace

QOR_FamilyBattleLayerResult::QOR_FamilyBattleLayerResult()
    : FeatureWindow("res/family_layer_battle_result.ccbi", Modal::FullScreen)
{
    setHeaderVisible(false);
    QOR_BIND(m_pLabelStage, m_pLabelTimeDesc, m_pLabelTimeLeft, m_pLabelSelfName, m_pLabelOppoName,
             m_pLabelScoreCompare, m_pNodeLeftContainer, m_pNodeRightContainer, m_pSpriteWin, m_pSpriteLose);
    QOR_TAP(onBtnRewardClicked, onBtnHelpClicked);
    bindClose("onCloseClicked");
    using Self = QOR_FamilyBattleLayerResult;
    onReply(msg::BattleShowReply, &Self::onShow);
    onReply(msg::BattleInfoReply, &Self::onBattleInfo);
    // A reconnect rearms the countdown just as fresh battle info does.
    listen(net::kReconnectEvent, [this] { m_countdown.rearm(); });
}

QOR_FamilyBattleLayerResult::~QOR_FamilyBattleLayerResult()
{
    // The timer calls updateTime on this object, so it has to stop before the members go.
    stopAllTimers();
}

void QOR_FamilyBattleLayerResult::onFinishedInitialize()
{
    NSGameHelper::adjustScrollNode(m_pNodeLeftContainer.get());
    NSGameHelper::adjustScrollNode(m_pNodeRightContainer.get());
    const Size cell = QOR_FamilyBattleNodeResult::getNodeSize();
    for (auto* source : {&m_left, &m_right}) {
        source->setUnitSize(cell);
        source->setReverse(true);
    }
    // The callbacks are in place before the tables are added, so a row can be built as soon as a
    // table asks for one.
    m_left.setCreateUnit([this](const auto& role, int index) { return createAtkUnit(role, index); });
    m_right.setCreateUnit([this](const auto& role, int index) { return createDefUnit(role, index); });
    m_leftTable = addTableView(*m_pNodeLeftContainer, m_left);
    m_rightTable = addTableView(*m_pNodeRightContainer, m_right);

    const QOR_FunctionFamily& family = controller();
    const QOR_FamilyBattleInfo& info = family.getBattleInfo();
    // The layout puts the win on the own side.
    if (info.getLose() != 0) {
        // Saved first, because the next line overwrites it and the exchange still needs it.
        const Vec2 win = m_pSpriteWin->position();
        m_pSpriteWin->setPosition(m_pSpriteLose->position());
        m_pSpriteLose->setPosition(win);
    }
    m_pLabelSelfName->setText(family.getFamilyInfo().getFamilyName());
    m_pLabelOppoName->setText(info.getOppoName());
    m_pLabelScoreCompare->setText(fmt::format("{}:{}", family.getSelfFamilyScore(), family.getOppoFamilyScore()));
    startTimer(&QOR_FamilyBattleLayerResult::updateTime, Timing::every(familybattle::kTickSeconds));
    updateTime();
    // onShow takes the loading indicator down again when the reply arrives.
    showLoading();
    QOR_FunctionFamily::cs_family_battle_show();
}

RefPtr<Node> QOR_FamilyBattleLayerResult::createAtkUnit(const RefPtr<QOR_FamilyBattleRole>& role, int)
{
    const auto row = make<QOR_FamilyBattleNodeResult>(role);
    // A row that could not be made is replaced by an empty node, so the table still gets something
    // to place.
    if (!row)
        return make<Node>();
    row->turnRight();
    const Size cell = QOR_FamilyBattleNodeResult::getNodeSize();
    row->setPosition({cell.width / 2, cell.height / 2});
    return row;
}

RefPtr<Node> QOR_FamilyBattleLayerResult::createDefUnit(const RefPtr<QOR_FamilyBattleRole>& role, int)
{
    const auto row = make<QOR_FamilyBattleNodeResult>(role);
    if (!row)
        return make<Node>();
    row->turnLeft();
    const Size cell = QOR_FamilyBattleNodeResult::getNodeSize();
    row->setPosition({cell.width / 2, cell.height / 2});
    return row;
}

void QOR_FamilyBattleLayerResult::updateTime()
{
    // Both times are widened to signed 64 bits before the subtraction, so a stage stamp already
    // passed gives a negative value: 100 - 130 is -30, not a huge number.
    m_countdown.show(isRunning(), *m_pLabelTimeLeft,
                     i64{controller().getBattleInfo().getNextStageStamp()} - i64{serverTime()});
}

void QOR_FamilyBattleLayerResult::onShow(QOR_MsgBuffer& reply)
{
    removeLoading();
    // The reply holds two lists back to back, the left table's first; reading them in the other
    // order would swap the sides.
    m_left.setGroupDataSource(reply.readList<QOR_FamilyBattleRole>());
    m_right.setGroupDataSource(reply.readList<QOR_FamilyBattleRole>());
    // The tables were added before the sources had data, so they are reloaded to pick up the rows.
    m_leftTable->reload();
    m_rightTable->reload();
}

void QOR_FamilyBattleLayerResult::onBattleInfo()
{
    m_countdown.rearm();
}

void QOR_FamilyBattleLayerResult::onBtnRewardClicked()
{
    pushWindow(controller().makeWindow<QOR_FamilyBattleLayerReward>());
}

void QOR_FamilyBattleLayerResult::onBtnHelpClicked()
{
    pushWindow(QOR_LayerFunctionRule::create(familybattle::kRuleKey, true));
}

QOR_FamilyBattleNodeResult::QOR_FamilyBattleNodeResult(RefPtr<QOR_FamilyBattleRole> role)
    : QOR_ResWindow("res/family_battle_node_result.ccbi"), m_role(std::move(role))
{
    QOR_BIND(m_pLabelName, m_pLabelScore, m_pLabelEnergyOwner, m_pLabelEnergyGet, m_pLabelLevel, m_pNodeSize,
             m_pNodeInfo, m_pNodeAvatar, m_pNodeIcon, m_pSpriteSelfPanel, m_pSpriteOppoPanel, m_pSpriteSelfCell,
             m_pSpriteOppoCell);
    bindSize();
}

bool QOR_FamilyBattleNodeResult::setData(const RefPtr<QOR_FamilyBattleRole>& role)
{
    m_role = role;
    return true;
}

void QOR_FamilyBattleNodeResult::onFinishedInitialize()
{
    // Without a role the row keeps the layout's own texts and gets no head icon.
    if (!m_role)
        return;
    const QOR_FamilyBattleRole& role = *m_role;
    m_pLabelName->setText(role.getName());
    m_pLabelScore->setText(std::to_string(role.getScore()));
    m_pLabelEnergyOwner->setText(std::to_string(role.getEnergyOwner()));
    m_pLabelEnergyGet->setText(std::to_string(role.getEnergyGet()));
    m_pLabelLevel->setText(std::to_string(role.getLevel()));
    const auto head = make<Sprite>();
    NSGameHelper::setRoleIcon(head.get(), true, role.getIconIndex(), 0);
    m_pNodeIcon->addChild(head);
}

void QOR_FamilyBattleNodeResult::turnRight()
{
    m_pNodeAvatar->setPosition({kAvatarShift, 0});
    m_pNodeInfo->setPosition({0, 0});
    m_pSpriteSelfPanel->setVisible(true);
    m_pSpriteSelfCell->setVisible(true);
    m_pSpriteOppoPanel->setVisible(false);
    m_pSpriteOppoCell->setVisible(false);
}

void QOR_FamilyBattleNodeResult::turnLeft()
{
    m_pNodeAvatar->setPosition({-kAvatarShift, 0});
    // Not a plain mirror of turnRight: the avatar changes from 84 to -84, but the info block goes
    // from 0 to 100.
    m_pNodeInfo->setPosition({kInfoShift, 0});
    m_pSpriteSelfPanel->setVisible(false);
    m_pSpriteSelfCell->setVisible(false);
    m_pSpriteOppoPanel->setVisible(true);
    m_pSpriteOppoCell->setVisible(true);
}

namespace {

constexpr float kFirstRow = 500;
constexpr float kRowStep = 39;
constexpr Color kYellow{255, 255, 0};
constexpr Color kGreen{0, 255, 0};

struct Slot {
    // The point of the label that lies on x: 1 is its right edge, 0 its left edge and 0.5 its
    // middle.
    float anchorX;
    float x;
};

/// Where item j of a reward of c items goes.
Slot slotOf(std::size_t c, std::size_t j)
{
    if (c == 1)
        return {0.5f, 326};
    // Two items meet around 326, the first ending at 322 and the second starting at 330, whatever
    // the length of their texts.
    if (c == 2)
        return j == 0 ? Slot{1, 322} : Slot{0, 330};
    // Three items spread evenly around 326, with the outer ones anchored 76 away and growing
    // outwards.
    if (j == 0)
        return {1, 250};
    return j == 1 ? Slot{0.5f, 326} : Slot{0, 402};
}

} // namespace

QOR_FamilyBattleLayerReward::QOR_FamilyBattleLayerReward()
    : FeatureWindow("res/family_layer_battle_reward.ccbi", Modal::FullScreen)
{
    setHeaderVisible(false);
    QOR_BIND(m_pNodeContainer);
    bindClose("onCloseClick");
}

void QOR_FamilyBattleLayerReward::onFinishedInitialize()
{
    const auto rewards = instance<QOR_FamilyConfigure>().getBattleData().getRewardList();
    for (std::size_t k = 0; k < rewards.size(); ++k) {
        // Rows go downwards: for k = 2, y is 500 - 39 * 2 = 422.
        const float y = kFirstRow - kRowStep * float(k);
        const auto desc = m_pNodeContainer->emplaceChild<Label>(rewards[k]->getDesc(), 22.0f);
        desc->setAnchor({0, 0.5f});
        desc->setPosition({54, y});
        desc->setTextColor(kYellow);
        const auto& items = rewards[k]->getItems();
        for (std::size_t j = 0; j < items.size(); ++j) {
            // An item that the tables do not know is left out.
            const QOR_ItemTemplate* item = findItemTemplate(u32(items[j].id));
            if (!item)
                continue;
            // The slot follows the item's place in the reward, skipped items included: if the
            // first of two is unknown, the second still starts at 330.
            const Slot slot = slotOf(items.size(), j);
            const auto label =
                m_pNodeContainer->emplaceChild<Label>(fmt::format("{}x{}", item->getName(), items[j].count), 20.0f);
            label->setAnchor({slot.anchorX, 0.5f});
            label->setPosition({slot.x, y});
            label->setTextColor(j == 0 ? kYellow : kGreen);
        }
    }
}
