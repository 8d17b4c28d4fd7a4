#pragma once

#include "Game/shell/entrance/QOR_FunctionEntrance.h"

/// The home screen's button for the partner list.
class QOR_PartnerNodeEntrance : public QOR_FunctionEntrance {
public:
    void onEntranceClicked() override;
};
