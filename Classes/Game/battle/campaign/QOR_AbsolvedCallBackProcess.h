#pragma once

#include "Game/core/Types.h"

#include <functional>

class QOR_ChapterData;
class QOR_DungeonTemplate;

/// What the campaign's child windows report to its main window.
struct QOR_AbsolvedCallBackProcess {
    std::function<void(QOR_DungeonTemplate&)> onDungeon;
    std::function<void(QOR_ChapterData&)> onChapter;
    std::function<void(QOR_ChapterData&, u8 box)> onBox;
    std::function<void(QOR_ChapterData&, u8 starNeed)> onClaimBox;
    std::function<void(QOR_ChapterData&)> onCloseBox;
    std::function<void(QOR_DungeonTemplate&)> onChallenge;
    std::function<void(QOR_DungeonTemplate&)> onSweep;
};

/// The part of a child window that holds those callbacks.
class CampaignChild {
public:
    using Callbacks = QOR_AbsolvedCallBackProcess;

    virtual void SetCallBackProcess(const Callbacks& callbacks) { m_callbacks = callbacks; }

protected:
    ~CampaignChild() = default;

    const Callbacks& callbacks() const { return m_callbacks; }

    /// Calls the callback if it is set: `report(&Callbacks::onChapter, chapter)`.
    template <class Callback, class... Args>
    void report(Callback Callbacks::*callback, Args&&... args) const
    {
        if (m_callbacks.*callback)
            (m_callbacks.*callback)(std::forward<Args>(args)...);
    }

private:
    Callbacks m_callbacks;
};
