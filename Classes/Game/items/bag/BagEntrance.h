#pragma once

#include "Game/shell/entrance/QOR_FunctionEntrance.h"

/// An entrance to the bag, whose red point follows the player's items.
class BagEntrance : public QOR_FunctionEntrance {
public:
    void onResetWnd() override;
    void onMsgDeliver(MessageId id, QOR_MsgBuffer& buffer) override;

protected:
    BagEntrance();

    void onFinishedInitialize() override;

private:
    virtual bool hasSomethingWaiting() const = 0;
};
