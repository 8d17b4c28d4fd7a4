#include "Game/shell/login/QOR_ServerZoneDetail.h"

#include "Game/core/text/Numbers.h"
#include "Game/core/text/Texts.h"
#include "Game/shell/login/LoginIds.h"

#include <array>

bool QOR_ServerZoneDetail::resolvWithString(std::string_view line)
{
    std::array<std::string_view, 5> fields;
    for (std::string_view& field : fields) {
        const auto end = line.find(&field == &fields.back() ? '\n' : ',');
        if (end == std::string_view::npos)
            return false;
        field = line.substr(0, end);
        line.remove_prefix(end + 1);
    }

    const auto& [status, name, id, ip, port] = fields;
    m_status = toNumber<i32>(status);
    m_name = name;
    m_id = toNumber<i32>(id);
    m_ip = ip;
    m_port = toNumber<i32>(port);
    return true;
}

std::string QOR_ServerZoneDetail::getServerStatusText() const
{
    if (isClosed())
        return getMsg(login::text::StatusClosed);
    return getMsg(isBusy() ? login::text::StatusBusy : login::text::StatusOpen);
}
