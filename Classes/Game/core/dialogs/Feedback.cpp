// The overlay, toasts and dialogs that `QOR_ResWindow` puts on the running scene.

#include "Game/core/dialogs/QOR_LayerDialogMessage.h"
#include "Game/core/dialogs/QOR_ShowEnhanceEffect.h"
#include "Game/core/dialogs/QOR_ShowLoadingWindow.h"
#include "Game/core/dialogs/QOR_ShowMessageWindow.h"

namespace {

constexpr int kToastZ = 20;
// Loading overlay and dialogs share this level, which puts them above the toasts.
constexpr int kModalZ = 200;

// Without a running scene the window is added nowhere and goes when its last reference does.
void showOnScene(const RefPtr<Node>& window, int z, int tag = Node::kNoTag)
{
    if (Node* scene = engine::scenes::running())
        scene->addChild(window, z, tag);
}

// Looks the overlay up by its tag each time instead of keeping a pointer, so nothing dangles when
// the overlay or its scene goes away.
QOR_ShowLoadingWindow* shownOverlay()
{
    const Node* scene = engine::scenes::running();
    return scene ? engine::as<QOR_ShowLoadingWindow>(scene->childByTag(QOR_ResWindow::kLoadingTag)) : nullptr;
}

RefPtr<QOR_LayerDialogMessage> openDialog(const UiText& title)
{
    const auto dialog = make<QOR_LayerDialogMessage>();
    if (dialog)
        dialog->setTitle(title.str());
    showOnScene(dialog, kModalZ, QOR_ResWindow::kDialogTag);
    return dialog;
}

} // namespace

void QOR_ResWindow::showLoading(float seconds, Callback onTimeOut)
{
    // A second call reuses the overlay on the scene, so requests in a row do not stack several of
    // them.
    if (QOR_ShowLoadingWindow* overlay = shownOverlay())
        overlay->reset();
    else
        showOnScene(make<QOR_ShowLoadingWindow>(), kModalZ, kLoadingTag);
    // Looked up again so that a new and a reused overlay take the same path. Without a running
    // scene this is null, and no countdown begins.
    if (QOR_ShowLoadingWindow* overlay = shownOverlay())
        overlay->closeAfter(seconds, std::move(onTimeOut));
}

void QOR_ResWindow::removeLoading()
{
    if (Node* overlay = shownOverlay())
        overlay->removeFromParent();
}

void QOR_ResWindow::showMessage(const UiText& text)
{
    // An empty text shows no toast.
    if (engine::scenes::running() && !text.str().empty())
        showOnScene(make<QOR_ShowMessageWindow>(text.str()), kToastZ);
}

void QOR_ResWindow::showResult(int code, std::span<const ResultText> texts, TextId fallback)
{
    // A text id of 0 means that there is nothing to say, so such a result passes silently.
    if (const TextId text = textForResult(code, texts, fallback))
        showMessage(text);
}

void QOR_ResWindow::showMessage(const UiText& title, const UiText& text, const UiText& button, Callback onButton)
{
    // Opens the dialog with a single button. An empty button text leaves the title from the layout
    // in place.
    if (const auto dialog = openDialog(title))
        dialog->setShowDetail(button.str(), QOR_LayerDialogMessage::createMessage(text.str()), std::move(onButton));
}

void QOR_ResWindow::showMessage(const UiText& title, const UiText& text, const UiText& left, const UiText& right,
                                Callback onLeft, Callback onRight)
{
    // The two-button form: each callback goes with the button of its side.
    if (const auto dialog = openDialog(title)) {
        dialog->setShowDetail(left.str(), right.str(), QOR_LayerDialogMessage::createMessage(text.str()),
                              std::move(onLeft), std::move(onRight));
    }
}

void QOR_ResWindow::showEnhanceEffect(const UiText& text, float offsetFromTop)
{
    const auto effect = make<QOR_ShowEnhanceEffect>(text.str());
    if (!effect)
        return;
    const Size screen = engine::screenSize();
    // Heights count from the bottom of the screen, hence the subtraction: on a screen 960 high, an
    // offset of 100 gives a y of 860.
    effect->setPosition({screen.width / 2, screen.height - offsetFromTop});
    showOnScene(effect, kToastZ);
}
