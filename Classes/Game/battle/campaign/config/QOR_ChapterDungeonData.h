#pragma once

#include "Game/battle/campaign/config/QOR_DungeonTemplate.h"

/// The stages of one chapter, from the chapter's own file.
class QOR_ChapterDungeonData : public engine::Ref {
public:
    explicit QOR_ChapterDungeonData(u32 chapterId) : m_chapterId(chapterId) {}

    /// False when the file cannot be read.
    bool load();

    u32 getChapterId() const { return m_chapterId; }
    const RefList<QOR_DungeonTemplate>& getDungeons() const { return m_stages; }
    /// Null when the chapter has no such stage.
    QOR_DungeonTemplate* getDungeonDataByID(u32 stageId) const;

private:
    u32 m_chapterId;
    RefList<QOR_DungeonTemplate> m_stages;
};
