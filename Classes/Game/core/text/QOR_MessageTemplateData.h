#pragma once

#include "Game/core/config/QOR_NativeData.h"
#include "Game/core/text/QOR_MessageTemplate.h"

/// The localisation table: every text that the player sees and that does not come from the server.
class QOR_MessageTemplateData : public QOR_NativeData {
public:
    QOR_MessageTemplateData();

    bool load() final;
    void destroy() final;

    /// Null for an unknown id.
    const QOR_MessageTemplate* getMessageTemplate(TextId id) const;

private:
    std::map<TextId, RefPtr<QOR_MessageTemplate>> m_templates;
};
