#pragma once

#include "Game/core/window/QOR_ResWindow.h"
#include "Game/family/guild/QOR_FamilyBattleLog.h"

class QOR_RichText;

/// One fight of the guild battle's log, told from the side of the member it names, with a replay button.
class QOR_FamilyBattleNodeAttack : public QOR_ResWindow {
public:
    using ReplayCallback = std::function<void(u64 replayId)>;

    QOR_FamilyBattleNodeAttack();

    bool setData(const RefPtr<QOR_FamilyBattleLog>& log, std::string name);
    void turnLeft();
    void setReplayProcessCB(ReplayCallback callback) { m_replay = std::move(callback); }
    void onResetWnd() override;
    void onMenuReplayClicked();

    static Size getNodeSize() { return nodeSizeOf<QOR_FamilyBattleNodeAttack>(); }
    /// The text of a fight told from the side of the member of that name.
    static std::string describe(const QOR_FamilyBattleLog& log, const std::string& name);

private:
    RefPtr<Node> m_pNodeSize;

    RefPtr<QOR_FamilyBattleLog> m_log;
    std::string m_name;
    ReplayCallback m_replay;
    RefPtr<QOR_RichText> m_text;
};
