#pragma once

#include "Game/core/Ui.h"

/// Numbers as texts and as pictures. The label setters ignore null.
namespace NSGameHelper {

/// From 100,000 on in ten-thousands, rounded down. `asCount` marks it as a number of things.
std::string FormatNumber(u64 value, bool asCount = false);
/// Rounded up, as a price is.
std::string CeilNumber(u64 value, bool asCount = false);
void LabelFormatNumber(Label* label, u64 value, bool asCount = false);
void LabeCeilNumber(Label* label, u64 value, bool asCount = false);

/// Shows all the digits.
template <std::integral Number>
void setNumber(Label* label, Number value)
{
    if (label)
        label->setText(std::to_string(value));
}

/// A heal (above 0) or a hit in battle digits. The node is moved left by half its width, to centre it.
RefPtr<Node> createDamageNumber(i64 value, bool crit);
/// Likewise a change of rage, behind the rage icon.
RefPtr<Node> createDamageNumber(i64 value);

} // namespace NSGameHelper
