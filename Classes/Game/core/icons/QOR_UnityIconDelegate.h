#pragma once

#include "Game/core/Ui.h"

/// Second base of a window that wants the taps on the cards and icons inside it.
class QOR_UnityIconDelegate {
public:
    virtual ~QOR_UnityIconDelegate() = default;

    virtual void onItemIconClickedUid(u64 /*uid*/, Node& /*sender*/) {}
    virtual void onItemIconClickedTid(u16 /*templateId*/, Node& /*sender*/) {}
    virtual void onPetIconClickedUid(u64 /*uid*/, Node& /*sender*/) {}
    virtual void onPetIconClickedTid(u16 /*templateId*/, Node& /*sender*/) {}
};
