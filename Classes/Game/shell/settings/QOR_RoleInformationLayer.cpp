/*
 * Shows the role's name, level, experience, VIP level and face above a scrolling list of setting
 * rows, and opens the windows that change the face and the name. It also holds the static senders
 * those windows use, so the requests leave from here while the windows themselves store the
 * results. This layer listens to the same replies merely to redraw. Gift codes are handled here
 * from end to end: the row calls redeemGiftCode, and onGiftCodeReply shows the refusal or the
 * rewards.
 */
#include "Game/shell/settings/QOR_RoleInformationLayer.h"

#include "Game/commerce/rechargeshop/QOR_VipLayerDescription.h"
#include "Game/core/helper/Fitting.h"
#include "Game/core/helper/Preferences.h"
#include "Game/core/reward/QOR_LayerIconRewardMore.h"
#include "Game/core/reward/QOR_RewardInfo.h"
#include "Game/core/text/CommonTexts.h"
#include "Game/shell/account/AccountIds.h"
#include "Game/shell/account/QOR_UserManager.h"
#include "Game/shell/gates/QOR_GameController.h"
#include "Game/shell/header/LevelProgress.h"
#include "Game/shell/header/OwnFace.h"
#include "Game/shell/settings/QOR_LayerChangeHead.h"
#include "Game/shell/settings/QOR_LayerChangeName.h"
#include "Game/shell/settings/QOR_SettingNodeBase.h"
#include "Game/shell/settings/QOR_SettingNodeCodeGift.h"
#include "Game/shell/settings/QOR_SettingNodeMusic.h"
#include "Game/shell/settings/SettingsIds.h"
#include "Game/social/chat/QOR_ChatDataCenter.h"
#include "Game/social/feedback/FeedbackIds.h"
#include "Game/social/feedback/QOR_FeedbackLayerMain.h"

#include <fmt/format.h>

namespace {

namespace text = settings::text;

constexpr u32 kGiftCodeSwitch = 1;
/// From this level on the face can be changed without a VIP level.
constexpr int kFreeFaceLevel = 40;

// An empty code is refused here without a request. Otherwise the loading overlay stays up until
// onGiftCodeReply removes it.
void redeemGiftCode(const std::string& code)
{
    if (code.empty())
        return QOR_ResWindow::showMessage(text::CodeMissing);
    QOR_ResWindow::showLoading();
    sendRequest(settings::msg::GiftCode, code);
}

// Builds the rows in the order in which they appear from the top. Some depend on a switch, the
// platform or the feedback setting, so the count varies and initUnits has to measure the result.
RefList<Node> createSettingRows(QOR_Window* window)
{
    RefList<Node> rows{make<QOR_SettingNodeMusic>()};
    // The callback goes to the right-hand button, the one button these rows show; the left one
    // gets an empty callback. A row that could not be made is added as null and dropped at the
    // end.
    const auto add = [&rows](const RefPtr<QOR_SettingNodeBase>& row, QOR_ResWindow::Callback onButton) {
        if (row)
            row->SetCallBack({}, std::move(onButton));
        rows.emplace_back(row);
    };

    if (NSGameHelper::isFunctionOfXml(kGiftCodeSwitch))
        rows.emplace_back(make<QOR_SettingNodeCodeGift>(redeemGiftCode));
    if (QOR_UserManager::getInstance()->getPlatformId() == platform::Jingling) {
        add(QOR_SettingNodeBase::createBig(text::AccountCentre, text::AccountCentreInfo, text::AccountCentre),
            [] { QOR_UserManager::getInstance()->doOpenCenter(); });
    }
    add(QOR_SettingNodeBase::create(text::LogoutTitle, text::LogoutInfo, "", text::Logout),
        [] { QOR_UserManager::getInstance()->doLogout(); });
    if (instance<QOR_GameController>().getFeedbackOpen()) {
        // The window is captured as a plain pointer. It holds the list, the list holds this row
        // and the row holds the callback, so a counted reference would close a cycle.
        add(QOR_SettingNodeBase::create(feedback::text::RowTitle, feedback::text::RowInfo, "",
                                        feedback::text::RowButton),
            [window] { window->pushWindow(make<QOR_FeedbackLayerMain>()); });
    }
    add(QOR_SettingNodeBase::create(text::ClearChatTitle, text::ClearChatInfo, "", common::text::Ok), [] {
        QOR_ResWindow::showMessage(text::ChatCleared);
        instance<QOR_ChatDataCenter>().clearChatCache();
    });

    // Has to run before the rows are returned: initUnits would give a null row a blank place in
    // the height and then call setPosition on it.
    std::erase_if(rows, [](const RefPtr<Node>& row) { return !row; });
    return rows;
}

} // namespace

QOR_RoleInformationLayer::QOR_RoleInformationLayer() : QOR_MsgWindow("res/role_information.ccbi", Modal::FullScreen)
{
    QOR_BIND(m_pRoleName, m_pRoleLevel, m_pRoleExp, m_pRoleVip, m_pRoleCard, m_pPanel);
    QOR_TAP(onChangeHeadClicked, onChangeNameClikced, onVipClick);
    bindClose("onCloseClick");
    onReply(settings::msg::ChangeHeadReply, &QOR_RoleInformationLayer::onChangeHeadReply);
    onReply(settings::msg::RenameReply, &QOR_RoleInformationLayer::onRenameReply);
    onReply(settings::msg::GiftCodeReply, &QOR_RoleInformationLayer::onGiftCodeReply);
}

// Static, so that the face chooser can send without holding a pointer to this layer. The reply
// reaches the windows through their own onReply handlers.
void QOR_RoleInformationLayer::SendRoleChangeHead(u32 head)
{
    sendRequest(settings::msg::ChangeHead, head);
}

void QOR_RoleInformationLayer::SendRoleChangeName(const std::string& name)
{
    sendRequest(settings::msg::Rename, name);
}

void QOR_RoleInformationLayer::onFinishedInitialize()
{
    // The view has to exist before onResetWnd, which ends in initUnits and puts the list into it.
    m_view = m_pPanel->emplaceChild<ScrollView>(m_pPanel->size());
    onResetWnd();
}

// Redraws everything from the role data and builds the setting rows anew, so text typed into the
// gift code row is lost and the list is back at its top.
void QOR_RoleInformationLayer::onResetWnd()
{
    const QOR_RoleData& role = instance<QOR_RoleData>();
    showName();
    m_pRoleLevel->setText(fillMsg(text::Level, role.getLevel()));
    updataExp();
    m_pRoleVip->setText(fillMsg(text::VipLevel, role.getVipLevel()));
    showOwnFace(m_pRoleCard);
    initUnits();
}

void QOR_RoleInformationLayer::showName()
{
    m_pRoleName->setText(instance<QOR_RoleData>().getRoleName());
}

void QOR_RoleInformationLayer::updataExp()
{
    const LevelProgress progress = LevelProgress::current();
    m_pRoleExp->setText(fmt::format("{}/{}", progress.gained, progress.needed));
}

void QOR_RoleInformationLayer::initUnits()
{
    const RefList<Node> rows = createSettingRows(this);
    const Size unit = QOR_SettingNodeBase::getUnitSize();
    const auto list = make<Node>();
    list->setSize({m_pPanel->size().width, float(rows.size()) * unit.height});
    // Starts at the top edge, centred across. A row's origin is its bottom-left corner, so y drops
    // by one height before each placing: 4 rows of 100 land at 300, 200, 100 and 0, and a row 560
    // wide in a panel of 600 gets x = 20.
    Vec2 place{(list->size().width - unit.width) / 2, list->size().height};
    for (const RefPtr<Node>& row : rows) {
        place.y -= unit.height;
        row->setPosition(place);
        list->addChild(row);
    }
    NSGameHelper::showFromTop(*m_view, list);
}

void QOR_RoleInformationLayer::onChangeHeadClicked()
{
    const QOR_RoleData& role = instance<QOR_RoleData>();
    // Either condition is enough to open the chooser: level 39 with VIP 0 is refused, while level
    // 39 with VIP 1 and level 40 with VIP 0 both pass.
    if (role.getLevel() < kFreeFaceLevel && role.getVipLevel() == 0)
        return showMessage(text::FaceLocked);
    pushWindow(make<QOR_LayerChangeHead>());
}

void QOR_RoleInformationLayer::onVipClick()
{
    QOR_VipLayerDescription::show();
}

void QOR_RoleInformationLayer::onChangeNameClikced()
{
    pushWindow(make<QOR_LayerChangeName>());
}

void QOR_RoleInformationLayer::onChangeHeadReply(const settings::ChangeHeadReply& reply)
{
    // A refusal changes nothing here, and the chooser tells the player about it.
    if (reply.result == settings::ChangeHeadResult::Changed)
        onResetWnd();
}

void QOR_RoleInformationLayer::onRenameReply()
{
    // Drawing at once would show the old name, as the role data is not updated yet. The result is
    // not looked at: after a refusal, showName just draws the unchanged name again.
    startTimer(&QOR_RoleInformationLayer::showName, settings::kOnceRenamed);
}

void QOR_RoleInformationLayer::onGiftCodeReply(QOR_MsgBuffer& reply)
{
    using settings::GiftCodeResult;
    static constexpr ResultText kRefusals[] = {
        {GiftCodeResult::Unknown, text::CodeUnknown},          {GiftCodeResult::Used, text::CodeUsed},
        {GiftCodeResult::Expired, text::CodeExpired},          {GiftCodeResult::TryLater, text::TryLater},
        {GiftCodeResult::KindUsed, text::CodeKindUsed},        {GiftCodeResult::OtherServer, text::CodeOtherServer},
        {GiftCodeResult::OtherChannel, text::CodeOtherChannel}};
    removeLoading();
    // Reading the result moves the buffer on to the gifts, so this must stay ahead of readList.
    if (const auto result = reply.next<GiftCodeResult>(); result != GiftCodeResult::Redeemed)
        return showResult(result, kRefusals, text::CodeFailed);

    // The reply can list several gifts, each with its own rewards. They are joined in order, so
    // that one window shows them all.
    RewardList rewards;
    for (const auto& gift : reply.readList<QOR_RewardInfo>())
        rewards.insert(rewards.end(), gift->getRewardArray().begin(), gift->getRewardArray().end());
    pushWindow(QOR_LayerIconRewardMore::create(rewards));
}
