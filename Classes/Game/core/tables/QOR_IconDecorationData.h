#pragma once

#include "Game/core/Ui.h"
#include "Game/core/config/QOR_NativeData.h"
#include "Game/core/tables/QOR_IconDecoration.h"

/// The frames and colours that mark the star grade, 1 to 7, of a partner or an item.
class QOR_IconDecorationData : public QOR_NativeData {
public:
    bool load() override;
    void destroy() override;

    /// Null for an unknown star.
    const QOR_IconDecoration* getIconDecoration(int star) const;
    void loadResource() const;

    // Each says whether the sprite was changed: not for null or an unknown star.
    bool setPartnerIconFrame(Sprite* sprite, int star) const;
    bool setItemIconFrame(Sprite* sprite, int star) const;
    bool setPartnerCircleIconFrame(Sprite* sprite, int star) const;
    bool setItemCircleIconFrame(Sprite* sprite, int star) const;
    bool setPartnerCardFrame(Sprite* sprite, int star) const;
    bool setPartnerRankFrame(Sprite* sprite, int rank, int star) const;

    /// Black for an unknown star.
    Color getColorByStar(int star) const;
    /// Tints the node.
    void setColor(Node* node, int star) const;
    void setTextColor(Label* label, int star) const;

private:
    bool setFrame(Sprite* sprite, int star, const std::string& (QOR_IconDecoration::*frame)() const) const;

    RefList<QOR_IconDecoration> m_decorations;
    std::vector<std::string> m_sheets;
};
