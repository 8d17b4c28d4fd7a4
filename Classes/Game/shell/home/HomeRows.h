/*
 * Reads the home tables' rows: a button id and the feature it leads to, and for a banner also a
 * title and a picture path. The three plain row names are aliases of one class, so the compiler
 * does not tell their rows apart.
 */
#pragma once

#include "Game/core/config/QOR_ClientData.h"
#include "Game/core/function/FunctionType.h"

/// A row of the home table: a feature that has a place on the home screen.
class HomeRow : public QOR_ClientData {
public:
    bool readXmlNode(const QOR_XmlNode& node) override
    {
        node.read("id", m_buttonId);
        // The number is cast without a lookup, so users of the row must cope with a type that has
        // no controller.
        m_functionType = FunctionType(node.get<u16>("functiontype"));
        return true;
    }

    u8 getButtonID() const { return m_buttonId; }
    FunctionType getFunctionType() const { return m_functionType; }

private:
    u8 m_buttonId = 0;
    FunctionType m_functionType = FunctionType::None;
};

using QOR_HomeHangData = HomeRow;
using QOR_HomeActivityData = HomeRow;
using QOR_HomeMoreData = HomeRow;

/// A page of the banner pager.
class QOR_HomeBannerData : public HomeRow {
public:
    bool readXmlNode(const QOR_XmlNode& node) override
    {
        node.read("functiontitle", m_functionTitle);
        node.read("resourcepath", m_resourcePath);
        return HomeRow::readXmlNode(node);
    }

    const std::string& getFunctionTitle() const { return m_functionTitle; }
    const std::string& getResourcePath() const { return m_resourcePath; }

private:
    std::string m_functionTitle;
    std::string m_resourcePath;
};
