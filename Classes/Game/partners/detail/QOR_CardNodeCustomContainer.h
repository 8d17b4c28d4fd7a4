#pragma once

#include "Game/core/window/QOR_ResWindow.h"

/// A frame, centred on its origin, that grows around a column of centred rows under its title.
class QOR_CardNodeCustomContainer : public QOR_ResWindow {
public:
    QOR_CardNodeCustomContainer();

    /// Resizes the frame too, and the room inside it.
    void setSize(Size size) override;
    /// Leaves the frame as it is.
    void setNodeSize(Size size) { QOR_ResWindow::setSize(size); }
    /// Back to an empty frame of the layout's size.
    void reset();
    /// Stacks the rows from the top and fits the frame around them.
    void sort();

protected:
    RefPtr<Node> m_pNodeContainer;

private:
    void onFinishedInitialize() override;

    Size m_designedSize;
    Size m_margin;
    float m_titleDepth = 0;
    RefPtr<NineSlice> m_pScaleSpriteFrame;
    RefPtr<Node> m_pNodeTitle;
};
