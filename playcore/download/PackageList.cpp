#include "playcore/download/PackageList.h"

#include "kernel/CharStr.h"
#include "kernel/Text.h"
#include "platform/Files.h"

#include <algorithm>

namespace {

// A line of "PkgToMap.txt" is "package name order map map ...".
constexpr size_t ORDER_TOKEN = 2;
constexpr size_t FIRST_MAP_TOKEN = 3;
constexpr size_t MAX_TOKEN_LENGTH = 480;

std::vector<std::string_view> TokensOf(std::string_view line)
{
    std::vector<std::string_view> tokens = Split(line, ' ');
    tokens.erase(std::ranges::find_if(tokens, [](std::string_view token) { return token.size() > MAX_TOKEN_LENGTH; }),
                 tokens.end());
    return tokens;
}

} // namespace

bool CPackageList::Load()
{
    *this = {};
    for (const std::string& strLine :
         platform::ReadLines("ResPackage\\ResPackage.cfg").value_or(std::vector<std::string>()))
        ReadPresentLine(strLine);

    const auto lines = platform::ReadLines("PkgToMap.txt");
    if (!lines)
        return false;
    for (const std::string& strLine : *lines)
        ReadPackageLine(strLine);
    return true;
}

/// "12.pkg", and whatever else.
void CPackageList::ReadPresentLine(std::string_view line)
{
    line = TrimText(line);
    const size_t nDot = line.find('.');
    const std::optional<int32_t> package = ParseInt(line.substr(0, nDot));
    if (package && nDot != std::string_view::npos && StartsWithNoCase(line.substr(nDot), ".pkg"))
        m_lstPresent.push_back(*package);
}

void CPackageList::ReadPackageLine(std::string_view line)
{
    const std::vector<std::string_view> tokens = TokensOf(line);
    if (tokens.size() <= FIRST_MAP_TOKEN || TrimText(line).empty() || !IsDigitChar(TrimText(line).front()))
        return;

    const int32_t nPackage = LeadingInt(line);
    const bool bPresent = IsPresent(nPackage);
    if (m_mapPkgOrder.insert_or_assign(nPackage, LeadingInt(tokens[ORDER_TOKEN])).second) {
        m_anPkgIds.push_back(nPackage);
        if (!bPresent)
            m_lstMissing.push_back(nPackage);
    }
    for (const std::string_view token : std::span(tokens).subspan(FIRST_MAP_TOKEN)) {
        const int32_t nMapId = LeadingInt(token);
        if (nMapId <= 0)
            continue;
        m_mapMapToPkg[nMapId] = nPackage;
        m_mapPkgMaps[nPackage].push_back(nMapId);
        if (bPresent)
            m_lstReadyMaps.push_back(nMapId);
    }
}

bool CPackageList::IsPresent(int32_t nPackage) const
{
    return std::ranges::find(m_lstPresent, nPackage) != m_lstPresent.end();
}

bool CPackageList::IsMapReady(int32_t nMapId) const
{
    const auto found = m_mapMapToPkg.find(nMapId);
    return found == m_mapMapToPkg.end() || IsPresent(found->second);
}

bool CPackageList::MarkPresent(int32_t nPackage)
{
    std::erase(m_lstMissing, nPackage);
    if (IsPresent(nPackage))
        return false;
    m_lstPresent.push_back(nPackage);
    std::ranges::copy(MapsOf(nPackage), std::back_inserter(m_lstReadyMaps));
    return true;
}

std::span<const int32_t> CPackageList::MapsOf(int32_t nPackage) const
{
    const auto found = m_mapPkgMaps.find(nPackage);
    return found == m_mapPkgMaps.end() ? std::span<const int32_t>() : found->second;
}

double CPackageList::PercentageWith(double dMorePackages) const
{
    const auto dPresent = static_cast<double>(m_lstPresent.size());
    const double dTotal = dPresent + static_cast<double>(m_lstMissing.size());
    return dTotal < 1 ? 0 : (dMorePackages + dPresent) * (100 / dTotal);
}

double CPackageList::PercentageForMap(int32_t nMapId) const
{
    const auto package = m_mapMapToPkg.find(nMapId);
    if (package == m_mapMapToPkg.end() || package->second <= 0)
        return 100;
    const auto queued = std::ranges::find(m_lstMissing, package->second);
    return queued == m_lstMissing.end() ? 100 : PercentageWith(static_cast<double>(queued - m_lstMissing.begin() + 1));
}
