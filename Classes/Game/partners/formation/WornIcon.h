#pragma once

#include "Game/core/Types.h"

class QOR_ItemData;
class QOR_NodeIconUnit;
class QOR_TeamPartner;

/// The icon of a piece that `slot` wears. It takes no taps, and shimmers while a second part of its suit is worn.
/// Null for an unknown template.
RefPtr<QOR_NodeIconUnit> createWornIcon(const QOR_TeamPartner& slot, const QOR_ItemData& piece);
