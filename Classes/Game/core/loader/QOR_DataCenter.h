#pragma once

#include "Game/core/net/QOR_MsgDeliver.h"

/// Brings a connected account into the game: loads the tables, renews the per-account stores, waits for the
/// role and the notices, and starts the main scene.
class QOR_DataCenter : public QOR_MsgDeliver {
public:
    // Defined in root/NativeTables.cpp, the one place that names all tables.

    /// Drops every table and loads it anew.
    void loadNativeData();
    void destroyAllNativateData();

    /// Renews the per-account stores and has each send its first requests.
    void onLoading() override;
    /// Tells the stores, once, that the account is gone.
    void onDestroy() override;
    /// Deletes the per-account stores.
    static void destroyLoadingInstance();

private:
    // With `destroyLoadingInstance` in root/AccountStores.cpp, the one place that names all stores.
    void loadNetworkData();
    static void tellStoresOfDestruction();

    void registerMsgs();
    void unregisterMsgs();
    static void send_message_notice();
    void onAwaitedReply();
    void onLoadingComplete();

    int m_replies = 0;
    bool m_destroyed = true;
};
