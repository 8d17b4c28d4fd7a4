#pragma once

#include "Game/core/window/LayoutBindings.h"
#include "Game/core/window/QOR_Window.h"
#include "Game/core/window/UiText.h"

#include <array>
#include <span>

/// What a window dims and keeps from being touched.
enum class Modal {
    FullScreen = 1,
    None = 2,
    /// All but the main menu.
    AboveMenu = 4,
    /// All but the role header and the main menu.
    BetweenBars = 8,
    /// The full screen; a tap outside the layout's "m_pNodeDialogSize" closes the window.
    TapOutsideCloses = 16,
};

/// A window built from a layout file. Its constructor names the file and says what it expects of it;
/// `make<T>()` then reads the file and calls `onFinishedInitialize`.
///
///     MailWindow::MailWindow() : QOR_ResWindow("res/mail_window.ccbi", Modal::FullScreen)
///     {
///         QOR_BIND(m_pContainer, m_pLabelCount);
///         bindMembers("m_pStar{}", m_stars);
///         QOR_TAP(onClaimClicked);
///         bindClose("onCloseClicked");
///     }
class QOR_ResWindow : public QOR_Window {
public:
    using Callback = std::function<void()>;

    static constexpr float kReplySeconds = 15;
    static constexpr int kLoadingTag = 200;
    static constexpr int kDialogTag = 201;

    explicit QOR_ResWindow(std::string layoutPath, Modal modal = Modal::None);

    bool init() override;
    /// Closes the window, then runs its close callback.
    void popWindow() override;
    void setDialogCloseCallBack(Callback callback);

    /// Refreshes the views from the window's data.
    virtual void onResetWnd() {}
    /// Asks for `onResetWnd`: at once, or in a window with tutorial nodes after the next tutorial check.
    void dirtyWindow();
    /// The first layout node named "tutorial" with the tag, or null.
    Node* getTutorialNodeByTag(int tag) const;
    /// For the cells of a list, all but the one that the tutorial points at. Call it before the cell goes on stage.
    void ignoreTutorialNodes() { m_tutorialNodes.clear(); }

    /// The layout's root and its timelines.
    Node* root() const { return m_layout.root; }
    engine::Animator* animator() const { return m_layout.animator; }
    /// Makes `node` the root, and empties the old one.
    void resetTarget(const RefPtr<Node>& node);

    /// The root of an effect's layout, or null. An owner gets the members and taps that it has bound; `timelines`, when
    /// given, the layout's timelines, which the root keeps.
    static RefPtr<Node> loadSingleCcb(std::string_view path, QOR_ResWindow* owner = nullptr,
                                      RefPtr<engine::Animator>* timelines = nullptr);

    // Feedback on the running scene. Wrap a callback that may outlive its target in `guarded`.

    /// Blocks the screen until `removeLoading` or the time-out. Calling it again starts the wait anew.
    static void showLoading(float seconds = kReplySeconds, Callback onTimeOut = {});
    static void removeLoading();
    /// A toast.
    static void showMessage(const UiText& text);
    /// A toast of the text for a reply's result code; nothing when there is neither such a text nor a fallback.
    static void showResult(int code, std::span<const ResultText> texts, TextId fallback = 0);
    template <class Code>
    requires std::is_enum_v<Code>
    static void showResult(Code result, std::span<const ResultText> texts, TextId fallback = 0)
    {
        showResult(int(result), texts, fallback);
    }
    /// A dialog with one button.
    static void showMessage(const UiText& title, const UiText& text, const UiText& button, Callback onButton = {});
    /// A dialog with two buttons.
    static void showMessage(const UiText& title, const UiText& text, const UiText& left, const UiText& right,
                            Callback onLeft, Callback onRight = {});
    /// A text that floats up and fades.
    static void showEnhanceEffect(const UiText& text, float offsetFromTop);

protected:
    // For constructors. A bound member that the layout lacks, or has as another kind of node, is an error line.

    void setLayoutPath(std::string path) { m_layoutPath = std::move(path); }
    void setModal(Modal modal) { m_modal = modal; }

    template <class T>
    void bindMember(std::string_view name, RefPtr<T>& member,
                    LayoutBindings::Need need = LayoutBindings::Need::Required)
    {
        m_bindings.addMember(name, need, LayoutBindings::into(member));
    }
    /// Binds a numbered family: "m_pStar{}" stands for m_pStar1, m_pStar2 and so on.
    template <class T, std::size_t Count>
    void bindMembers(std::string_view pattern, std::array<RefPtr<T>, Count>& members, int firstNumber = 1)
    {
        for (RefPtr<T>& member : members)
            bindMember(LayoutBindings::numbered(pattern, firstNumber++), member);
    }
    /// Hands over every node of that name, however many the layout has.
    void bindEach(std::string_view name, std::function<void(Node&)> receiver);
    /// Gives the window, which is otherwise as large as the screen, the size of that member.
    void bindSize(std::string_view name = "m_pNodeSize");
    /// Behind `QOR_BIND`.
    template <class... T>
    void bindListed(std::string_view names, LayoutBindings::Need need, RefPtr<T>&... members)
    {
        (bindMember(LayoutBindings::takeName(names), members, need), ...);
    }

    /// Taps: `QOR_TAP(onBuyClicked)` binds the window's methods of the taps' own names; a lambda binds a tap whose
    /// handler takes arguments or has another name: `bindTap("onHardClicked", [this] { fight(Level::Hard); })`.
    void bindTap(std::string_view name, engine::TapHandler handler);
    void bindTap(std::string_view name, Callback handler);
    /// Behind `QOR_TAP`.
    template <class Window, class Result, class... Sender>
    void bindTapMethod(std::string_view name, Result (Window::*method)(Sender&...))
    {
        bindTap(name, [self = static_cast<Window*>(this), method](Sender&... sender) { (self->*method)(sender...); });
    }
    /// Makes that tap close the window.
    void bindClose(std::string_view name);

    /// Reads a layout with this window as its owner and takes over its timelines. The caller places the root.
    RefPtr<Node> loadWindow(std::string_view path);
    /// Runs between reading the layout and adding its root; adds the blocker of the window's modal kind.
    virtual void preLoad();
    /// One-time setup once the layout is in place; by default `onResetWnd`.
    virtual void onFinishedInitialize();
    /// The tick of a window with tutorial nodes.
    virtual void check(float seconds);
    /// Starts the tutorial step that waits for one of this window's tutorial nodes.
    void onCheckTutorial();

    // An override of these calls the base first.
    void onEnter() override;
    void onExit() override;

    /// A popup's frame, when its layout names one.
    RefPtr<Node> m_pNodeDialogSize;

private:
    RefPtr<Node> createBlocker();

    std::string m_layoutPath;
    Modal m_modal;
    LayoutBindings m_bindings;
    engine::Layout m_layout;
    RefPtr<Node> m_sizeNode;
    RefList<Node> m_tutorialNodes;
    Callback m_onClosed;
    bool m_dirty = false;
};

/// The size of a cell class, measured on one instance the first time it is asked for.
template <class T, class... Args>
Size nodeSizeOf(Args&&... args)
{
    static Size size;
    if (size.isEmpty()) {
        if (const RefPtr<T> sample = make<T>(std::forward<Args>(args)...))
            size = sample->size();
    }
    return size;
}
