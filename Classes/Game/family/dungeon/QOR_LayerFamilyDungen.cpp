/*
 * Shows one chapter of the family dungeon, with its stages, the members' blessings and the
 * progress, and plays the fight that the server reports. setData stores the chapter and refreshes;
 * without a chapter a refresh does nothing. The chosen blessing lives in the controller, not here,
 * so it outlasts a rebuild of the icons. A fight reply is turned into a battle scene pushed over
 * this window, and the flag m_refreshOnReturn makes onEnter refresh the window when the player
 * comes back.
 */
#include "Game/family/dungeon/QOR_LayerFamilyDungen.h"

#include "Game/battle/record/QOR_BattleData.h"
#include "Game/battle/record/QOR_FightRole.h"
#include "Game/battle/replay/QOR_BattleScene.h"
#include "Game/battle/result/QOR_ResultAbsolvedProxy.h"
#include "Game/core/helper/Fitting.h"
#include "Game/core/reward/QOR_RewardInfo.h"
#include "Game/family/dungeon/DungeonIds.h"
#include "Game/family/dungeon/QOR_NodeFamilyDungen.h"
#include "Game/family/guild/QOR_FamilyBlessData.h"
#include "Game/family/guild/QOR_FamilyMessage.h"
#include "Game/family/guild/QOR_FunctionFamily.h"

#include <fmt/format.h>

using namespace guild;
using namespace dungeon;

namespace {

constexpr float kBlessScale = 0.8f;
constexpr u8 kStars = 3;
constexpr u8 kPerfectRound = 20;

std::string percent(int value)
{
    return fmt::format("{}%", value);
}

} // namespace

QOR_LayerFamilyDungen::QOR_LayerFamilyDungen()
    : QOR_FamilyBuildingWindow("res/family_build_pve_dungen.ccbi", Building::Dungeon)
{
    QOR_BIND(m_pLabelProcess, m_pLabelChapter, m_pNodeList, m_pLableAddAp, m_pNodeMembleList, m_pLableAddHp,
             m_pLableName1, m_pLableName2, m_pNodeContainer);
    onReply(msg::DungeonFightReply, &QOR_LayerFamilyDungen::onFight);
}

void QOR_LayerFamilyDungen::onFinishedInitialize()
{
    NSGameHelper::adjustScrollNode(m_pNodeList.get());
    NSGameHelper::adjustScrollNode(m_pNodeContainer.get());
    // The cell maker captures the controller's pointer instead of this window, so the controller
    // must outlive the data source.
    QOR_FunctionFamily* family = &controller();
    m_source.setUnitSize(QOR_NodeFamilyDungen::getNodeSize());
    m_source.setCreateUnit([family](const RefPtr<QOR_FamilyDungenData>& stage, int) -> RefPtr<Node> {
        const auto node = make<QOR_NodeFamilyDungen>();
        // A stage whose node cannot be made gets an empty node, so the table never receives null.
        if (!node)
            return make<Node>();
        node->setDataSource(family);
        node->setData(stage, family->getNowDungeon() == u32(stage->getID()));
        const Size size = QOR_NodeFamilyDungen::getNodeSize();
        node->setPosition({size.width * 0.5f, size.height * 0.5f});
        return node;
    });
    QOR_FamilyBuildingWindow::onFinishedInitialize();
}

void QOR_LayerFamilyDungen::setData(const RefPtr<QOR_FamilyChapterData>& chapter)
{
    m_chapter = chapter;
    onResetWnd();
}

// Sorts in place, strongest first, by swapping whenever a later member is stronger. Powers 30, 50,
// 40 become 50, 30, 40 and then 50, 40, 30. An id without member data is never swapped and keeps
// its place.
void QOR_LayerFamilyDungen::sortByPower(std::vector<u32>& roleIds, const QOR_FamilyInfoData& family)
{
    for (std::size_t i = 0; i < roleIds.size(); ++i) {
        for (std::size_t j = i; j < roleIds.size(); ++j) {
            const QOR_FamilyMemberData* first = family.getMemberData(roleIds[i]);
            const QOR_FamilyMemberData* other = family.getMemberData(roleIds[j]);
            if (first && other && other->getPower() > first->getPower())
                std::swap(roleIds[i], roleIds[j]);
        }
    }
}

void QOR_LayerFamilyDungen::onResetWnd()
{
    if (!m_chapter)
        return;
    QOR_FunctionFamily& family = controller();
    // The table and the blessing strip are made once and reused by later refreshes; only their
    // contents are replaced.
    if (!m_table)
        m_table = addTableView(*m_pNodeList, m_source, TableView::FillOrder::TopDown);
    m_source.setRows(m_chapter->getStages());
    m_table->reload();
    scrollToCurrent();

    if (!m_blessings) {
        m_pNodeMembleList->removeAllChildren();
        m_blessings =
            m_pNodeMembleList->emplaceChild<ScrollView>(m_pNodeMembleList->size(), engine::Direction::Horizontal);
    }
    m_blessings->container().removeAllChildren();
    // This is a reference, so the sort below reorders the controller's own list.
    std::vector<u32>& ids = family.getBlessIdList();
    sortByPower(ids, family.getFamilyInfo());
    const Size icon = QOR_NodeFamilyBlessIcon::getNodeSize();
    m_blessings->setContentSize({float(ids.size()) * icon.width, icon.height});
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const QOR_FamilyMemberData* member = family.getFamilyInfo().getMemberData(ids[i]);
        const auto node = make<QOR_NodeFamilyBlessIcon>();
        // A skipped member still takes up its slot, since both the strip's width and the positions
        // count ids, not icons.
        if (!member || !node)
            continue;
        node->setIcon(member->getIsMale() != 0, member->getRoleHead(), member->getRoleTitle(), member->getRoleName());
        node->setPosition({float(2 * i + 1) * icon.width * 0.5f, m_pNodeMembleList->size().height * 0.5f});
        // The role id in the tag is what showChosenBless compares with the chosen blessing.
        node->setTag(int(member->getRoleID()));
        node->setScale(kBlessScale);
        m_blessings->container().addChild(node);
    }
    // The blessing chosen before stays chosen, and shows so.
    showChosenBless();
    updateBuildInfo();
    updateChapterInfo();
}

// Puts the stage before the current one at the top of the view, so the last cleared one stays in
// sight. With 10 stages of height 100 and a view of 500, index 4 gives 500 - 1000 + 300 = -200,
// while index 0 gives -500, the top. For the last two stages, or when the current stage is not in
// this chapter, the offset is 0, the bottom end.
void QOR_LayerFamilyDungen::scrollToCurrent()
{
    const auto& stages = m_chapter->getStages();
    const u32 now = controller().getNowDungeon();
    const auto current = std::ranges::find_if(stages, [now](const auto& stage) { return u32(stage->getID()) == now; });
    const auto n = std::ptrdiff_t(stages.size());
    const std::ptrdiff_t d = current == stages.end() ? -1 : current - stages.begin();
    const float view = m_pNodeList->size().height;
    const float content = m_table->contentSize().height;
    const float h = QOR_NodeFamilyDungen::getNodeSize().height;
    float offset = 0;
    if (d > 0 && d < n - 2)
        offset = view - content + float(d - 1) * h;
    else if (d == 0 && n > 2)
        offset = view - content;
    // Where the list would rest: one shorter than its view stays at the top instead of dropping to the bottom.
    m_table->setOffset(m_table->clamped({0, offset}));
}

void QOR_LayerFamilyDungen::updateChapterInfo()
{
    const std::size_t n = m_chapter->getStages().size();
    const u32 now = controller().getNowDungeon();
    // With the current stage 305, chapter 200 is behind it and counts as complete, n of n. In
    // chapter 300 the same stage means four are cleared, because the fifth is still to be won.
    if (now / kChapterStep > u32(m_chapter->getID()) / kChapterStep)
        m_pLabelProcess->setText(fmt::format("{}/{}", n, n));
    else
        m_pLabelProcess->setText(fmt::format("{}/{}", int(now % kChapterStep) - 1, n));
    m_pLabelChapter->setText(m_chapter->getName());
}

// Works as a toggle: tapping the chosen blessing sets the choice to 0, which means none. If the
// member's blessing is no longer known, a message appears and the choice stays as it was.
void QOR_LayerFamilyDungen::resetBless(u32 roleId)
{
    QOR_FunctionFamily& family = controller();
    if (!family.getBlessBufByRoleID(roleId))
        return showMessage(dungeon::text::MemberGone);
    family.setSelectBlessID(roleId == family.getSelectBlessID() ? 0 : roleId);
    showChosenBless();
}

// Relies on m_blessings, so onResetWnd must have run before. Without a choice, or without data for
// it, both bonuses read 0%.
void QOR_LayerFamilyDungen::showChosenBless()
{
    const QOR_FunctionFamily& family = controller();
    const u32 chosen = family.getSelectBlessID();
    for (const RefPtr<Node>& icon : m_blessings->container().children()) {
        if (auto* bless = dynamic_cast<QOR_NodeFamilyBlessIcon*>(icon.get()))
            bless->setSelect(chosen != 0 && u32(bless->tag()) == chosen);
    }
    const QOR_FamilyBlessData* bless = chosen != 0 ? family.getBlessBufByRoleID(chosen) : nullptr;
    m_pLableAddAp->setText(percent(bless ? bless->getAddAtr() : 0));
    m_pLableAddHp->setText(percent(bless ? bless->getAddHp() : 0));
}

// The fields are read in the order the message holds them, so no read or skip may be moved or left
// out.
void QOR_LayerFamilyDungen::onFight(QOR_MsgBuffer& reply)
{
    static constexpr ResultText kRefusals[] = {{1, QOR_FamilyMessage::requestCodeText(28)},
                                               {2, QOR_FamilyMessage::requestCodeText(33)},
                                               {3, QOR_FamilyMessage::requestCodeText(34)},
                                               {4, QOR_FamilyMessage::requestCodeText(35)},
                                               {5, QOR_FamilyMessage::requestCodeText(36)}};
    removeLoading();
    const auto result = reply.next<FightResult>();
    if (result != FightResult::Done) {
        showResult(result, kRefusals);
        if (result == FightResult::StaleBlessing) {
            QOR_FunctionFamily& family = controller();
            // The invalid ids leave the list before the refresh, which rebuilds the icons from
            // that same list.
            family.removeInvalidBlessID();
            // Nothing is left to un-choose, so the refused id is not sent again.
            family.setSelectBlessID(0);
            onResetWnd();
        }
        return;
    }
    // These three fields are not used here but must be stepped over to reach the count that
    // follows.
    reply.skip<u8>();
    reply.skip<u32>();
    reply.skip<u32>();
    if (reply.next<u16>() == 0 || !m_chapter)
        return;
    const auto record = reply.next<RefPtr<QOR_BattleData>>();
    // Made even when the reply holds no rewards, so the result proxy gets an empty set instead of
    // null.
    RefPtr<QOR_RewardInfo> rewards = make<QOR_RewardInfo>();
    if (reply.next<u16>() != 0)
        rewards->readMsgBufferReward(reply);
    QOR_FunctionFamily& family = controller();
    // If the stage is not in this chapter, the record keeps the background it came with.
    if (const QOR_FamilyDungenData* stage = m_chapter->getDungenDataByID(u16(family.getLastDungeon())))
        record->setBattleBG(stage->getBattleBg());
    const auto info =
        make<QOR_BattleInfo>(record, BattleType::FamilyDungeon, record->getDefer() ? record->getDefer()->getName() : "",
                             record->getAtker() ? record->getAtker()->getName() : "");
    info->setSpeedScale(1.0f);
    // A stage can be skipped only if it is no further than the furthest one reached: with 305 as
    // the maximum, 304 can be skipped and 306 cannot.
    info->setCanSkipBattle(family.getLastMaxDungeon() >= family.getLastDungeon());
    const auto scene = QOR_BattleScene::scene(info);
    if (!scene)
        return;
    auto proxy = std::make_shared<QOR_ResultAbsolvedProxy>();
    // Stars and the perfect round are fixed for this dungeon; only the number of rounds comes from
    // the record.
    proxy->setStar(kStars);
    proxy->setRewardInfo(rewards);
    proxy->setRound(record->getRound());
    proxy->setPerfectRound(kPerfectRound);
    scene->setResultWinProxy(proxy);
    pushBattleScene(scene);
    // Set only once the scene is pushed, so a fight that could not be shown does not cause a
    // refresh later.
    m_refreshOnReturn = true;
}

void QOR_LayerFamilyDungen::onEnter()
{
    QOR_FamilyBuildingWindow::onEnter();
    if (!m_refreshOnReturn)
        return;
    // Cleared before the refresh, so that one battle leads to one refresh and later entries skip
    // it.
    m_refreshOnReturn = false;
    // Without the player's own member data the controller has no membership to show, so the old
    // contents are left alone.
    if (controller().getFamilyInfo().getSelfData())
        onResetWnd();
}
