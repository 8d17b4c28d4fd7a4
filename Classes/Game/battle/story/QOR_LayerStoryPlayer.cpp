/*
 * Plays a dialogue by typing each line out on a timer, with the speaker's portrait, name and
 * voice. A tap first completes the line and then moves to the next; after the last one, over()
 * runs the callback and removes the window. Auto skip uses a delayed action beside the typing
 * timer, and both lead through the same two methods, setNextDialogue() and showTextUpTo().
 */
#include "Game/battle/story/QOR_LayerStoryPlayer.h"

#include "Engine/ui/Characters.h"
#include "Game/battle/story/QOR_SynopsisConfig.h"
#include "Game/core/audio/QOR_SystemAudio.h"

namespace {

constexpr float kAutoSkipSeconds = 2;

} // namespace

QOR_LayerStoryPlayer::QOR_LayerStoryPlayer() : QOR_ResWindow("res/story_layer_textpopup.ccbi", Modal::FullScreen)
{
    bindMember("left", m_left.place);
    bindMember("m_pNodeNameLeft", m_left.plate);
    bindMember("m_pNameLeft", m_left.name);
    bindMember("right", m_right.place);
    bindMember("m_pNodeNameRight", m_right.plate);
    bindMember("m_pNameRight", m_right.name);
    bindMember("text", m_text);
    QOR_TAP(onNextStepClicked);
    bindTap("onPlotOverClicked", [this] { over(); });
}

RefPtr<QOR_LayerStoryPlayer> QOR_LayerStoryPlayer::createFor(int dungeonId, int condition)
{
    const QOR_SynopsisItem* item = instance<QOR_SynopsisConfig>().querySynopsisItem(dungeonId, condition);
    if (!item || item->getPlots().empty())
        return nullptr;
    const auto player = make<QOR_LayerStoryPlayer>();
    if (player)
        player->setData(item->getPlots());
    return player;
}

void QOR_LayerStoryPlayer::setData(RefList<QOR_Plot> lines)
{
    m_lines = std::move(lines);
    m_nextLine = 0;
    setNextDialogue();
}

void QOR_LayerStoryPlayer::enableAutoSkip()
{
    // The line on screen gets its delay at once, so this also works after setData().
    m_autoSkip = true;
    scheduleAutoSkip();
}

void QOR_LayerStoryPlayer::over()
{
    // The callback is moved out before it runs, so a second over() from inside it cannot call it
    // again.
    if (const Callback onOver = std::exchange(m_onOver, {}))
        onOver();
    removeFromParent();
}

void QOR_LayerStoryPlayer::onNextStepClicked()
{
    if (m_shownBytes < m_line.size())
        showTextUpTo(m_line.size());
    else
        setNextDialogue();
}

void QOR_LayerStoryPlayer::setNextDialogue()
{
    if (m_nextLine >= m_lines.size())
        return over();
    // The delay counts from the start of the line, so a line that takes longer than two seconds to
    // type is cut short.
    scheduleAutoSkip();

    const QOR_Plot& line = *m_lines[m_nextLine++];
    // Without a head icon, both sides stay as the previous line left them.
    if (!line.getHeadIcon().empty())
        showSpeaker(line);
    playVoice(line.getSound());
    m_line = line.getText();
    startTimer(&QOR_LayerStoryPlayer::typeOn);
    // Must follow startTimer(): for an empty text, offset 0 is already the end, and this call
    // stops the timer again.
    showTextUpTo(0);
}

void QOR_LayerStoryPlayer::scheduleAutoSkip()
{
    // Drops the pending delay, which after a tap would otherwise cut the new line short.
    stopAllActions();
    if (m_autoSkip)
        runAfter(kAutoSkipSeconds, [this] { setNextDialogue(); });
}

void QOR_LayerStoryPlayer::showSpeaker(const QOR_Plot& line)
{
    const auto update = [&line](const Speaker& speaker, QOR_Plot::Side side) {
        const bool speaks = line.getHeadPos() == side;
        speaker.place->removeAllChildren();
        speaker.plate->setVisible(speaks && !line.getHeadName().empty());
        if (!speaks)
            return;
        speaker.name->setText(line.getHeadName());
        Sprite* portrait = speaker.place->emplaceChild<Sprite>(line.getHeadIcon());
        portrait->setSize(speaker.place->size());
        portrait->setPosition(speaker.place->size().center());
    };
    update(m_left, QOR_Plot::Side::Left);
    update(m_right, QOR_Plot::Side::Right);
}

void QOR_LayerStoryPlayer::playVoice(const std::string& sound)
{
    const auto& audio = instance<QOR_SystemAudio>();
    // 0 stands for no voice, so a silent line still stops the previous one.
    if (m_voice != 0)
        audio.stopSound(m_voice);
    m_voice = sound.empty() ? 0 : audio.playSoundEx(sound);
}

void QOR_LayerStoryPlayer::typeOn()
{
    // Advances by a whole character, since the offset counts bytes and a cut inside a multi-byte
    // character would garble the text.
    showTextUpTo(engine::characters::next(m_line, m_shownBytes));
}

void QOR_LayerStoryPlayer::showTextUpTo(std::size_t offset)
{
    m_shownBytes = offset;
    m_text->setText(std::string_view(m_line).substr(0, offset));
    if (offset == m_line.size())
        stopTimer(&QOR_LayerStoryPlayer::typeOn);
}
