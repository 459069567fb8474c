/*
 * Turns a login history into the text about the last and the present login, and decides whether
 * the address has changed. CIpTable loads sorted address ranges from the game's files and names
 * the place of an address; DescribeLogins looks up both addresses and builds its lines from the
 * results. Load must run before the lookups, because an empty table finds no place. Addresses are
 * then compared by network alone. Addresses are turned into numbers with the first part highest,
 * so that they can be ordered and searched.
 */
#include "entrygate/login/LastLogin.h"

#include "host/IImage.h"
#include "host/IVFile.h"
#include "kernel/Scramble.h"
#include "kernel/Wire.h"
#include "platform/Time.h"

namespace {

constexpr uint32_t IP_TABLE_BYTES = 896000;
// 896000 bytes at 28 bytes a row make 32000 rows.
constexpr uint32_t MAX_IP_RANGES = IP_TABLE_BYTES / sizeof(stIpLocation);
constexpr std::string_view NO_NAME = "NULL";

/// The first of the four numbers counts most.
uint32_t NumberOf(platform::Ipv4 nAddress)
{
    return ReadBE<uint32_t>(&nAddress);
}

/// The best guess at where an address belongs when no place is known.
uint32_t NetworkOf(platform::Ipv4 nAddress)
{
    return NumberOf(nAddress) >> 16;
}

// Works on calendar days, not on hours passed: a login at 23:59 is yesterday's two minutes later.
// Across a change of year the day numbers cannot be compared, so 31 December seen on 1 January is
// simply before this year.
const char* DayWord(const platform::stLocalTime& last, const platform::stLocalTime& now)
{
    constexpr int MONTH_DAYS = 30;
    constexpr const char* RECENT_DAYS[] = {SCRAMBLED("今天 "), SCRAMBLED("昨天 "), SCRAMBLED("前天 ")};
    if (last.nYear != now.nYear)
        return last.nYear < now.nYear ? Unscramble(SCRAMBLED("今年以前 ")) : "";
    const int nDays = now.nYearDay - last.nYearDay;
    if (nDays < 0 || nDays == MONTH_DAYS)
        return "";
    // 0, 1 and 2 days index the table directly; 5 days fall through to the wording for within a
    // month, 31 to the one for longer ago.
    if (nDays < std::ssize(RECENT_DAYS))
        return Unscramble(RECENT_DAYS[nDays]);
    return Unscramble(nDays < MONTH_DAYS ? SCRAMBLED("一个月内 ") : SCRAMBLED("一个月前 "));
}

std::string DayText(uint32_t nLastTime, uint32_t nThisTime)
{
    const auto last = platform::ToLocalTime(nLastTime);
    const auto now = platform::ToLocalTime(nThisTime);
    if (!last || !now || last->nYear <= 1970)
        return {};
    return DayWord(*last, *now) + platform::FormatTime(Unscramble(SCRAMBLED("%Y-%m-%d %H:%M")), *last) + '\n';
}

std::string PlaceLine(const char* pszScrambledLabel, const std::string& strPlace, platform::Ipv4 nAddress)
{
    return Format(Unscramble(SCRAMBLED("%s%s（%s）\n")), Unscramble(pszScrambledLabel),
                  strPlace.empty() ? Unscramble(SCRAMBLED("未知地点")) : strPlace.c_str(),
                  platform::FormatAddress(nAddress).c_str());
}

} // namespace

// The file holds a 32-bit count and then the rows. The count is capped before the resize, so a
// damaged file cannot ask for more than the table's limit. After the read the table shrinks to the
// whole rows that arrived: 60 bytes leave 2 rows, and an error reported as a negative number
// leaves none.
void CIpTable::Load(IVFile* pFiles)
{
    m_vecRanges.clear();
    const std::unique_ptr<IFile, stReleaser> pFile(
        pFiles ? pFiles->OpenForReading(Unscramble(SCRAMBLED("config\\iplocation.dat"))) : nullptr);
    uint32_t nCount = 0;
    if (!pFile || pFile->Read(&nCount, sizeof(nCount)) != sizeof(nCount) || nCount == 0)
        return;
    m_vecRanges.resize(std::min(nCount, MAX_IP_RANGES));
    const int32_t nRead = pFile->Read(m_vecRanges.data(), static_cast<int32_t>(std::span(m_vecRanges).size_bytes()));
    m_vecRanges.resize(std::max(nRead, 0) / sizeof(stIpLocation));
}

std::string CIpTable::FindIpLocation(platform::Ipv4 nAddress) const
{
    const uint32_t nNumber = NumberOf(nAddress);
    // Finds the first row whose end is not below the number; this relies on the rows being sorted
    // and not overlapping. With ranges 10-20 and 30-40, the number 25 finds the second row, and
    // the check against nFirst then rejects it as lying in the gap.
    const auto range =
        std::ranges::lower_bound(m_vecRanges, nNumber, {}, [](const stIpLocation& row) { return row.nLast; });
    if (range == m_vecRanges.end() || nNumber < range->nFirst)
        return {};

    const std::string_view region = TextOf(range->szRegion);
    const std::string_view place = TextOf(range->szPlace);
    std::string strText;
    // When region and place bear the same name, only the place is written, so the name does not
    // appear twice.
    if (region != NO_NAME && region != place)
        strText.append(region).append(Unscramble(SCRAMBLED("省")));
    if (place != NO_NAME)
        strText.append(place).append(Unscramble(SCRAMBLED("市")));
    return strText;
}

stLastLogin DescribeLogins(const stLoginHistory& history, const CIpTable& places)
{
    const std::string strLastPlace = places.FindIpLocation(history.nLastAddress);
    const std::string strThisPlace = places.FindIpLocation(history.nThisAddress);

    stLastLogin login;
    // If just one of the two places is known, the empty text differs from the other and the
    // address counts as changed.
    login.bAddressChanged = strLastPlace.empty() && strThisPlace.empty()
                                ? NetworkOf(history.nLastAddress) != NetworkOf(history.nThisAddress)
                                : strLastPlace != strThisPlace;
    // bAddressChanged is already set at this point, so a history without a present time still
    // reports a change, only without text.
    if (history.nThisTime == 0)
        return login;
    if (history.nLastTime != 0) {
        login.strText = Unscramble(SCRAMBLED("上次登录时间：")) + DayText(history.nLastTime, history.nThisTime) +
                        PlaceLine(SCRAMBLED("上次登录地点："), strLastPlace, history.nLastAddress);
    }
    login.strText += PlaceLine(SCRAMBLED("本次登录地点："), strThisPlace, history.nThisAddress);
    return login;
}
