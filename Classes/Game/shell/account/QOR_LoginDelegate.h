#pragma once

#include <string_view>

class QOR_ServerZoneDetail;

/// What the account manager needs from the login window.
class QOR_LoginDelegate {
public:
    virtual ~QOR_LoginDelegate() = default;

    virtual void showServerNode(bool shown) = 0;
    virtual void showAccountNode(bool shown) = 0;
    virtual void setAccount(std::string_view account) = 0;
    /// Makes this the server to log in at.
    virtual void setServerDetail(const QOR_ServerZoneDetail& server) = 0;
    virtual void onRegisterAccountSuccessed() = 0;
    virtual void showLogin() = 0;
    virtual void onTecenteLogined() = 0;
};
