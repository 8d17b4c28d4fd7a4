#pragma once

#include "Game/core/net/QOR_MsgBuffer.h"
#include "Game/core/net/QOR_ServerData.h"

/// The server's count of a chapter's stars, known before the chapter's stages have been asked for.
class QOR_ChapterBestScoreInfo : public QOR_ServerData {
public:
    void readMsgBuffer(QOR_MsgBuffer& buffer) override
    {
        m_chapterId = buffer.next<u32>();
        m_bestScore = buffer.next<u8>();
        m_stageCount = buffer.next<u8>();
    }

    u32 getchapterID() const { return m_chapterId; }
    u16 getbestScore() const { return m_bestScore; }
    /// The number of the chapter's stages.
    u16 getchapterCount() const { return m_stageCount; }

    /// Takes both values when the score is better than the kept one.
    void raiseTo(u16 score, u16 stageCount)
    {
        if (score <= m_bestScore)
            return;
        m_bestScore = score;
        m_stageCount = stageCount;
    }

private:
    u32 m_chapterId = 0;
    u16 m_bestScore = 0;
    u16 m_stageCount = 0;
};
