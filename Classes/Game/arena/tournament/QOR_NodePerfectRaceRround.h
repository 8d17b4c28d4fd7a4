#pragma once

#include "Game/core/window/QOR_ResWindow.h"

/// The title row between the runs of records of one round.
class QOR_NodePerfectRaceRround : public QOR_ResWindow {
public:
    QOR_NodePerfectRaceRround();

    /// Null when the layout cannot be read.
    static RefPtr<QOR_NodePerfectRaceRround> create(u8 index);
    /// A record list's title of any text.
    static RefPtr<QOR_NodePerfectRaceRround> create(const std::string& title);

    /// The round name of an index 0 to 9; the layout's own text stays for any other.
    void setGroup(u8 index);
    virtual void forceSetShowString(const std::string& text);

    void onResetWnd() override;

private:
    void onFinishedInitialize() override;

    u8 m_index = 0;
    RefPtr<Label> m_ttfRound;
};
