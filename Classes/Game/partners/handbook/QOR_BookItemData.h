#pragma once

#include "Game/items/data/QOR_ItemTemplateData.h"
#include "Game/partners/handbook/QOR_BookData.h"

/// The hand book's entry for a piece of equipment or a treasure.
class QOR_BookItemData : public QOR_BookData {
public:
    /// Null for an unknown id.
    QOR_ItemTemplate* getTemplate() const { return findItemTemplate(getTid()); }
};
