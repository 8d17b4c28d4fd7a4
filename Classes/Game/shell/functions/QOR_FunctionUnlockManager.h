#pragma once

#include "Game/core/config/QOR_NativeData.h"
#include "Game/core/config/QOR_Singleton.h"
#include "Game/shell/functions/QOR_FunctionUnlockData.h"

/// The abilities that open at a level of their own.
namespace unlock {
/// Evolving a partner.
inline constexpr std::string_view Enhance = "enhance";
/// Upgrading a partner's stars.
inline constexpr std::string_view Upgrade = "upgrade";
/// Enhancing equipment.
inline constexpr std::string_view Refine = "refine";
} // namespace unlock

/// The table of abilities within a feature that open later, and of the texts that explain a locked feature.
class QOR_FunctionUnlockManager : public QOR_NativeData {
public:
    bool load() override;
    void destroy() override { m_rows.clear(); }

    /// An ability without a row is open. A locked one says why in a toast.
    bool isOpen(std::string_view name) const;
    /// Whether the feature has a text of its own for being locked, which then goes to `tips`.
    bool contains(FunctionType type, std::string& tips) const;

private:
    RefList<QOR_FunctionUnlockData> m_rows;
};
