#pragma once

#include "Engine/layout/format/Schema.h"
#include "Tools/packer/core/Job.h"
#include "Tools/packer/layouts/Tag.h"

namespace packer {

/// Checks expanded layouts against the engine's schema and the packed files, and writes their colours, line
/// feeds and layout names as the engine reads them.
class Checker {
public:
    /// `layouts` are the names of all packed layouts.
    Checker(const Job& job, const std::set<std::string>& layouts);

    void check(Tag& layout) const;

private:
    void check(Tag& tag, std::optional<engine::layout::Kind> parent) const;
    void checkAttribute(const Tag& tag, engine::layout::Kind kind, Tag::Attribute& attribute) const;
    void checkReferences(const Origin& origin, const engine::layout::Rule& rule,
                         const engine::layout::Value& value) const;
    std::string packedForm(const engine::layout::Rule& rule, const std::string& text) const;
    std::string packedColor(std::string_view text) const;

    const Job& m_job;
    const std::set<std::string>& m_layouts;
};

/// "mail_window" is packed as "res/mail_window.ccbi".
std::string packedLayoutName(std::string_view name);

} // namespace packer
