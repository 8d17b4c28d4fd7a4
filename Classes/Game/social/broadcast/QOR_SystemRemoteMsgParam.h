#pragma once

#include "Engine/base/Color.h"
#include "Game/core/net/QOR_ServerData.h"

/// One broadcast: a template and the values for its markers. "[r]" and "[s]" show a value in the first and the
/// second highlight colour; any other letter in brackets shows it as it is.
class QOR_SystemRemoteMsgParam : public QOR_ServerData {
public:
    static constexpr auto kFirstHighlight = engine::Color::hex(0xff6300);
    static constexpr auto kSecondHighlight = engine::Color::hex(0x00ff00);

    void setTemplateString(std::string text) { m_template = std::move(text); }
    /// Reads the list of typed values.
    void readMsgBuffer(QOR_MsgBuffer& buffer) override;
    /// As rich text; empty when there is nothing to show.
    std::string getDisplayString() const;

private:
    std::string m_template;
    std::vector<std::string> m_parameters;
};
