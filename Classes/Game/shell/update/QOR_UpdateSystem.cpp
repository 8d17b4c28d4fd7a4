#include "Game/shell/update/QOR_UpdateSystem.h"

#include "Engine/services/Files.h"
#include "Engine/services/Host.h"
#include "Engine/services/Http.h"
#include "Engine/services/Settings.h"
#include "Game/core/helper/Preferences.h"
#include "Game/core/helper/Strings.h"
#include "Game/core/text/CommonTexts.h"
#include "Game/core/text/Numbers.h"
#include "Game/core/window/QOR_ResWindow.h"
#include "Game/shell/account/JsonObject.h"
#include "Game/shell/account/QOR_UserManager.h"
#include "Game/shell/gates/QOR_GameController.h"
#include "Game/shell/update/QOR_ResourcesPackageUpdate.h"
#include "Game/shell/update/UpdateIds.h"

namespace text = update::text;
using NSGameHelper::splitEx;

namespace {

constexpr std::string_view kVersionKey = "UpdateSystemVersionCode";
constexpr std::string_view kNeverStarted = "default";

constexpr std::size_t kLongestUrl = 255;
constexpr int kNoticeType = 1;
constexpr int kPackagesListed = 1;

enum class AppUpdate { Forced = 1, Optional = 2 };

std::string checkUrl()
{
    const engine::AppFacts& app = engine::host().app();
    return fmt::format("{}update_info?package_id={}&project_id={}&cversion={}&rversion={}&notice_type={}&src_type={}",
                       engine::host().settings().updateServer, app.projectName, app.projectId, app.version,
                       QOR_ResourcesPackageUpdate::getCurrentVersion(), kNoticeType,
                       QOR_UserManager::getInstance()->getRealPlatformId())
        .substr(0, kLongestUrl);
}

} // namespace

void QOR_UpdateSystem::clearExternalResDir()
{
    const std::string& version = engine::host().app().version;
    const std::string stored = engine::settings::getString(kVersionKey, kNeverStarted);
    if (stored == kNeverStarted || compareVersionCode(version, stored) > 0)
        QOR_ResourcesPackageUpdate::removeExternalDir();
    engine::settings::setString(kVersionKey, version);
    engine::settings::flush();
}

void QOR_UpdateSystem::setClientSearchPath()
{
    const std::string patches = NSGameHelper::getExtenalPath();
    std::vector<std::string> paths = engine::files::searchPaths();
    paths.insert(paths.begin(), patches);
    paths.insert(paths.end(), {patches + "texture/", "texture/"});
    engine::files::setSearchPaths(std::move(paths));
}

int QOR_UpdateSystem::compareVersionCode(std::string_view a, std::string_view b)
{
    auto left = splitEx(a, ".");
    auto right = splitEx(b, ".");
    left.resize(std::max(left.size(), right.size()));
    right.resize(left.size());
    for (std::size_t i = 0; i < left.size(); ++i) {
        if (const auto order = toNumber<i64>(left[i]) <=> toNumber<i64>(right[i]); std::is_neq(order))
            return std::is_lt(order) ? -1 : 1;
    }
    return 0;
}

bool QOR_UpdateSystem::isNewerThanApp(std::string_view serverVersion, std::string_view appVersion)
{
    std::string digits(appVersion);
    std::erase(digits, '.');
    const auto [server, app] = std::ranges::mismatch(serverVersion, digits);
    return server != serverVersion.end() && app != digits.end() && i8(*server) > i8(*app);
}

std::vector<QOR_PatchDetail> QOR_UpdateSystem::resolvUrlPatch(std::string_view lines)
{
    std::vector<QOR_PatchDetail> patches;
    for (std::string& line : splitEx(lines, "\n")) {
        if (line.ends_with('\r'))
            line.pop_back();
        const auto fields = splitEx(line, ",");
        if (fields.size() < 4)
            break;
        // The address is the rest of the line, commas included.
        const std::size_t urlStart = fields[0].size() + fields[1].size() + fields[2].size() + 3;
        patches.push_back({fields[0], toNumber<QOR_PatchDetail::Type>(fields[1]), fields[2], line.substr(urlStart)});
    }
    return patches;
}

void QOR_UpdateSystem::send_update_check()
{
    QOR_ResWindow::showLoading();
    engine::http::get(checkUrl(), "version check", *this, std::bind_front(&QOR_UpdateSystem::recvupdate_check, this));
}

void QOR_UpdateSystem::recvupdate_check(const engine::http::Response& response)
{
    QOR_ResWindow::removeLoading();
    if (!response.isOk())
        return report(&QOR_UpdateDelagete::onUpdateNetError);

    const JsonObject reply = JsonObject::parse(response.body).value_or(JsonObject());
    if (const std::string notice = reply.text("content"); !notice.empty())
        report(&QOR_UpdateDelagete::onNoNoticeUpdate, notice);

    const auto app = AppUpdate(reply.integer("type").value_or(0));
    if ((app == AppUpdate::Forced || app == AppUpdate::Optional) &&
        isNewerThanApp(reply.text("version"), engine::host().app().version)) {
        m_appUrl = reply.text("url");
        return offerApp(app == AppUpdate::Forced);
    }

    m_patches = resolvUrlPatch(reply.integer("resource_result") == kPackagesListed ? reply.text("urllist") : "");
    ready4Patch();
}

void QOR_UpdateSystem::offerApp(bool forced)
{
    const auto accept = guarded([this] { onUpdateClick(); });
    if (forced)
        return QOR_ResWindow::showMessage(text::Update, text::ForcedApp, text::Update, accept);
    QOR_ResWindow::showMessage(text::Update, text::OptionalApp, text::Update, common::text::Cancel, accept,
                               guarded([this] { onCancelClick(); }));
}

void QOR_UpdateSystem::ready4Patch()
{
    if (m_patches.empty())
        return report(&QOR_UpdateDelagete::onNoPatchUpdate);

    const QOR_PatchDetail& patch = m_patches.front();
    const auto accept = guarded([this] { updateResource(); });
    switch (patch.type) {
    case QOR_PatchDetail::Type::Mandatory:
        return QOR_ResWindow::showMessage(common::text::Notice, fillMsg(text::MandatoryPackage, patch.size),
                                          text::Update, accept);
    case QOR_PatchDetail::Type::Optional:
        return QOR_ResWindow::showMessage(common::text::Notice, fillMsg(text::OptionalPackage, patch.size),
                                          text::Update, text::Later, accept, guarded([this] { onCancelResClicked(); }));
    }
    report(&QOR_UpdateDelagete::onNoPatchUpdate);
}

void QOR_UpdateSystem::updateResource()
{
    if (m_patches.empty())
        return;
    m_updater = make<QOR_ResourcesPackageUpdate>(
        m_patches.front().updateUrl,
        engine::PackageDownloader::Callbacks{.onError = std::bind_front(&QOR_UpdateSystem::onError, this),
                                             .onProgress = std::bind_front(&QOR_UpdateSystem::onProgress, this),
                                             .onSuccess = std::bind_front(&QOR_UpdateSystem::onSuccess, this)});
    m_patches.erase(m_patches.begin());
    if (!m_updater->goUpdate())
        onError(QOR_UpdateDelagete::Error::Unpacking);
}

void QOR_UpdateSystem::onUpdateClick()
{
    if (m_appUrl.empty())
        return;
    engine::host().openLink(m_appUrl);
    report(&QOR_UpdateDelagete::onUpdateComplated);
}

void QOR_UpdateSystem::onCancelClick()
{
    report(&QOR_UpdateDelagete::onUpdateComplated);
}

void QOR_UpdateSystem::onCancelResClicked()
{
    report(&QOR_UpdateDelagete::onNoPatchUpdate);
}

void QOR_UpdateSystem::onError(QOR_UpdateDelagete::Error error)
{
    instance<QOR_GameController>().setUpdateStatus(QOR_GameController::UpdateStatus::Failed);
    report(&QOR_UpdateDelagete::onError, error);
}

void QOR_UpdateSystem::onProgress(int percent)
{
    report(&QOR_UpdateDelagete::onProgress, percent);
}

void QOR_UpdateSystem::onSuccess()
{
    instance<QOR_GameController>().setUpdateStatus(QOR_GameController::UpdateStatus::Succeeded);
    report(&QOR_UpdateDelagete::onSuccess);
}
