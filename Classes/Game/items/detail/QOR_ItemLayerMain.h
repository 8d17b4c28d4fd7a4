#pragma once

#include "Game/core/window/QOR_ResWindow.h"

/// The frame of an item's details. It stacks its nodes from the top, and is as high as they are unless its height
/// has been locked.
class QOR_ItemLayerMain : public QOR_ResWindow {
public:
    QOR_ItemLayerMain();

    /// The node must be drawn around its origin.
    void pushNode(const RefPtr<Node>& node);
    void sortContainer();

    /// Locks the frame at the greatest height that suits the screen.
    void maxHeight();
    /// The height that the nodes pushed so far leave free.
    float getLeftHeight() const;

private:
    void onFinishedInitialize() override;
    void onCloseClicked();

    float nodesHeight() const;
    void setContainerHeight(float height);
    void lockHeight(float frameHeight);
    /// Makes the window so much higher than its layout, about its middle.
    void setContainerOffset(float extra);

    Size m_frameSize;
    Size m_containerSize;
    float m_menuY = 0;
    bool m_heightLocked = false;
    RefPtr<NineSlice> m_pScaleSpriteFrame;
    RefPtr<Node> m_pNodeContainer;
    RefPtr<Label> m_pLabelTitle;
    RefPtr<Node> m_pNodeMenu;
};
