#pragma once

#include "questbook/tasks/TaskRows.h"

#include <string_view>
#include <vector>

struct stPrerequisites {
    std::vector<int32_t> vecTaskIds;
    bool bAnyOf = false; ///< one of them is enough
};

/// The row's text is "12;13" for all of these, "|12;13" for any of them, and "0" or empty for none.
stPrerequisites SplitPrerequisites(const stTaskDescRow& row);

/// The numbers of a list such as "12;13". Empty pieces are skipped.
std::vector<int32_t> SplitIds(std::string_view text);
