#pragma once

#include "Game/core/window/QOR_MsgWindow.h"

#include <array>

namespace engine {
class EditBox;
}

/// Where a new player picks a first partner and a name.
class QOR_RoleLayerCreate : public QOR_MsgWindow {
public:
    static RefPtr<engine::Scene> scene();

    QOR_RoleLayerCreate();
    ~QOR_RoleLayerCreate() override;

private:
    static constexpr std::size_t kChoices = 4;

    void onFinishedInitialize() override;
    void initName();
    void randomName();
    /// Counts from 1, as the cards' tags do.
    void select(int choice);
    void onOkClicked();
    void send_role_create() const;
    void onCreateRoleReply(QOR_MsgBuffer& buffer);
    static void recv_role_create(QOR_MsgBuffer& reply);

    std::array<RefPtr<Node>, kChoices> m_highlights;
    RefPtr<engine::EditBox> m_pEditRoleName;

    std::vector<std::string> m_nameStarts;
    std::vector<std::string> m_nameEnds;
    std::vector<u32> m_firstCards;
    u32 m_selectedCard = 0;
};
