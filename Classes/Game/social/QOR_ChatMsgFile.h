#pragma once

#include "Engine/services/Files.h"
#include "Game/core/config/QOR_XmlFile.h"

#include <fmt/format.h>
#include <tinyxml2.h>

/// One conversation kept on the phone as plain XML: the entries of one role with one target.
template <class Entry>
class QOR_ChatMsgFile : public engine::Ref {
public:
    /// The folder of all conversations, and that of one role.
    static std::string cacheFolder() { return engine::files::writablePath() + "MsgCache"; }
    static std::string roleFolder(u32 roleId) { return fmt::format("{}/{}", cacheFolder(), i32(roleId)); }
    static std::string pathOf(u32 roleId, u32 targetId)
    {
        return fmt::format("{}/{}.cb", roleFolder(roleId), i32(targetId));
    }

    /// Loads what was saved. A missing or damaged file leaves no entries.
    virtual bool init(u32 roleId, u32 targetId)
    {
        m_roleId = roleId;
        m_targetId = targetId;
        m_entries.clear();
        if (const auto saved = engine::files::read(pathOf(roleId, targetId)))
            m_entries = QOR_XmlFile::parse(*saved, "chat history").template readNodesByName<Entry>("Msgs|Msg");
        return true;
    }

    virtual const std::string& getName() const { return m_name; }
    virtual void setName(std::string name) { m_name = std::move(name); }

    RefList<Entry>& entries() { return m_entries; }

    /// Replaces the file whole. Its folders are the player's alone; one that cannot be made stops the save.
    bool saveFile(u32 roleId, int = 0) const
    {
        using engine::files::Access;
        if (!engine::files::makeFolder(cacheFolder(), Access::OwnerOnly) ||
            !engine::files::makeFolder(roleFolder(roleId), Access::OwnerOnly))
            return false;

        tinyxml2::XMLPrinter printer;
        printer.PushDeclaration(R"(xml version="1.0" encoding="UTF-8")");
        printer.OpenElement("Msgs");
        printer.PushAttribute("m_nRoleID", i32(m_roleId));
        printer.PushAttribute("m_nTargetID", i32(m_targetId));
        printer.PushAttribute("name", m_name.c_str());
        for (const RefPtr<Entry>& entry : m_entries)
            entry->saveEmail(printer);
        printer.CloseElement();
        return engine::files::write(pathOf(roleId, m_targetId), printer.CStr());
    }

private:
    u32 m_roleId = 0;
    u32 m_targetId = 0;
    std::string m_name;
    RefList<Entry> m_entries;
};
