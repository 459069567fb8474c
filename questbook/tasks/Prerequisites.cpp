/*
 * Turns the id lists that task rows keep as text into numbers, and tells whether all or any of
 * them are needed.
 */
#include "questbook/tasks/Prerequisites.h"

#include "kernel/Wire.h"

namespace {

constexpr char ID_SEPARATOR = ';';
constexpr char ANY_OF = '|';
constexpr std::string_view NO_PREREQUISITE = "0";

} // namespace

stPrerequisites SplitPrerequisites(const stTaskDescRow& row)
{
    const std::string_view text = TextOf(row.szPrerequisites, sizeof(row.szPrerequisites) - 1);
    if (text.empty() || text == NO_PREREQUISITE)
        return {};
    const bool bAnyOf = text.front() == ANY_OF;
    // "|12;13" loses its bar and gives 12 and 13 with bAnyOf set.
    return {SplitIds(text.substr(bAnyOf ? 1 : 0)), bAnyOf};
}

std::vector<int32_t> SplitIds(std::string_view text)
{
    std::vector<int32_t> vecIds;
    for (const std::string_view piece : Split(text, ID_SEPARATOR)) {
        // Without this test, the gap in "12;;13" would add an id that the list does not name.
        if (!piece.empty())
            vecIds.push_back(LeadingInt(piece));
    }
    return vecIds;
}
