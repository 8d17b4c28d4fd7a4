#pragma once

#include "Desktop/DesktopHost.h"

#include <vector>

/// The desktop's host, except that it notes links down where that would start a browser.
class PilotHost : public desktop::DesktopHost {
public:
    using DesktopHost::DesktopHost;

    const std::vector<std::string>& openedLinks() const { return m_openedLinks; }

protected:
    bool showLink(const std::string& url) override
    {
        m_openedLinks.push_back(url);
        return true;
    }

private:
    std::vector<std::string> m_openedLinks;
};
