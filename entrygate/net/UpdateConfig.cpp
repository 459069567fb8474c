/*
 * Turns "update.cfg" into a version, a port and a shuffled list of servers, and turns one server
 * entry into a network endpoint. LoadUpdateConfig passes the file's lines one by one to ApplyLine,
 * which packs the version text through ParseVersion. Loading looks up no host names;
 * ResolveHostPort does that for one entry at a time.
 */
#include "entrygate/net/UpdateConfig.h"

#include "entrygate/net/ConfigLines.h"
#include "kernel/Scramble.h"
#include "kernel/Text.h"
#include "platform/Time.h"

#include <algorithm>
#include <random>

namespace {

constexpr int32_t MAX_SERVER_INDEX = 199;
constexpr size_t MAX_HOST_PORT_LENGTH = 128;

// Server keys add up, while a repeated version or port replaces the earlier one. "host199" adds a
// server; "host200" is over the index limit and is ignored, like an unknown key.
void ApplyLine(stUpdateConfig& config, const stConfigLine& line)
{
    const std::string_view serverKey = Unscramble(SCRAMBLED("host"));
    if (line.strKey == Unscramble(SCRAMBLED("ver"))) {
        config.strVersion = line.strValue;
        config.nVersion = ParseVersion(line.strValue);
    } else if (line.strKey == Unscramble(SCRAMBLED("port"))) {
        config.nPort = static_cast<uint16_t>(LeadingInt(line.strValue));
    } else if (line.strKey.starts_with(serverKey) &&
               LeadingInt(line.strKey.substr(serverKey.size())) <= MAX_SERVER_INDEX) {
        config.servers.push_back(line.strValue);
    }
}

} // namespace

int32_t LoadUpdateConfig(stUpdateConfig& config)
{
    config = {};
    // A file that cannot be read counts as one without lines, so the empty server list below
    // reports the failure.
    for (const stConfigLine& line : ReadConfigLines("update.cfg").value_or(std::vector<stConfigLine>()))
        ApplyLine(config, line);
    // A generator of its own: seeding the process's would disturb every other user of rand().
    std::ranges::shuffle(config.servers, std::mt19937(platform::Ticks()));
    return config.servers.empty() ? UPDATE_FAILED : UPDATE_OK;
}

uint32_t ParseVersion(std::string_view text)
{
    uint32_t nVersion = 0;
    for (const int32_t nShift : {24, 16, 8, 0}) {
        const size_t nLength = std::min(text.find('.'), text.size());
        nVersion |= static_cast<uint32_t>(LeadingInt(text.substr(0, nLength))) << nShift;
        text.remove_prefix(std::min(nLength + 1, text.size()));
    }
    return nVersion;
}

int32_t ResolveHostPort(std::string_view text, platform::stEndpoint& endpoint)
{
    if (text.size() > MAX_HOST_PORT_LENGTH)
        return UPDATE_FAILED;
    text = text.substr(0, MAX_HOST_PORT_LENGTH - 1);
    const size_t nHostLength = std::min(text.find(':'), text.size());
    const std::optional<platform::Ipv4> nAddress = platform::ResolveHost(text.substr(0, nHostLength));
    if (!nAddress)
        return UPDATE_FAILED;
    endpoint.nAddress = *nAddress;
    // A bare "host:" has nothing after the colon and leaves the port as the caller set it.
    if (nHostLength + 1 < text.size())
        endpoint.nPort = static_cast<uint16_t>(LeadingInt(text.substr(nHostLength + 1)));
    return UPDATE_OK;
}
