#pragma once

#include "Game/core/Ui.h"

class QOR_PageView;

/// The owner of a page view.
class QOR_PageViewDelegate {
public:
    virtual Size pageSize() const = 0;
    virtual void onPageOffsetChanged(QOR_PageView&) {}
    /// An animated scroll has started, or a drag has ended.
    virtual void onPageScrolled(QOR_PageView&) {}

protected:
    ~QOR_PageViewDelegate() = default;
};

/// A scroll view that comes to rest on whole pages.
class QOR_PageView : public ScrollView {
public:
    /// The delegate must outlive the view.
    QOR_PageView(Size viewSize, QOR_PageViewDelegate& delegate,
                 engine::Direction direction = engine::Direction::Horizontal);

    QOR_PageViewDelegate& getDelegate() const { return *m_delegate; }
    void setDelegate(QOR_PageViewDelegate& delegate) { m_delegate = &delegate; }

    /// The page's position is taken from the middle of its place.
    void addPage(const RefPtr<Node>& page);
    /// Null when there is no such page.
    Node* getPageAtIndex(int index) const;
    void goToPage(int index);

    void setContentOffset(Vec2 offset);
    void setContentOffsetInDuration(Vec2 offset, float seconds);

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;
    bool onWheel(float) override { return false; }

private:
    /// The step from one page to the next.
    Vec2 pitch() const;
    /// How far the finger has gone in the direction of the pitch.
    float dragged(const engine::Touch& touch) const;
    void adjust(float moved);
    void scrollToPage(int index, float seconds);

    QOR_PageViewDelegate* m_delegate;
    Size m_pageSize;
    int m_count = 0;
    int m_current = 0;
    Vec2 m_dragStart;
};
