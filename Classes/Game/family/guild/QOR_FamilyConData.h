/*
 * Reads a configuration row that pairs an id with a picture. QOR_FamilyConfigure searches these
 * rows by id to get the picture.
 */
#pragma once

#include "Game/core/config/QOR_ClientData.h"

/// The picture of a way to contribute.
class QOR_FamilyConData : public QOR_ClientData {
public:
    bool readXmlNode(const QOR_XmlNode& node) override
    {
        node.read("id", m_id);
        node.read("pic", m_pic);
        return true;
    }

    int getID() const { return m_id; }
    const std::string& getPic() const { return m_pic; }

private:
    int m_id = 0;
    std::string m_pic;
};
