#pragma once

#include "Engine/ui/EditBox.h"
#include "Game/core/window/FeatureWindow.h"
#include "Game/family/guild/GuildIds.h"
#include "Game/family/notice/FamilyNoticeField.h"

class QOR_FunctionFamily;
class QOR_NodeFamilyIcon;

/// Founding a family: a name, a notice and an emblem, for a price that the layout names.
class QOR_LayerFamilyCreate : public FeatureWindow<QOR_FunctionFamily> {
public:
    QOR_LayerFamilyCreate();

    /// Makes that emblem the chosen one.
    void onIconClik(int id);
    int getChosenIcon() const { return m_chosenIcon; }

    /// Where the strip starts, so that emblem `chosen` of `count` is centred; 0 for one of the first three.
    static float startOffset(float width, int chosen);

protected:
    void onFinishedInitialize() override;

private:
    void onCreated(const guild::CreateReply& reply);
    void onCreateClicked();
    void addIconStrip();

    RefPtr<engine::EditBox> m_pEditBoxName;
    RefPtr<Node> m_pNodeEdit;
    RefPtr<Label> m_pVipTitle;
    RefPtr<Label> m_pLableCost;
    RefPtr<Node> m_pNodeIconList;

    FamilyNoticeField m_notice;
    RefPtr<ScrollView> m_strip;
    RefList<QOR_NodeFamilyIcon> m_icons;
    int m_chosenIcon = 0;
};
