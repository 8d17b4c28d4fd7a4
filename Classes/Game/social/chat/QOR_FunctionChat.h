#pragma once

#include "Game/core/function/QOR_Function.h"

/// The chat's controller. Its data and requests belong to the chat data centre; it opens the window on a channel or
/// a friend.
class QOR_FunctionChat : public QOR_Function {
public:
    static constexpr FunctionType kType = FunctionType::Chat;

    QOR_FunctionChat();
    ~QOR_FunctionChat() override;

    static QOR_FunctionChat* getInstance() { return s_instance; }

    RefPtr<engine::Node> createMainWindow(const std::any& param) override;
    RefPtr<engine::Node> createEntrance() override;

    /// Each opens the window over the present screen, on that conversation.
    static void ChatByUID(u32 roleId);
    static void ChatByName(const std::string& name);
    static void chatInFamily();

private:
    static inline QOR_FunctionChat* s_instance = nullptr;
};
