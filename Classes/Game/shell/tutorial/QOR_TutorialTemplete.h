#pragma once

#include "Game/core/config/QOR_ClientData.h"

/// One step of the tutorial's script.
class QOR_TutorialTemplete : public QOR_ClientData {
public:
    static constexpr int kNoSound = -1;

    bool readXmlNode(const QOR_XmlNode& node) override;
    /// Takes over the cell index, the silent steps and the feature of the step that follows: they are looked up
    /// in the row before the current one.
    void lookAheadTo(const QOR_TutorialTemplete& next);

    /// Its place in the script, from 1.
    int getID() const { return m_id; }
    void setID(int id) { m_id = id; }
    int getType() const { return m_type; }
    /// A talk is tapped away; any other step points at its node.
    bool isTalk() const { return m_type == kTalkType; }
    /// The tag of the "tutorial" node that the step waits for.
    int getTagID() const { return m_tagId; }
    int getRoleLevel() const { return m_roleLevel; }
    /// The group of steps, which is the unit of saved progress.
    int getPart() const { return m_part; }
    const std::string& getPartName() const { return m_partName; }
    /// Whether finishing the step saves its part.
    bool getIsCompleteNode() const { return m_isCompleteNode; }
    /// From 1; 0 for none.
    int getCellIndex() const { return m_cellIndex; }
    int getGataOpenSkip() const { return m_gataOpenSkip; }
    bool getGohome() const { return m_gohome; }
    int getSoundID() const { return m_soundId; }
    int getFunId() const { return m_funId; }
    const std::string& getText() const { return m_text; }

private:
    static constexpr int kTalkType = 2;

    int m_id = 0;
    int m_type = 0;
    int m_tagId = 0;
    int m_roleLevel = 0;
    int m_part = 0;
    std::string m_partName;
    bool m_isCompleteNode = false;
    int m_cellIndex = 0;
    int m_gataOpenSkip = 0;
    bool m_gohome = false;
    int m_soundId = kNoSound;
    int m_funId = 0;
    std::string m_text;
};
