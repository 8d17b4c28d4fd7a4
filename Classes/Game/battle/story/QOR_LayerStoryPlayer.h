#pragma once

#include "Game/battle/story/QOR_Plot.h"
#include "Game/core/window/QOR_ResWindow.h"
#include "Game/shell/tutorial/TutorialPause.h"

/// Types a dialogue out line by line, over whatever is on screen, and closes itself at the end.
class QOR_LayerStoryPlayer : public QOR_ResWindow {
public:
    QOR_LayerStoryPlayer();

    /// At its first line. Null when the story table has nothing to say there.
    static RefPtr<QOR_LayerStoryPlayer> createFor(int dungeonId, int condition);

    void setData(RefList<QOR_Plot> lines);
    /// Runs at the end, while the player is still on screen.
    void setTarget(Callback onOver) { m_onOver = std::move(onOver); }
    /// Moves on every two seconds without a tap.
    void enableAutoSkip();
    void over();

private:
    /// One side of the screen.
    struct Speaker {
        RefPtr<Node> place;
        RefPtr<Node> plate;
        RefPtr<Label> name;
    };

    void onNextStepClicked();
    void setNextDialogue();
    void scheduleAutoSkip();
    void showSpeaker(const QOR_Plot& line);
    void playVoice(const std::string& sound);
    void typeOn();
    void showTextUpTo(std::size_t offset);

    TutorialPause m_pause{"QOR_LayerStoryPlayer"};
    RefList<QOR_Plot> m_lines;
    std::size_t m_nextLine = 0;
    std::string m_line;
    std::size_t m_shownBytes = 0;
    u32 m_voice = 0;
    bool m_autoSkip = false;
    Callback m_onOver;

    Speaker m_left;
    Speaker m_right;
    RefPtr<Label> m_text;
};
