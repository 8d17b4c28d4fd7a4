#pragma once

#include "Game/core/window/QOR_ResWindow.h"

/// One emblem to choose in the create window. Its tag is the emblem's id, which a tap hands to `onChosen`.
class QOR_NodeFamilyIcon : public QOR_ResWindow {
public:
    explicit QOR_NodeFamilyIcon(std::function<void(int id)> onChosen = {});

    /// False when the frame is unknown; the picture then stays as it was.
    bool setIcon(std::string_view frame);
    void setSelect(bool selected);

private:
    void onIconClick();

    RefPtr<Sprite> m_pSpriteIcon;
    RefPtr<Node> m_pNodeSelect;
    std::function<void(int)> m_onChosen;
};
