/*
 * Holds the player's campaign progress as the server reports it and sends the requests that change
 * it. The progress request goes out on loading, and its reply creates one record per difficulty.
 * Chapter replies then fill in those records, so they depend on a progress reply having come
 * first. Windows share the records by reference and read them again when the same replies reach
 * them.
 */
#include "Game/battle/campaign/QOR_FunctionAbsolved.h"

#include "Game/battle/campaign/QOR_AbsolvedLayerMain.h"
#include "Game/battle/campaign/QOR_AbsolvedNodeEntrance.h"
#include "Game/battle/campaign/config/QOR_AbsolvedConfigure.h"
#include "Game/battle/campaign/map/QOR_ChapterDataSourceEx.h"
#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/helper/Lookup.h"
#include "Game/core/net/Requests.h"

QOR_FunctionAbsolved::QOR_FunctionAbsolved() : QOR_Function(kType)
{
    // The page lists are asked for only here, so the configuration must be loaded before this
    // object is made. A difficulty without a list gets no entry, and getDataSource then gives null
    // for it.
    for (const Difficulty list : {Difficulty::Normal, Difficulty::Hard, Difficulty::God}) {
        if (QOR_ChapterPageList* pages = instance<QOR_AbsolvedConfigure>().queryChapterPageList(list))
            m_sources[list] = std::make_unique<QOR_ChapterDataSourceEx>(pages);
    }
    onReply(campaign::msg::ProgressReply, &QOR_FunctionAbsolved::RecvBattleProgress);
    onReply(campaign::msg::ChapterReply, &QOR_FunctionAbsolved::RecvBattleInfo);
}

QOR_FunctionAbsolved::~QOR_FunctionAbsolved() = default;

RefPtr<Node> QOR_FunctionAbsolved::createMainWindow(const std::any& param)
{
    const auto window = makeWindow<QOR_AbsolvedLayerMain>();
    // The cast gives null unless the parameter holds exactly an int, so an empty one leaves the
    // window on its own choice of tab.
    if (const int* wanted = std::any_cast<int>(&param); wanted && window)
        window->showList(*wanted == int(Difficulty::Hard) ? Difficulty::Hard : Difficulty::Normal);
    return window;
}

RefPtr<Node> QOR_FunctionAbsolved::createEntrance()
{
    return makeWindow<QOR_AbsolvedNodeEntrance>();
}

void QOR_FunctionAbsolved::SendBattleProgress()
{
    sendRequest(campaign::msg::Progress);
}

void QOR_FunctionAbsolved::SendBattleInfo(Difficulty list, u32 chapterId)
{
    sendRequest(campaign::msg::Chapter, list, chapterId);
}

void QOR_FunctionAbsolved::SendBattleChanllenge(Difficulty list, u32 stageId)
{
    sendRequest(campaign::msg::Fight, list, stageId);
}

void QOR_FunctionAbsolved::SendBattlePerfectReward(u32 chapterId, u8 starNeed)
{
    sendRequest(campaign::msg::ClaimBox, chapterId, starNeed);
}

void QOR_FunctionAbsolved::SendBattleDungeonRaids(u32 stageId)
{
    sendRequest(campaign::msg::Sweep, stageId);
}

QOR_BattleProgress* QOR_FunctionAbsolved::getBattleProgress(Difficulty list) const
{
    return findBy(m_progress, &QOR_BattleProgress::getType, list);
}

QOR_ChapterBestScoreInfo* QOR_FunctionAbsolved::getChapterBestScoreInfo(u32 chapterId) const
{
    return findBy(m_bestScores, &QOR_ChapterBestScoreInfo::getchapterID, chapterId);
}

QOR_ChapterDataSourceEx* QOR_FunctionAbsolved::getDataSource(Difficulty list) const
{
    const auto found = m_sources.find(list);
    return found != m_sources.end() ? found->second.get() : nullptr;
}

void QOR_FunctionAbsolved::RecvBattleProgress(QOR_MsgBuffer& reply)
{
    reply.forEach([&] {
        const auto list = reply.next<Difficulty>();
        if (!getBattleProgress(list))
            m_progress.push_back(make<QOR_BattleProgress>(list));
        // An existing record is read into again rather than replaced, because open windows hold
        // references to it.
        getBattleProgress(list)->readMsgBuffer(reply);
    });

    const std::vector<u32> perfect = reply.readList<u32>();
    // Replaces the whole set, so a chapter added by addPerfectChapterID stays only if the server
    // lists it too.
    m_perfectChapters = {perfect.begin(), perfect.end()};

    for (const auto& score : reply.readList<QOR_ChapterBestScoreInfo>()) {
        if (QOR_ChapterBestScoreInfo* kept = getChapterBestScoreInfo(score->getchapterID()))
            kept->raiseTo(score->getbestScore(), score->getchapterCount());
        else
            m_bestScores.push_back(score);
    }
}

void QOR_FunctionAbsolved::RecvBattleInfo(QOR_MsgBuffer& reply)
{
    // The fields must be read in the order difficulty, chapter, contents. Without a record for the
    // difficulty the rest of the reply is left unread.
    if (QOR_BattleProgress* progress = getBattleProgress(reply.next<Difficulty>()))
        progress->queryBattleChapterInfoByChapterID(reply.next<u32>()).readMsgBuffer(reply);
}
