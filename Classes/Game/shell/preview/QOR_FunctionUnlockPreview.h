#pragma once

#include "Game/core/function/QOR_Function.h"
#include "Game/shell/preview/QOR_UnlockPreviewServerData.h"

#include <optional>

/// The controller of the growth road, which knows the rewards that are still to be taken. The feature is open while
/// there is one.
class QOR_FunctionUnlockPreview : public QOR_Function {
public:
    static constexpr FunctionType kType = FunctionType::UnlockPreview;

    QOR_FunctionUnlockPreview();

    void onLoading() override { requestUnlockPreviewInfo(); }
    RefPtr<engine::Node> createMainWindow(const std::any& param) override;
    RefPtr<engine::Node> createEntrance() override;
    bool getIsOpened() override;

    /// Whether a reward can be claimed now.
    bool checkRedPoint() const;
    bool checkRewardNotGet(u8 id) const;

    static void requestUnlockPreviewInfo();
    static void sendGetReward(u8 id);
    /// The milestone whose reward the reply grants; nothing for a refusal or a reply that is cut short.
    static std::optional<u8> readClaimed(QOR_MsgBuffer& reply);

private:
    void onStates(QOR_MsgBuffer& buffer);
    void onClaim(QOR_MsgBuffer& buffer);

    void updateState(u8 id);

    RefList<QOR_UnlockPreviewServerData> m_entries;
};
