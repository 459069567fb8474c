#pragma once

// The server does not remember which card was which, so the boards of the last ten roles are kept in a file.

#include <cstdint>
#include <optional>

struct IVFile;

constexpr int32_t ROYAL_CARD_COUNT = 4;

enum ECardState : int32_t {
    CARD_FACE_DOWN = 0,
    CARD_ACCEPTED = 1,
    CARD_COMPLETE = 2, ///< its reward waits
    CARD_DONE = 3,
    CARD_GIVEN_UP = 4,
};

struct stRoyalCard {
    int32_t nKey = 0; ///< of the task's variant
    int32_t nState = CARD_FACE_DOWN;

    bool IsInPlay() const { return nState == CARD_ACCEPTED || nState == CARD_COMPLETE; }
};

struct stRoyalCardsRecord {
    int32_t nSaveTime = 0;
    int32_t reserved = 0;
    int64_t llRoleId = 0;
    stRoyalCard aCards[ROYAL_CARD_COUNT];
};
static_assert(sizeof(stRoyalCardsRecord) == 48);

std::optional<stRoyalCardsRecord> LoadRoyalCards(IVFile& files, int64_t llRoleId);

/// Puts the record first. The other roles' records are read anew, because another client may have written them.
void SaveRoyalCards(IVFile& files, const stRoyalCardsRecord& record);
