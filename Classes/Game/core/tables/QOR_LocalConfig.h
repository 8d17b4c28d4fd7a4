#pragma once

#include "Game/core/Types.h"
#include "Game/core/config/QOR_NativeData.h"
#include "Game/core/config/QOR_QueryableData.h"

#include <array>

/// The text of a kind of mail.
class QOR_EmailContent : public QOR_QueryableData {
public:
    bool readXmlNode(const QOR_XmlNode& node) override;
    u32 getKey() const override { return u32(m_tid); }
    i32 getTid() const { return m_tid; }
    const std::string& getDesc() const { return m_desc; }

private:
    i32 m_tid = 0;
    std::string m_desc;
};

/// The total experience at which a role leaves a level.
class QOR_RoleLevelExp : public QOR_QueryableData {
public:
    bool readXmlNode(const QOR_XmlNode& node) override;
    u32 getKey() const override { return m_level; }
    u32 getLevel() const { return m_level; }
    u32 getExp() const { return m_exp; }

private:
    u32 m_level = 0;
    u32 m_exp = 0;
};

/// The switch that shows or hides a feature in this build.
class QOR_OnUiFun : public QOR_QueryableData {
public:
    bool readXmlNode(const QOR_XmlNode& node) override;
    u32 getKey() const override { return m_function; }
    u32 getonValue() const { return m_on; }

private:
    u32 m_function = 0;
    u32 m_on = 0;
};

enum class LocalList { MailDescriptions, SystemMails, RoleLevels, FunctionSwitches };

/// Four small lists whose rows are looked up by key.
class QOR_LocalConfig : public QOR_NativeData {
public:
    bool load() override;
    void destroy() override;

    /// The first row with the key; null when there is none or it is of another class.
    template <class Row>
    const Row* queryConfigItemByKey(u32 key, LocalList list) const
    {
        return dynamic_cast<const Row*>(find(key, list));
    }

private:
    template <class Row>
    void read(LocalList list, std::string_view file, std::string_view path);
    const QOR_QueryableData* find(u32 key, LocalList list) const;

    std::array<RefList<QOR_QueryableData>, 4> m_lists;
};
