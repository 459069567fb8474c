/*
 * Keeps the royal boards of several roles in one file, a packed header followed by fixed-size
 * records with the latest saved first. Loading picks out one role's record and resets cards whose
 * state makes no sense. Saving reads the file again, puts the new record in front and rewrites the
 * whole. A file that is missing or has another header counts as empty.
 */
#include "questbook/activities/RoyalCache.h"

#include "host/IVFile.h"
#include "platform/Files.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr const char* CACHE_PATH = "./Config/Original/RoyalCards.dat";
constexpr int32_t MAX_RECORDS = 10;

#pragma pack(push, 1)
// Written to the file byte for byte, 9 + 4 + 4 = 17 bytes, so a change to a field or the packing
// makes existing files unreadable.
struct stCacheHeader {
    char szMagic[9] = "Kr3Royal";
    int32_t nVersion = 2;
    int32_t nCount = MAX_RECORDS;
};
#pragma pack(pop)

using Records = std::vector<stRoyalCardsRecord>;

bool IsOurs(const stCacheHeader& header)
{
    constexpr stCacheHeader OURS;
    return std::memcmp(header.szMagic, OURS.szMagic, sizeof(OURS.szMagic)) == 0 && header.nVersion == OURS.nVersion;
}

/// As many as the file holds whole.
Records ReadRecords(IVFile& files)
{
    const auto pFile = files.Exists(CACHE_PATH, VFILE_ANYWHERE) ? platform::OpenFile(CACHE_PATH, "rb") : nullptr;
    stCacheHeader header;
    if (!pFile || std::fread(&header, sizeof(header), 1, pFile.get()) != 1 || !IsOurs(header) || header.nCount <= 0)
        return {};
    // The count comes from the file, so it is capped before memory is set aside for it.
    Records records(std::min(int32_t{header.nCount}, MAX_RECORDS));
    // If the header promises ten records and only three are whole, three remain.
    records.resize(std::fread(records.data(), sizeof(stRoyalCardsRecord), records.size(), pFile.get()));
    return records;
}

} // namespace

std::optional<stRoyalCardsRecord> LoadRoyalCards(IVFile& files, int64_t llRoleId)
{
    Records records = ReadRecords(files);
    const auto found = std::ranges::find(records, llRoleId, &stRoyalCardsRecord::llRoleId);
    if (found == records.end())
        return std::nullopt;
    for (stRoyalCard& card : found->aCards) {
        // The state is a raw number from the file. Outside 0 to 4 the card loses its key as well
        // and is face down again.
        if (card.nState < CARD_FACE_DOWN || card.nState > CARD_GIVEN_UP)
            card = {};
    }
    return *found;
}

void SaveRoyalCards(IVFile& files, const stRoyalCardsRecord& record)
{
    Records records = ReadRecords(files);
    // Role 0 marks padding. It goes along with the role's old record, so that neither takes the
    // place of a real one.
    std::erase_if(records, [&](const auto& other) { return other.llRoleId == record.llRoleId || other.llRoleId == 0; });
    records.insert(records.begin(), record);
    // Pads with empty records or drops the oldest, so that the number always matches the header's
    // count of ten.
    records.resize(MAX_RECORDS);

    constexpr stCacheHeader HEADER;
    std::string strBytes(reinterpret_cast<const char*>(&HEADER), sizeof(HEADER));
    strBytes.append(reinterpret_cast<const char*>(records.data()), records.size() * sizeof(record));
    platform::MakeDirectories(platform::DirectoryOf(CACHE_PATH));
    platform::WriteWholeFile(CACHE_PATH, strBytes);
}
