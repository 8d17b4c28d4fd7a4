/*
 * Assembles the shared parts of a square icon in code and offers switches for them. init builds
 * the tree first and then runs the virtual finishing step, where derived icons add their own
 * parts. Taps arrive at a menu item laid over the pictures and go on to invokeIconClick, which the
 * derived class supplies. The setters work on nodes made in loadUI, so they may be called only
 * after init.
 */
#include "Game/core/icons/QOR_IconNodeBase.h"

#include "Engine/gfx/BitmapLabel.h"

namespace {

constexpr Size kPictureBox{82, 82};
constexpr int kSuitEffectTag = 10;

} // namespace

QOR_IconNodeBase::QOR_IconNodeBase() : CenteredWidget("res/item_bk_node_icon.ccbi")
{
    setSize(kSize);
}

// Lists make icons by the dozen, so they are put together here and no layout is read.
bool QOR_IconNodeBase::init()
{
    preLoad();
    // Must come before onFinishedInitialize, which already uses the debris mark, the menu and the
    // title.
    loadUI();
    onFinishedInitialize();
    return true;
}

void QOR_IconNodeBase::loadUI()
{
    // The sheets are added before the sprites below ask for their pictures by name.
    for (const char* sheet : {"common.plist", "item_background.plist", "global_scale_sprite.plist"})
        engine::pictures::addSheet(sheet);

    const auto container = make<Node>();
    resetTarget(container);
    m_background = container->emplaceChild<Sprite>("scale9_quality_00.png");
    m_frame = container->emplaceChild<Sprite>("quality_05.png");
    m_frame->setSize(kSize);

    m_picture = container->emplaceChild<Sprite>("notexture.png");
    m_picture->setSize(kPictureBox);
    m_picture->setPosition({0, 2});
    // Scales the 82 point box to about 75, which leaves a margin inside the 96 point frame.
    m_picture->setScale(0.92f);

    m_debrisMark = container->emplaceChild<Sprite>("suipian.png");
    m_debrisMark->setPosition({-27, 27});
    m_debrisMark->setScale(0.8f);

    m_title = container->emplaceChild<Label>("", 24.0f);
    m_title->setPosition({3, -32});
    m_title->setTextColor({240, 255, 240});
    m_title->setAlign(engine::Align::Right);
    m_title->setMaxWidth(kSize.width - 8);

    m_count = container->emplaceChild<engine::BitmapLabel>("item_num_number.fnt");
    m_count->setPosition({65, -32});
    // With the anchor at the right, the end of the number stays at 65 and longer counts grow to
    // the left.
    m_count->setAnchor(engine::anchor::Right);

    addTapArea(*container);
}

void QOR_IconNodeBase::addTapArea(Node& container)
{
    m_menu = container.emplaceChild<Menu>();
    MenuItem* area = m_menu->emplaceChild<MenuItem>("notexture.png");
    // The picture serves as a touch surface and is stretched 25 times. The menu is the container's
    // last child, after the pictures and labels.
    area->setScale(25);
    area->setHandler(guarded([this](Node&) { invokeIconClick(); }), "onIconClicked");
}

void QOR_IconNodeBase::onFinishedInitialize()
{
    // A new icon starts without the debris mark and keeps its taps to itself, until a caller or a
    // derived class changes that.
    enableShadow(false);
    enableScroll(true);
    m_title->setOutline(engine::color::Black, 4);
}

void QOR_IconNodeBase::setTouchEnableEx(bool enabled)
{
    m_menu->setEnabled(enabled);
}

void QOR_IconNodeBase::enableScroll(bool swallows)
{
    m_menu->setSwallowsTouches(swallows);
}

void QOR_IconNodeBase::setTitle(const UiText& title)
{
    m_title->setText(title.str());
}

void QOR_IconNodeBase::setNumStatus(u32 count)
{
    m_count->setText(fmt::format("X{}", count));
    m_count->setVisible(count != 0);
}

void QOR_IconNodeBase::enableShadow(bool shown)
{
    m_debrisMark->setVisible(shown);
}

void QOR_IconNodeBase::enableSuitActivaty(bool active)
{
    if (!active) {
        // The effect has no member of its own: its tag on the frame is the one record that it is
        // there, so that tag must stay unique among the frame's children.
        m_frame->removeChildByTag(kSuitEffectTag);
        return;
    }
    if (m_frame->childByTag(kSuitEffectTag))
        return;
    // If the layout doesn't load, nothing is added and a later call tries again.
    if (const RefPtr<Node> effect = loadSingleCcb("res/eff_node_suit_new.ccbi")) {
        effect->setPosition(m_frame->size().center());
        m_frame->addChild(effect, 1, kSuitEffectTag);
    }
}
