#pragma once

#include "Game/battle/expedition/QOR_CrusadePageList.h"
#include "Game/battle/expedition/QOR_CrusadeServerChapterData.h"
#include "Game/core/config/QOR_NativeData.h"
#include "Game/core/config/QOR_Singleton.h"

/// Both halves of the expedition's road: the map from the table, and what its stages hold today from the server.
/// A stage's battle number ties them together.
class QOR_CrusadeConfigure : public QOR_NativeData {
public:
    bool load() override;
    /// The map stays for the whole run.
    void destroy() override {}

    /// Null when the table has none.
    QOR_CrusadePageList* queryChapterPageList() const { return m_pageList; }

    /// Replaces today's stages.
    void convertMsgToNative(QOR_MsgBuffer& buffer);
    /// Null when today's list has no such stage.
    QOR_CrusadeServerChapterData* findStage(int battleNumber) const;

private:
    static RefPtr<QOR_CrusadePageList> readPageList(std::string_view path, std::string_view name);

    RefPtr<QOR_CrusadePageList> m_pageList;
    RefList<QOR_CrusadeServerChapterData> m_stages;
};
