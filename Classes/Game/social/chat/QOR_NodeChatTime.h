#pragma once

#include "Game/core/window/QOR_ResWindow.h"

/// The time of a message, between two messages far apart in time. Its origin is its top centre.
class QOR_NodeChatTime : public QOR_ResWindow {
public:
    explicit QOR_NodeChatTime(i64 time = 0);

    static Size getNodeSize() { return nodeSizeOf<QOR_NodeChatTime>(); }
    /// How the time reads from `now`, both in the local zone: a clock time today, a weekday, or how long ago.
    static std::string describe(i64 time, i64 now);

    void onResetWnd() override;

private:
    i64 m_time;

    RefPtr<Node> m_pNodeSize;
    RefPtr<Label> m_pTime;
};
