#pragma once

#include "Game/shell/entrance/QOR_FunctionEntrance.h"

class QOR_FunctionFamily;

/// The family's button on the home screen, with a red point while any of the guild's checks asks for the player.
class QOR_FamilyEntrance : public QOR_FunctionEntrance {
public:
    void onResetWnd() override;
    void checkRedPoint();

protected:
    void onFinishedInitialize() override;
    void onEnter() override;
    void onExit() override;

private:
    QOR_FunctionFamily* controller() const;
};
