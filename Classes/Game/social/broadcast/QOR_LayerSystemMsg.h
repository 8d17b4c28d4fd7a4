#pragma once

#include "Game/core/window/QOR_MsgWindow.h"

/// The bar under the role header, across which the broadcasts scroll one at a time. It is hidden while idle.
class QOR_LayerSystemMsg : public QOR_MsgWindow {
public:
    QOR_LayerSystemMsg();

private:
    void onFinishedInitialize() override;
    void onBroadcast();
    void onMsgScrollOver();
    void scrollMsg(std::string_view markup);

    RefPtr<Label> m_pTextTemplate;
    RefPtr<Node> m_pNode;
    bool m_busy = true;
};
