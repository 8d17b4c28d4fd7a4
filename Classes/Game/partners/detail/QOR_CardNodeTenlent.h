#pragma once

#include "Game/core/window/QOR_ResWindow.h"

class QOR_PartnerDestiny;

/// The card window's section on a partner's bonds.
class QOR_CardNodeTenlent : public QOR_ResWindow {
public:
    QOR_CardNodeTenlent();

    /// Shows the first four, and lights those that hold for the owned partner `uid`; none for 0.
    void setPartnerDestinies(const RefList<QOR_PartnerDestiny>& destinies, u64 uid);

private:
    std::array<RefPtr<Node>, 4> m_slots;
};
