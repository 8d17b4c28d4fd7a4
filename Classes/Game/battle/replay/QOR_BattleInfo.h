#pragma once

#include "Game/battle/record/QOR_BattleData.h"

/// A battle record with the way a mode wants it shown.
class QOR_BattleInfo : public engine::Ref {
public:
    QOR_BattleInfo() = default;
    /// As a rule the top text names the opponent and the bottom text the player.
    QOR_BattleInfo(RefPtr<QOR_BattleData> record, BattleType type, std::string topText, std::string bottomText);
    /// Labelled with the names of the record's two owners.
    static RefPtr<QOR_BattleInfo> betweenOwners(const RefPtr<QOR_BattleData>& record, BattleType type);

    const RefPtr<QOR_BattleData>& getBattleData() const { return m_record; }
    void setBattleData(RefPtr<QOR_BattleData> record) { m_record = std::move(record); }
    const std::string& getTopText() const { return m_topText; }
    void setTopText(std::string text) { m_topText = std::move(text); }
    const std::string& getButtomText() const { return m_bottomText; }
    void setButtomText(std::string text) { m_bottomText = std::move(text); }
    bool getCanSkipBattle() const { return m_canSkip; }
    void setCanSkipBattle(bool canSkip) { m_canSkip = canSkip; }
    BattleType getBattleType() const { return m_type; }
    void setBattleType(BattleType type) { m_type = type; }
    /// The replay's pace does not depend on it.
    float getSpeedScale() const { return m_speedScale; }
    void setSpeedScale(float scale) { m_speedScale = scale; }

    /// One character for each defender's position, '1' for a boss. A longer text leaves the list empty.
    void setBossList(std::string_view list);
    const std::string& getBossList() const { return m_bossList; }
    bool hasBoss() const { return m_bossList.find('1') != std::string::npos; }

private:
    RefPtr<QOR_BattleData> m_record;
    BattleType m_type = BattleType::Other;
    std::string m_topText;
    std::string m_bottomText;
    std::string m_bossList;
    bool m_canSkip = true;
    float m_speedScale = 1;
};
