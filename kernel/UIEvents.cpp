#include "kernel/UIEvents.h"

#include "kernel/Scramble.h"

#include <algorithm>

namespace {

struct stEventRow {
    int32_t nId;
    const char* pszName;
};

constexpr stEventRow EVENT_ROWS[] = {
#define UI_EVENT(id, name) {id, #name},
#define UI_EVENT_AGAIN UI_EVENT
#include "kernel/UIEventList.inc"
};

/// A loop over constant rows is a fraction of the code that one initialiser for each string would be.
auto BuildEventTable()
{
    std::array<stUIEventEntry, std::size(EVENT_ROWS)> table{};
    std::ranges::transform(EVENT_ROWS, table.begin(), [](const stEventRow& row) {
        return stUIEventEntry{row.nId, row.pszName};
    });
    return table;
}

} // namespace

const std::array<stUIEventEntry, 613> g_UIEventTable = BuildEventTable();

const std::array<const char*, 8> g_MarkupText = {
    Unscramble(SCRAMBLED("/C00")),
    Unscramble(SCRAMBLED("/C01")),
    Unscramble(SCRAMBLED("/C16")),
    Unscramble(SCRAMBLED("/C30")),
    "/C42",
    Unscramble(SCRAMBLED("/C43")),
    Unscramble(SCRAMBLED("/C44")),
    Unscramble(SCRAMBLED("/C45")),
};
