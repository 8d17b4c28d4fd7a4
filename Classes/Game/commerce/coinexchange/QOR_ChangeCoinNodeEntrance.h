#pragma once

#include "Game/shell/entrance/QOR_NodeHoverEntry.h"

/// The coin exchange's icon on the home screen.
class QOR_ChangeCoinNodeEntrance : public QOR_NodeHoverEntry {};
