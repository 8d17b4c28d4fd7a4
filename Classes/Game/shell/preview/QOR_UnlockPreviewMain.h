#pragma once

#include "Game/core/window/FeatureWindow.h"

class QOR_FunctionUnlockPreview;
class QOR_UnlockPreviewData;

/// The growth road: the milestones in a zigzag, the highest at the top, each with a box to look into or to claim.
class QOR_UnlockPreviewMain : public FeatureWindow<QOR_FunctionUnlockPreview>, private engine::TableSource {
public:
    QOR_UnlockPreviewMain();

    void onRewardClick(const QOR_UnlockPreviewData& milestone);

private:
    void onClaimReply(QOR_MsgBuffer& buffer);

    void onFinishedInitialize() override;
    void adjustTableviewOffset();
    void showReward(u8 id, bool isPreview);

    std::size_t cellCount() override;
    Size cellSize(std::size_t index) override;
    void fillCell(engine::TableCell& cell, std::size_t index) override;

    RefPtr<TableView> m_table;
    RefPtr<Node> m_pNodeContainer;
};
