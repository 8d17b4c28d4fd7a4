/*
 * Implements the calls by which other code reaches the features without naming their managers and
 * windows. Each hook forwards to a manager, a window class or a request, and keeps no state of its
 * own. Windows come back as plain nodes and lookups as plain values, and several of them can be
 * null or empty, so a caller has to check before it uses the result.
 */
#include "Game/core/Hooks.h"

#include "Game/arena/titles/QOR_TitleManager.h"
#include "Game/battle/campaign/QOR_AbsolvedLayerMain.h"
#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/net/Requests.h"
#include "Game/family/guild/QOR_FunctionFamily.h"
#include "Game/items/data/QOR_ItemTemplateData.h"
#include "Game/items/detail/QOR_ItemLayerDetail.h"
#include "Game/partners/card/QOR_NodePartnerCardUnit.h"
#include "Game/partners/data/QOR_PartnerTemplateData.h"
#include "Game/partners/detail/QOR_CardLayerDetail.h"
#include "Game/shell/account/QOR_UserManager.h"
#include "Game/shell/functions/QOR_FunctionConfigure.h"
#include "Game/shell/functions/QOR_FunctionItem.h"
#include "Game/shell/header/QOR_RoleHeaderLayer.h"
#include "Game/shell/login/QOR_ServerList.h"
#include "Game/shell/menu/QOR_LayerMainMenu.h"
#include "Game/shell/payment/QOR_IAPOLManager.h"
#include "Game/shell/tutorial/QOR_TutorialLayerFunction.h"
#include "Game/shell/tutorial/QOR_TutorialManager.h"
#include "Game/social/broadcast/QOR_LayerSystemMsg.h"
#include "Game/social/notice/NoticeIds.h"
#include "Game/social/notice/QOR_NoticeData.h"

namespace {

/// Bonds lead from card to card, and would pile them up without end.
bool mayOpenCard()
{
    // With one card open, 1 < 2 still lets a bond open a second; with two open, a third is
    // refused.
    constexpr int kMostCards = 2;
    return QOR_CardLayerDetail::s_iPartnerUICount < kMostCards;
}

} // namespace

void hooks::offerTutorialNode(engine::Node& node)
{
    instance<QOR_TutorialManager>().offerNode(node);
}

void hooks::tutorialStepDone()
{
    instance<QOR_TutorialManager>().trigpetComplete();
}

RefPtr<engine::Node> hooks::makeOwedTutorial()
{
    return QOR_TutorialLayerFunction::createOwed();
}

bool hooks::isFeatureOpen(FunctionType type)
{
    // A feature without a row in the configuration counts as open. Only a row whose level has not
    // been reached closes it.
    const QOR_FunctionItem* item = instance<QOR_FunctionConfigure>().queryFunctionItemByType(type);
    return !item || item->isLevelReached();
}

void hooks::announceIfOpened(FunctionType type, int level)
{
    // The levels must be equal, so that a feature is announced once and not again at each later
    // level. For a limit of 15, level 15 announces it and 16 does not; a caller that goes from 14
    // straight to 16 has to ask for 15 as well.
    if (level == instance<QOR_FunctionConfigure>().getFunctionLimitLevel(type))
        QOR_AbsolvedLayerMain::announce(QOR_TutorialLayerFunction::create(type));
}

RefPtr<engine::Node> hooks::makeRules(FunctionType type, engine::Size size)
{
    return instance<QOR_FunctionConfigure>().createRuleNode(type, size);
}

RefPtr<engine::Node> hooks::makeRules(std::string_view name, engine::Size size)
{
    return instance<QOR_FunctionConfigure>().createRuleNode(name, size);
}

RefPtr<engine::Node> hooks::makeMainMenu()
{
    return make<QOR_LayerMainMenu>();
}

RefPtr<engine::Node> hooks::makeRoleHeader()
{
    return make<QOR_RoleHeaderLayer>();
}

RefPtr<engine::Node> hooks::makeBroadcastBar()
{
    return make<QOR_LayerSystemMsg>();
}

RefPtr<engine::Node> hooks::makeNoticeWindow()
{
    return instance<QOR_NoticeData>().createMainWindow();
}

void hooks::requestNotices()
{
    sendRequest(notice::msg::List, u32(0));
}

// Lets the caller of requestNotices recognise the answer without knowing the notice ids.
MessageId hooks::noticesReply()
{
    return notice::msg::ListReply;
}

void hooks::roleRecorded()
{
    QOR_UserManager::getInstance()->onRoleRecord();
}

void hooks::roleLevelledUp()
{
    QOR_UserManager::getInstance()->onUpgrade();
}

void hooks::storePaymentJudged(u8 verdict, const std::string& receipt, u8 flag)
{
    // The verdict crosses the hook as a plain byte, so that callers need not know the manager's
    // enum. Its values have to agree with that enum.
    QOR_IAPOLManager::getInstance()->recvrole_pay_ios(QOR_IAPOLManager::Verdict(verdict), receipt, flag);
}

std::optional<int> hooks::chosenServer()
{
    // The list is asked only once it is known to exist; without one there is no choice to report.
    if (!QOR_ServerList::isAlive())
        return std::nullopt;
    return QOR_ServerList::getInstance()->getSelectedServerID();
}

bool hooks::isJoinedFamily()
{
    const QOR_FunctionFamily* family = findFunction<QOR_FunctionFamily>();
    // Also false while there is no family controller, so the question may come before the
    // controllers are made.
    return family && family->isJoined();
}

// The sex and the title count only when the head is 0; any other head names a partner's face. A
// title or partner without a row gives an empty string.
std::string hooks::roleFace(bool male, u32 head, u32 title)
{
    if (head == 0) {
        const QOR_TitleData* row = instance<QOR_TitleManager>().getTitleDataByID(u8(title));
        return row ? (male ? row->getMaleFace() : row->getFamaleFace()) : std::string();
    }
    // A head is a shape times this, plus a partner template's id. Head 20,001,234 is template
    // 1,234 in shape 2, and a head below 10,000,000 has shape 0.
    constexpr u32 kShapeFactor = 10'000'000;
    const QOR_PartnerTemplate* partner = findPartnerTemplate(head % kShapeFactor);
    return partner ? partner->getPartnerFace(u8(head / kShapeFactor)) : std::string();
}

// Only items and partners are looked up. Any other reward type, like an unknown id, gives nothing,
// and the caller has to find a name elsewhere.
std::optional<std::string> hooks::templateName(RewardType type, u32 id)
{
    if (type == RewardType::Item) {
        if (const QOR_ItemTemplate* item = findItemTemplate(id))
            return item->getName();
    } else if (type == RewardType::Partner) {
        if (const QOR_PartnerTemplate* partner = findPartnerTemplate(id))
            return partner->getPartnerName(1);
    }
    return std::nullopt;
}

RefPtr<engine::Node> hooks::makeItemDetail(QOR_ItemData& item, ItemPage page)
{
    return QOR_ItemLayerDetail::createByItemData(item, page);
}

RefPtr<engine::Node> hooks::makeItemDetail(QOR_ItemTemplate& itemTemplate, u16 level, u16 rank)
{
    return QOR_ItemLayerDetail::craeteByItemTemplate(itemTemplate, level, rank);
}

// Null once the limit of open cards is reached, so the caller has to accept that no window opens.
RefPtr<engine::Node> hooks::makePartnerCard(QOR_PartnerData& partner)
{
    return mayOpenCard() ? QOR_CardLayerDetail::createByPartnerData(&partner) : nullptr;
}

RefPtr<engine::Node> hooks::makePartnerCard(QOR_PartnerTemplate& partnerTemplate, u16 level, u16 rank)
{
    return mayOpenCard() ? QOR_CardLayerDetail::craeteByPartnerTemplate(&partnerTemplate, level, rank) : nullptr;
}

RefPtr<engine::Node> hooks::makeRewardCard(u32 partnerTemplate, u32 count)
{
    // This is a bare card and not the detail window, so the limit on open cards does not apply. It
    // can be null, and is then returned as it is.
    const auto card = QOR_NodePartnerCardUnit::createByTid(partnerTemplate);
    if (card)
        card->setDetail(1, 0, count);
    return card;
}
