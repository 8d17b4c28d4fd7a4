#pragma once

#include "Game/core/Ui.h"

/// Popups that wait for their turn.
class QOR_MsgQueue : public engine::Ref {
public:
    void pushMsg(const RefPtr<Node>& node);
    /// An index past the end appends.
    void insertMsg(const RefPtr<Node>& node, std::size_t index);
    void removeAllMessage();

    /// Shows the first popup; it stays queued when there is nowhere to show it.
    bool popOne();
    /// Shows all popups in order and empties the queue. False when it was empty.
    bool popAll();
    void onEnterScene() { popOne(); }

protected:
    virtual bool popMsg(const RefPtr<Node>& node, Node* parent);
    /// Where the popups go; by default the running scene.
    virtual Node* getParentNode() const;

private:
    RefList<Node> m_queue;
};

/// Shows its popups on the main scene's popup layer, while that scene runs.
class QOR_MainSceneMsgQueue : public QOR_MsgQueue {
private:
    Node* getParentNode() const override;
};

/// Holds its popups back: nothing shows over a battle.
class QOR_BattleSceneMsgQueue : public QOR_MsgQueue {
private:
    Node* getParentNode() const override { return nullptr; }
};
