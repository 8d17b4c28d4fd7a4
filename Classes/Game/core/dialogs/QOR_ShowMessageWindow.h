#pragma once

#include "Game/core/dialogs/PassingText.h"

/// The toast. A new one pushes the earlier ones up, and takes the place of one that says the same.
class QOR_ShowMessageWindow : public PassingText {
public:
    explicit QOR_ShowMessageWindow(std::string_view text);

private:
    void onResetWnd() override;
    void onEnter() override;
    void stackEarlierToasts();

    RefPtr<Node> m_pNodePlate;
};
