#pragma once

#include "Game/core/window/QOR_ResWindow.h"

class QOR_BookItemData;
class QOR_BookPartnerData;
class QOR_ItemTemplate;
class QOR_PartnerTemplate;

/// One entry of the album, centred on its origin. A collected one is bright and opens its detail window.
class QOR_HandBookNodeIcon : public QOR_ResWindow {
public:
    QOR_HandBookNodeIcon();
    static RefPtr<QOR_HandBookNodeIcon> create(const QOR_BookItemData& entry);
    static RefPtr<QOR_HandBookNodeIcon> create(const QOR_BookPartnerData& entry);
    static Size getNodeSize() { return nodeSizeOf<QOR_HandBookNodeIcon>(); }

private:
    template <class Entry, class Template>
    static RefPtr<QOR_HandBookNodeIcon> createWith(const Entry& entry, void (QOR_HandBookNodeIcon::*show)(Template&));

    void onFinishedInitialize() override;
    void setItemTemplate(QOR_ItemTemplate& item);
    void setPartnerTemplate(QOR_PartnerTemplate& partner);
    void setName(std::string_view name, int star);
    void activated(bool collected);
    void setIsNew(bool isNew) { m_pNodeNew->setVisible(isNew); }
    void onDetailClicked();

    RefPtr<QOR_ItemTemplate> m_item;
    RefPtr<QOR_PartnerTemplate> m_partner;

    RefPtr<Sprite> m_pSpriteFrame;
    RefPtr<Sprite> m_pSpriteIcon;
    RefPtr<Label> m_pTTFName;
    /// The cover over an entry that is not collected.
    RefPtr<Node> m_pNodeActive;
    RefPtr<Menu> m_pMenuRoot;
    RefPtr<Node> m_pNodeNew;
};
