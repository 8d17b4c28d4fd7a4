#pragma once

#include "Game/shell/entrance/QOR_FunctionEntrance.h"

/// The home screen's button for the hand book.
class QOR_HandBookNodeEntrance : public QOR_FunctionEntrance {};
