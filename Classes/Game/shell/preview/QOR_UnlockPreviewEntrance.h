#pragma once

#include "Game/shell/entrance/QOR_NodeHoverEntry.h"

/// The home screen's entrance to the growth road, with a red point while a reward can be claimed. The road opens
/// over the home screen, so that closing it leads back there.
class QOR_UnlockPreviewEntrance : public QOR_NodeHoverEntry {
public:
    QOR_UnlockPreviewEntrance();

    void onResetWnd() override;

private:
    void onFinishedInitialize() override;
    void updateRedPoint();

    RefPtr<Node> m_redPoint;
};
