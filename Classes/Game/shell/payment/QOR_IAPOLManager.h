#pragma once

#include "Engine/services/Plugins.h"
#include "Game/core/config/QOR_Singleton.h"
#include "Game/shell/payment/QOR_PayTemplate.h"

/// Passes the payment plugin's results on to `QOR_IAPOLManager`.
class QOR_IAPOnlinePayListener : public engine::PayResultListener {
public:
    void onPayResult(engine::PayResult result, const std::string& message, const engine::PluginParams& params) override;
};

/// The gold packages, and their purchase through the channel's payment plugin. The client only reports a payment:
/// the game server decides what was paid.
class QOR_IAPOLManager {
public:
    /// The game server's word on a receipt.
    enum class Verdict : u8 { Verified = 1, Invalid = 2, AlreadyUsed = 3 };

    QOR_IAPOLManager();

    static QOR_IAPOLManager* getInstance() { return &instance<QOR_IAPOLManager>(); }
    static void purgeManager() { QOR_Singleton<QOR_IAPOLManager>::destroyInstance(); }

    void loadPlugins();

    void reloadConfig();
    /// In the order of the file.
    const RefList<QOR_PayTemplate>& getPayArray() const { return m_packages; }
    /// Null for an unknown id.
    QOR_PayTemplate* getPayTemplate(int id) const;
    const std::string& getFirstPayDesc() const { return m_firstPayDesc; }

    void doPay(int packageId);
    /// After a success `message` is the receipt.
    void onPayResult(engine::PayResult result, const std::string& message, const engine::PluginParams& params) const;
    void recvrole_pay_ios(Verdict verdict, const std::string& receipt, u8 flag);

private:
    static void doSendAppStorePayToken(const std::string& receipt, const engine::PluginParams& params, int platformId);

    QOR_IAPOnlinePayListener m_listener;
    std::unique_ptr<engine::PaymentPlugin> m_plugin;
    RefList<QOR_PayTemplate> m_packages;
    std::string m_firstPayDesc;
    int m_lastPrice = 0;
};
