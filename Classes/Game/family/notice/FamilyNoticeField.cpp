/*
 * Runs an editable notice inside a holder node. An insert filter keeps the joined text below the
 * width limit, and a watcher node on the touch parent reports where each touch begins. onTouch
 * then gives the field the keyboard or takes it away, provided that editing is allowed. create has
 * to run first; until then show and detach do nothing.
 */
#include "Game/family/notice/FamilyNoticeField.h"

#include "Game/core/window/QOR_ResWindow.h"
#include "Game/family/guild/GuildIds.h"
#include "Game/social/filter/QOR_DirtyWordsManager.h"

namespace {

/// Hears of every touch and claims none.
class TouchWatcher : public Node {
public:
    explicit TouchWatcher(std::function<void(Vec2)> onTouch) : m_onTouch(std::move(onTouch))
    {
        setTouchMode(engine::TouchMode::Share);
    }

    bool onTouchBegan(const engine::Touch& touch) override
    {
        m_onTouch(touch.position);
        return false;
    }

private:
    std::function<void(Vec2)> m_onTouch;
};

} // namespace

void FamilyNoticeField::create(Node& holder, Node& touchParent, float fontSize, std::function<bool()> mayEdit)
{
    m_holder = &holder;
    m_mayEdit = std::move(mayEdit);
    m_field = QOR_TextFieldTTF::textFieldWithPlaceHolder(getMsg(guild::text::NoticePlaceholder), holder.size(),
                                                         engine::Align::Left, fontSize);
    m_field->setAlign(engine::Align::Left, engine::VerticalAlign::Top);
    m_field->setAnchor({0, 0});
    m_field->setPosition({0, 0});
    m_field->setInsertFilter([](engine::TextField& field, std::string& inserted) {
        if (allowsInsertion(field.text(), inserted))
            return true;
        QOR_ResWindow::showMessage(guild::text::NoticeTooLong);
        return false;
    });
    holder.addChild(m_field);
    // The watcher keeps a plain this, so the field object must stay at its address and outlive the
    // watcher.
    touchParent.addChild(make<TouchWatcher>([this](Vec2 point) { onTouch(point); }));
}

bool FamilyNoticeField::allowsInsertion(std::string_view current, std::string_view inserted)
{
    if (inserted.find('\n') != std::string_view::npos)
        return true;
    // Measures the joined text, not just the insertion: a width of 80 passes and 81 is refused.
    return QOR_DirtyWordsManager::getCharCount(std::string(current) + std::string(inserted)) < kWidthLimit;
}

void FamilyNoticeField::onTouch(Vec2 point)
{
    // An empty m_mayEdit allows editing. When it answers false the touch is ignored altogether, so
    // it does not detach the keyboard either.
    if (!m_field || (m_mayEdit && !m_mayEdit()))
        return;
    if (m_holder->containsWorldPoint(point)) {
        m_field->attachKeyboard();
        m_field->showAction(true);
    } else {
        detach();
    }
}

void FamilyNoticeField::show(std::string_view text)
{
    if (!m_field)
        return;
    m_field->setText(text);
    m_field->showAction(false);
}

void FamilyNoticeField::detach()
{
    if (!m_field)
        return;
    m_field->detachKeyboard();
    m_field->showAction(false);
}
