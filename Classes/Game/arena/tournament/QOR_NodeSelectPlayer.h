#pragma once

#include "Game/arena/tournament/QOR_NodeSelectControl.h"

/// A player to choose, with a portrait.
class QOR_NodeSelectPlayer : public QOR_NodeSelectControl {
public:
    void setHeadID(bool isMale, u32 head, u8 title);
};
