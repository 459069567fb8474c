#pragma once

#include <cstdint>

/// The tips that the tasks raise by themselves; the server names many more in its refusals.
enum ETaskTip : int32_t {
    TIP_TASK_ACCEPTED = 20501,
    TIP_TASK_SUBMITTED = 20502,
    TIP_BAG_TOO_FULL = 20503,
    TIP_TASK_GIVEN_UP = 20504,
    TIP_TASK_COMPLETED = 20505,
    TIP_TASK_PROGRESS = 20506, ///< what, how far, how far it must get
    TIP_TASK_UNAVAILABLE = 20524,
    TIP_WRONG_ITEM = 20568,
    TIP_CHOOSE_A_REWARD = 20569,
    TIP_TEAM_TOO_SMALL = 20576,
    TIP_NOT_IN_TEAM = 20582,
    TIP_RUN_LIMIT = 30501,
    TIP_TASK_ALREADY_ACCEPTED = 30504,
    TIP_NO_RUNS_LEFT = 30525,
    TIP_WRONG_SEX = 30547,
    TIP_TOO_FEW_ITEMS = 51028,
};
