#pragma once

#include "Game/shell/entrance/QOR_FunctionEntrance.h"

/// The home screen's button for the mailbox, lit while new mail waits.
class QOR_NodeMailEntrance : public QOR_FunctionEntrance {
public:
    QOR_NodeMailEntrance();

    void onResetWnd() override;
    void onEntranceClicked() override;

protected:
    void onFinishedInitialize() override;

private:
    void checkCount();
};
