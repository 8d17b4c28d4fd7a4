#pragma once

#include "Game/shell/entrance/QOR_FunctionEntrance.h"

/// The home screen's button for the friends, lit while energy waits, a request has come or a friend wrote.
class QOR_FriendNodeEntrance : public QOR_FunctionEntrance {
public:
    QOR_FriendNodeEntrance();

    void onResetWnd() override;
    void onEntranceClicked() override;

protected:
    void onFinishedInitialize() override;
};
