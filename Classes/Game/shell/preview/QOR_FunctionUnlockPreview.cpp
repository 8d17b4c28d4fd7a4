#include "Game/shell/preview/QOR_FunctionUnlockPreview.h"

#include "Game/shell/preview/PreviewIds.h"
#include "Game/shell/preview/QOR_UnlockPreviewConfig.h"
#include "Game/shell/preview/QOR_UnlockPreviewEntrance.h"
#include "Game/shell/preview/QOR_UnlockPreviewMain.h"

#include <algorithm>

namespace {

using Entry = QOR_UnlockPreviewServerData;

bool isWaiting(const RefPtr<Entry>& entry)
{
    return entry->getState() == Entry::State::NotTaken;
}

} // namespace

QOR_FunctionUnlockPreview::QOR_FunctionUnlockPreview() : QOR_Function(kType)
{
    onReply(preview::msg::StatesReply, &QOR_FunctionUnlockPreview::onStates);
    onReply(preview::msg::ClaimReply, &QOR_FunctionUnlockPreview::onClaim);
}

void QOR_FunctionUnlockPreview::onStates(QOR_MsgBuffer& buffer)
{
    m_entries = buffer.readList<Entry>();
}

void QOR_FunctionUnlockPreview::onClaim(QOR_MsgBuffer& buffer)
{
    if (const auto claimed = readClaimed(buffer))
        updateState(*claimed);
}

RefPtr<Node> QOR_FunctionUnlockPreview::createMainWindow(const std::any&)
{
    return makeWindow<QOR_UnlockPreviewMain>();
}

RefPtr<Node> QOR_FunctionUnlockPreview::createEntrance()
{
    return makeWindow<QOR_UnlockPreviewEntrance>();
}

bool QOR_FunctionUnlockPreview::getIsOpened()
{
    return std::ranges::any_of(m_entries, isWaiting);
}

bool QOR_FunctionUnlockPreview::checkRedPoint() const
{
    return std::ranges::any_of(m_entries, [](const RefPtr<Entry>& entry) {
        const auto* milestone = instance<QOR_UnlockPreviewConfig>().getUnlockDataById(entry->getId());
        return isWaiting(entry) && milestone && milestone->isReached();
    });
}

bool QOR_FunctionUnlockPreview::checkRewardNotGet(u8 id) const
{
    return std::ranges::any_of(m_entries, [id](const auto& entry) { return entry->getId() == id && isWaiting(entry); });
}

void QOR_FunctionUnlockPreview::updateState(u8 id)
{
    for (const RefPtr<Entry>& entry : m_entries) {
        if (entry->getId() == id)
            entry->setState(Entry::State::Taken);
    }
}

void QOR_FunctionUnlockPreview::requestUnlockPreviewInfo()
{
    sendRequest(preview::msg::States);
}

void QOR_FunctionUnlockPreview::sendGetReward(u8 id)
{
    sendRequest(preview::msg::Claim, id);
}

std::optional<u8> QOR_FunctionUnlockPreview::readClaimed(QOR_MsgBuffer& reply)
{
    u8 id = 0;
    preview::ClaimResult result{};
    if (!reply.readFields(id, result) || result != preview::ClaimResult::Claimed)
        return std::nullopt;
    return id;
}
