/*
 * Takes a new role name from the edit box, checks it locally, sends it and stores it once the
 * server agrees. The end of editing strips stray separators, so onConfirmClicked reads the cleaned
 * text back from the box. The sent name is kept in m_sentName, because onRenameReply reads only a
 * result from the message and needs the name to update the role data.
 */
#include "Game/shell/settings/QOR_LayerChangeName.h"

#include "Game/core/helper/NumberFormats.h"
#include "Game/core/role/QOR_RoleData.h"
#include "Game/core/text/CommonTexts.h"
#include "Game/items/data/QOR_ItemDataCenter.h"
#include "Game/items/data/QOR_ItemTemplateData.h"
#include "Game/shell/settings/QOR_RoleInformationLayer.h"
#include "Game/shell/settings/SettingsIds.h"
#include "Game/social/filter/QOR_DirtyWordsManager.h"

namespace {

namespace text = settings::text;

constexpr u16 kRenameCard = 50017;
/// Some input methods leave it between the syllables of what was typed.
constexpr std::string_view kSixPerEmSpace = "\xE2\x80\x86";

// The card's type is needed for the count, so a card without a template counts as 0.
u32 countRenameCards()
{
    const QOR_ItemTemplate* card = findItemTemplate(kRenameCard);
    return card ? instance<QOR_ItemDataCenter>().getItemCountByTid(card->getType(), kRenameCard) : 0;
}

} // namespace

QOR_LayerChangeName::QOR_LayerChangeName() : QOR_MsgWindow("res/changename_layer.ccbi", Modal::FullScreen)
{
    QOR_BIND(m_pTTFItemNum, m_pLabelTips, m_pEditBox);
    QOR_TAP(onConfirmClicked);
    bindClose("onCloseClicked");
    bindClose("onBreakClicked");
    onReply(settings::msg::RenameReply, &QOR_LayerChangeName::onRenameReply);
}

void QOR_LayerChangeName::onFinishedInitialize()
{
    NSGameHelper::setNumber(m_pTTFItemNum, countRenameCards());
    // The tip depends only on whether the role has been renamed before; the number of cards does
    // not affect it.
    const bool isFirst = instance<QOR_RoleData>().getRenameTimes() == 0;
    m_pLabelTips->setText(getMsg(isFirst ? text::FirstRenameFree : text::RenameCost));
    m_pEditBox->setCallbacks(
        {.ended = guarded([this] { editBoxEditingDidEnd(); }), .returned = guarded([this] { popWindow(); })});
}

void QOR_LayerChangeName::editBoxEditingDidEnd()
{
    std::string name = m_pEditBox->text();
    // The search resumes at the place of the erased bytes, not after it, so separators in a row
    // all go: with two at offset 2, erasing the first moves the second to 2, where the next find
    // meets it.
    for (std::size_t at = 0; (at = name.find(kSixPerEmSpace, at)) != std::string::npos;)
        name.erase(at, kSixPerEmSpace.size());
    m_pEditBox->setText(name);
}

void QOR_LayerChangeName::onConfirmClicked()
{
    const std::string& name = m_pEditBox->text();
    if (name.empty())
        return showMessage(common::text::Notice, text::NameMissing, common::text::Ok);
    if (instance<QOR_DirtyWordsManager>().checkDirtyWords(name) || !QOR_DirtyWordsManager::checkName(name))
        return showMessage(common::text::Notice, text::NameInvalid, common::text::Ok);
    showLoading();
    QOR_RoleInformationLayer::SendRoleChangeName(name);
    // A non-empty value also tells onRenameReply that this window has sent a request, which is why
    // an empty name must never get this far.
    m_sentName = name;
}

void QOR_LayerChangeName::onRenameReply(QOR_MsgBuffer& reply)
{
    using settings::RenameResult;
    static constexpr ResultText kRefusals[] = {{RenameResult::TooLittleGold, text::TooLittleGold},
                                               {RenameResult::NameTaken, text::NameTaken},
                                               {RenameResult::NameLength, text::NameLength},
                                               {RenameResult::NameRefused, text::NameRefused}};
    // Comes before the checks below, so that the overlay goes away even when the reply is
    // unreadable or belongs to an earlier window.
    removeLoading();
    RenameResult result{};
    // A window that has sent nothing is hearing the late reply to an earlier one.
    if (!reply.readFields(result) || m_sentName.empty())
        return;
    if (result != RenameResult::Renamed)
        return showResult(result, kRefusals);

    showMessage(text::Renamed);
    QOR_RoleData& role = instance<QOR_RoleData>();
    role.setRoleName(m_sentName);
    // onFinishedInitialize only compares the count with zero, so 1 is enough to switch the tip
    // from the free rename to the cost.
    role.setRenameTimes(1);
    popWindow();
}
