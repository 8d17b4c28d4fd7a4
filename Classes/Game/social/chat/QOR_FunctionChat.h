#pragma once

#include "Game/core/function/QOR_Function.h"

class QOR_LayerChatMain;

/// The chat's controller. Its data and requests belong to the chat data centre; it opens the window on a channel or
/// a friend.
class QOR_FunctionChat : public QOR_Function {
public:
    static constexpr FunctionType kType = FunctionType::Chat;

    QOR_FunctionChat();

    RefPtr<engine::Node> createMainWindow(const std::any& param) override;
    RefPtr<engine::Node> createEntrance() override;

    /// Each opens the window over the present screen, on that conversation.
    void ChatByUID(u32 roleId);
    void ChatByName(const std::string& name);
    void chatInFamily();

private:
    template <class Choose>
    void openOn(Choose choose);
};
