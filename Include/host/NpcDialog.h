#pragma once

#include <cstddef>
#include <cstdint>

struct stTaskDescRow;

constexpr int32_t MAX_DIALOG_ENTRIES = 128;
constexpr int32_t MAX_DIALOG_REWARDS = 8;
constexpr int32_t DIALOG_ROOT_ID = 0;
constexpr int32_t DIALOG_NO_PARENT = -1;

enum EDialogHandler : int32_t {
    DIALOG_HANDLER_NONE = 0,
    DIALOG_HANDLER_TASK = 2,
};

/// What choosing an entry does, and so what its link means.
enum EDialogLinkParam : int32_t {
    DIALOG_TURN_PAGE = 0, ///< the link is the page's entry id
    DIALOG_CLOSE = 1,
    DIALOG_TASK_COMMAND = 4, ///< the link is an ETaskCommand
};

enum ETaskCommand : int32_t {
    TASK_COMMAND_ACCEPT = 0,
    TASK_COMMAND_SUBMIT = 2,
    TASK_COMMAND_RESTART = 3,
    TASK_COMMAND_ACCEPT_VARIANT = 4, ///< carried out by the dialog's scripts
};

enum EDialogGroup : int32_t {
    DIALOG_GROUP_ACCEPT = 1,
    DIALOG_GROUP_FAILED = 2,
    DIALOG_GROUP_SUBMIT = 3,
};

enum EDialogIcon : int32_t {
    DIALOG_ICON_AVAILABLE = 2,
    DIALOG_ICON_FAILED = 3,
    DIALOG_ICON_COMPLETE = 4,
    DIALOG_ICON_AVAILABLE_AGAIN = 6,
    DIALOG_ICON_COMPLETE_AGAIN = 7,
};

struct stDialogItem {
    int32_t nItemId;
    int32_t nCount;
    int32_t nFlag;
    int32_t reserved;
};

/// An option of an NPC's dialog, with the page that it leads to.
struct stNpcDialogEntry {
    int32_t nParentId;
    int32_t nId;
    char szLabel[1024];
    char szPage[1024];
    uint8_t reserved[4096];
    int32_t nFixedCount;
    int32_t nChoiceCount;
    int32_t reserved2[2];
    char szRewardText[4096];
    char szChoiceText[4096];
    char reserved3[2][4096];
    stDialogItem aFixedItems[MAX_DIALOG_REWARDS];
    stDialogItem aChoiceItems[MAX_DIALOG_REWARDS];
    stDialogItem reserved4[16];
    int32_t nPickedCount;
    int32_t nPickCount; ///< how many of the choice items the player takes
    int32_t reserved5[2];
    int32_t nLink;
    int32_t nLinkParam;
    int32_t nTaskId;
    const stTaskDescRow* pTaskRow;
    int32_t nHandler;
    int32_t nGroup;
    int32_t nIcon;
};
static_assert(offsetof(stNpcDialogEntry, nId) == 4 && offsetof(stNpcDialogEntry, szLabel) == 8 &&
              offsetof(stNpcDialogEntry, szPage) == 1032 && offsetof(stNpcDialogEntry, nFixedCount) == 6152 &&
              offsetof(stNpcDialogEntry, nChoiceCount) == 6156 && offsetof(stNpcDialogEntry, reserved2) == 6160 &&
              offsetof(stNpcDialogEntry, reserved2[1]) == 6164 && offsetof(stNpcDialogEntry, szRewardText) == 6168 &&
              offsetof(stNpcDialogEntry, szChoiceText) == 10264 && offsetof(stNpcDialogEntry, reserved3) == 14360 &&
              offsetof(stNpcDialogEntry, reserved3[1]) == 18456);
static_assert(offsetof(stNpcDialogEntry, aFixedItems) == 22552 && offsetof(stNpcDialogEntry, aChoiceItems) == 22680 &&
              offsetof(stNpcDialogEntry, reserved4) == 22808 && offsetof(stNpcDialogEntry, nPickedCount) == 23064 &&
              offsetof(stNpcDialogEntry, nPickCount) == 23068 && offsetof(stNpcDialogEntry, reserved5) == 23072 &&
              offsetof(stNpcDialogEntry, reserved5[1]) == 23076 && offsetof(stNpcDialogEntry, nLink) == 23080 &&
              offsetof(stNpcDialogEntry, nLinkParam) == 23084 && offsetof(stNpcDialogEntry, nTaskId) == 23088);
static_assert(sizeof(void*) != 4 ||
              (offsetof(stNpcDialogEntry, pTaskRow) == 23092 && offsetof(stNpcDialogEntry, nHandler) == 23096 &&
               offsetof(stNpcDialogEntry, nGroup) == 23100 && offsetof(stNpcDialogEntry, nIcon) == 23104));

/// The tree of an NPC's dialog; the first entry is its root page. Too large for a stack.
struct stNpcDialog {
    int32_t nCount;
    stNpcDialogEntry aEntries[MAX_DIALOG_ENTRIES];
};
static_assert(sizeof(void*) != 4 || (sizeof(stNpcDialogEntry) == 23108 && sizeof(stNpcDialog) == 2957828));
