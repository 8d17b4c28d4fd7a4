#pragma once

#include "Game/core/window/QOR_ResWindow.h"

/// The banner of one type of daily dungeon. On the type's days it opens the levels.
class QOR_BattleDailyTypeNode : public QOR_ResWindow {
public:
    explicit QOR_BattleDailyTypeNode(int type);

    static RefPtr<QOR_BattleDailyTypeNode> createTypeNode(int type) { return make<QOR_BattleDailyTypeNode>(type); }
    static Size getNodeSize() { return nodeSizeOf<QOR_BattleDailyTypeNode>(0); }

private:
    void onFinishedInitialize() override;
    void onDungeonClicked();

    int m_type;
    RefPtr<MenuItem> m_pMenuItem;
};
