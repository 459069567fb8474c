/*
 * Picks the address at which to reach a server and takes the host out of a URL.
 * SelectServerAddress splits a list such as host:5000|A|B, stores the port 5000 and lets
 * ChooseAddress decide between A and B.
 */
#include "kernel/Address.h"

#include "kernel/Wire.h"
#include "platform/Socket.h"

#include <cstdlib>

namespace {

/// A server has an address in each of two carriers' networks; the player's name server answers with the nearer one.
std::string_view ChooseAddress(std::string_view host, std::string_view first, std::string_view second)
{
    if (first.empty() || second.empty())
        return first.empty() ? second : first;
    if (const auto nResolved = platform::ResolveHost(host)) {
        const std::string strResolved = platform::FormatAddress(*nResolved);
        // A resolved address counts only if it is one of the two listed; otherwise chance decides.
        // The views passed in are returned, since strResolved ends with this block.
        if (strResolved == first || strResolved == second)
            return strResolved == second ? second : first;
    }
    return std::rand() % 2 == 0 ? first : second;
}

} // namespace

bool SelectServerAddress(const char* pszList, char* pOutput, size_t nOutputSize, int32_t* pPort)
{
    const auto pieces = Split(OrEmpty(pszList), '|');
    if (pieces.size() < 2)
        return false;
    const size_t nColon = pieces[0].find(':');
    // Without digits' room after the colon, *pPort keeps the caller's value.
    if (pPort && nColon != std::string_view::npos && nColon + 1 < pieces[0].size())
        *pPort = LeadingInt(pieces[0].substr(nColon + 1));
    CopyText(pOutput, nOutputSize,
             ChooseAddress(pieces[0].substr(0, nColon), pieces[1], pieces.size() > 2 ? pieces[2] : ""));
    return true;
}

void GetHostFromUrl(const char* pszUrl, char* pOutput, size_t nOutputSize)
{
    constexpr std::string_view SCHEME = "tcp://";
    std::string_view host = OrEmpty(pszUrl);
    if (StartsWithNoCase(host, SCHEME))
        host.remove_prefix(SCHEME.size());
    host = host.substr(0, host.rfind(':'));
    // A host that does not fit gives an empty text, not a shortened name.
    CopyText(pOutput, nOutputSize, host.size() < nOutputSize ? host : "");
}
