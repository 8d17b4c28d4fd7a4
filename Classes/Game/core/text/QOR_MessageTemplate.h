#pragma once

#include "Game/core/config/QOR_ClientData.h"

#include <map>

/// One localised text. "##0" to "##9" in it stand for the values that it takes.
class QOR_MessageTemplate : public QOR_ClientData {
public:
    bool readXmlNode(const QOR_XmlNode& node) override;

    TextId getMessageID() const { return m_id; }
    const std::string& getMessageContent() const { return m_content; }
    u8 getMessageParamsNum() const { return m_paramsNum; }
    const std::string& getMessagePath() const { return m_path; }

    /// The text with its placeholders filled; a missing value is empty. A text whose placeholders do not match its
    /// count of values is an error line and gives "".
    std::string fill(const std::map<int, std::string>& values) const;

private:
    TextId m_id = 0;
    std::string m_content;
    u8 m_paramsNum = 0;
    std::string m_path;
};
