/*
 * Answers version checks and package downloads from the current offer. The check lists the
 * packages a client still needs, with URLs built by pathOf, and respond compares later requests
 * with the same pathOf, so listed URLs and served paths agree. An archive is built in memory anew
 * for each download.
 */
#include "Sandbox/web/UpdateService.h"

#include "Sandbox/net/Errors.h"

#include <json/json.h>
#include <zip.h>

#include <memory>

namespace sandbox {
namespace {

std::string pathOf(const Package& package)
{
    return fmt::format("packages/{}/{}", package.version, package.fileName);
}

std::string zipped(const std::map<std::string, std::string>& files)
{
    const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> memory(
        zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    zip_source_keep(memory.get()); // The archive gives up a reference when it is closed.
    zip_t* archive = zip_open_from_source(memory.get(), ZIP_TRUNCATE, nullptr);
    for (const auto& [path, content] : files) {
        zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
        // Stored as they are, so that a large file makes a long download.
        const auto index = zip_file_add(archive, path.c_str(), source, ZIP_FL_ENC_UTF_8);
        zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
    }

    zip_stat_t written;
    // The order matters: closing writes the archive into the buffer, and only then can its size be
    // read and the buffer be opened for reading.
    if (zip_close(archive) != 0 || zip_source_stat(memory.get(), &written) != 0 || zip_source_open(memory.get()) != 0) {
        fail("cannot make an archive of {} files", files.size());
        return {};
    }
    std::string bytes(written.size, '\0');
    zip_source_read(memory.get(), bytes.data(), bytes.size());
    zip_source_close(memory.get());
    return bytes;
}

} // namespace

std::optional<HttpReply> UpdateService::respond(const HttpRequest& request, const std::string& address)
{
    if (request.path == "/update_info")
        return check(request, address);
    for (const Package& package : m_offer.packages) {
        if (request.path == '/' + pathOf(package))
            return download(package);
    }
    return std::nullopt;
}

HttpReply UpdateService::check(const HttpRequest& request, const std::string& address) const
{
    for (const char* name : {"package_id", "project_id", "cversion", "notice_type", "src_type"})
        request.require(name);

    // The client has a package when it reports that package's version.
    const auto installed = request.require("rversion");
    // The order of the offer is the order of the updates. Reaching the installed version drops the
    // lines gathered so far: with packages 1, 2 and 3 and version 2 installed, only 3 remains. A
    // version that matches no package gets them all.
    std::string lines;
    for (const Package& package : m_offer.packages) {
        lines += fmt::format("{},{},{},{}{}\n", package.version, package.type, package.size, address, pathOf(package));
        if (package.version == installed)
            lines.clear();
    }

    Json::Value reply;
    reply["content"] = m_offer.notice;
    reply["type"] = std::to_string(static_cast<int>(m_offer.app));
    reply["version"] = m_offer.appVersion;
    reply["url"] = m_offer.appUrl;
    reply["resource_result"] = lines.empty() ? 0 : 1;
    reply["urllist"] = lines;
    return jsonReply(reply);
}

HttpReply UpdateService::download(const Package& package)
{
    // Each pending cut is used up by one download, whichever package it is for. The reply still
    // carries the whole body; the flag tells the web server to break off.
    const bool cut = m_downloadsToCut > 0;
    if (cut)
        --m_downloadsToCut;
    return {.body = zipped(package.files), .cut = cut};
}

} // namespace sandbox
