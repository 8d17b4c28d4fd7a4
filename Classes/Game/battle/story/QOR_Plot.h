/*
 * Reads a dialogue line's speaker, voice and text from its XML node, for the story player to show.
 */
#pragma once

#include "Game/core/config/QOR_ClientData.h"

/// One line of a dialogue.
class QOR_Plot : public QOR_ClientData {
public:
    // The values start at 1, which leaves 0 free for a line that names no side.
    enum class Side { Left = 1, Right = 2 };

    bool readXmlNode(const QOR_XmlNode& node) override
    {
        node.read("headIcon", m_headIcon);
        node.read("headPos", m_headPos);
        node.read("sound", m_sound);
        node.read("text", m_text);
        node.read("name", m_headName);
        return true;
    }

    /// Empty when the last speaker goes on.
    const std::string& getHeadIcon() const { return m_headIcon; }
    Side getHeadPos() const { return m_headPos; }
    const std::string& getSound() const { return m_sound; }
    const std::string& getText() const { return m_text; }
    const std::string& getHeadName() const { return m_headName; }

private:
    std::string m_headIcon;
    // Starts as 0, neither side: a line with an icon but no side clears both portraits.
    Side m_headPos{};
    std::string m_sound;
    std::string m_text;
    std::string m_headName;
};
