#pragma once

// The toolbox that the windows of every feature share, all in the namespace NSGameHelper.

#include "Game/core/helper/Fitting.h"
#include "Game/core/helper/NumberFormats.h"
#include "Game/core/helper/Preferences.h"
#include "Game/core/helper/Sprites.h"
#include "Game/core/helper/Strings.h"
#include "Game/core/helper/Times.h"
#include "Game/core/text/Texts.h"
