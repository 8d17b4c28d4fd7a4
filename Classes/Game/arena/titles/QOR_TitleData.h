#pragma once

#include "Game/core/config/QOR_ClientData.h"

/// An arena title, with the pictures that stand for a role who has chosen no partner as head.
class QOR_TitleData : public QOR_ClientData {
public:
    bool readXmlNode(const QOR_XmlNode& node) override;

    u8 getID() const { return m_id; }
    u16 getNeedLevel() const { return m_needLevel; }
    u16 getNeedRank() const { return m_needRank; }
    const std::string& getMaleFace() const { return m_maleFace; }
    const std::string& getMaleCard() const { return m_maleCard; }
    const std::string& getFamaleFace() const { return m_femaleFace; }
    const std::string& getFamaleCard() const { return m_femaleCard; }

private:
    u8 m_id = 0;
    u16 m_needLevel = 0;
    u16 m_needRank = 0;
    std::string m_maleFace;
    std::string m_maleCard;
    std::string m_femaleFace;
    std::string m_femaleCard;
};
