#pragma once

#include "entrygate/launcher/ArborLoginData.h"
#include "host/ArborSdk.h"

/// Which part of the hand-over could not be read. The account screen's script shows the number.
enum LauncherCode : int32_t {
    LAUNCHER_NO_BLOCK = -1,
    LAUNCHER_READ = 0,
    LAUNCHER_NO_ACCOUNT = 2,
    LAUNCHER_NO_TICKET_LENGTH = 3,
    LAUNCHER_NO_TICKET = 4,
    LAUNCHER_NO_SESSION_KEY = 5,
    LAUNCHER_NO_SIGNATURE_LENGTH = 6,
    LAUNCHER_NO_SIGNATURE = 7,
    LAUNCHER_NO_SERVER_COUNT = 8,
    LAUNCHER_NO_CHOSEN_SERVER = 15,
    LAUNCHER_NO_WORLD = 16,
};

/// Fills the block field by field, as the proxy library wants it, up to the first query that fails.
LauncherCode QueryLoginData(Arbor::IQuay& sdk, stArborLoginData& login);
