#pragma once

#include "host/IDataTable.h"
#include "host/NpcDialog.h"
#include "questbook/tasks/TaskRows.h"

#include <string>
#include <string_view>
#include <vector>

class CQuestBook;
class CTask;
struct stTaskHost;

/// How the names in an expanded text are marked up.
enum class ETextStyle { Plain, Link, Highlight };

/// The templates of a server text row.
enum ETextColumn : int32_t {
    COLUMN_OPENING = 0,
    COLUMN_ACCEPTED = 1,
    COLUMN_UNFINISHED = 2,
    COLUMN_SUBMIT = 3,
    COLUMN_SUBMITTED = 4,
    COLUMN_DESCRIPTION = 5,
    COLUMN_GOAL = 6,
};

/// What a run of dialog pages is about.
enum class EPageKind { Progress = 1, Accept = 2, Failed = 3, Submit = 4, Restart = 6 };

/// Something that a task has the player collect.
struct stNeededItem {
    static constexpr int32_t HANDED_IN = 2;
    static constexpr int32_t KEPT = 3;

    int32_t nItemId; ///< the objective's first target
    int32_t nCount;
    int32_t nKind;
    int32_t nGroup; ///< its second target
};

struct stNeededItems {
    std::vector<stNeededItem> vecKept;  ///< all of them
    std::vector<stNeededItem> vecGiven; ///< one for each slot of the submit dialog
};

/// The task system's design tables, and the texts and dialog entries that are made from them.
class CTaskResMgr {
public:
    explicit CTaskResMgr(CQuestBook& book);

    void LoadTaskTables();
    void DropTaskTables() { m_Tables = {}; }

    // Rows; null when the table or the row is missing.

    IDataTable* GetDescTable() const { return m_Tables.pDescs; }
    const stTaskDescRow* FindDescRow(int32_t nTaskId) const;
    const stTaskNpcRow* FindNpcRow(int32_t nNpcId) const;
    const stServerTextRow* FindServerTextRow(int32_t nKey) const;
    /// By its id, or else by its second id.
    const stTaskItemRow* FindItemRow(int32_t nId) const;
    const stServerVariantRow* FindServerVariantRow(int32_t nVariantKey, int32_t nTaskId) const;
    const stRewardRow* FindRewardRow(int32_t nLevel, int32_t nKey) const;
    const stGradeRow* FindGradeRow(int32_t nKey) const;
    /// The first bounty that the NPC gives out, or NO_TASK.
    int32_t FindTaskByAcceptNpc(int32_t nNpcId) const;
    /// A missing row is reported in the chat, and stands in as one with id 0 and empty texts.
    const stTaskTextRow& GetTaskTextRow(int32_t nTaskId) const;
    /// From GetTaskTextRow; never null.
    const char* GetTaskName(int32_t nTaskId) const;

    // Texts

    /// Fills in placeholders such as "{count1}" and "{player}"; docs/task-tables.md lists them.
    std::string ExpandTaskText(std::string_view text, int32_t nTaskId, ETextStyle eStyle = ETextStyle::Plain) const;
    /// A template of the server text row, filled in from the variant. Without either row, a text that says so.
    std::string BuildNpcDialogText(int32_t nTaskId, int32_t nVariantKey, int32_t nServerTextKey,
                                   ETextColumn eColumn) const;
    /// A name as a link of an ELinkKind, highlighted, or as it is.
    std::string StyledName(int32_t nLinkKind, int32_t nId, std::string_view name, ETextStyle eStyle) const;

    // Items

    /// The row's collecting objectives, those for single pieces split into one record for each.
    std::vector<stObjectiveRecord> GetObjectiveItems(int32_t nTaskId) const;
    stNeededItems CollectRewardItems(int32_t nTaskId) const;

    // NPC dialogs. Entries that do not fit the record are left out.

    void AddNpcTaskOptions(stNpcDialog& dialog, int32_t nNpcId);
    /// The NPC's complete and available tasks, in the order of offering them.
    std::vector<const stTaskDescRow*> CollectNpcTaskRows(int32_t nNpcId) const;
    /// Turns the sections of a text into a chain of pages. True when the chain ends in an option to close it.
    bool AddTextPages(const stTaskDescRow& row, stNpcDialog& dialog, std::string_view text, EPageKind eKind,
                      bool bForce);
    void AppendGoalText(const stTaskDescRow& row, stNpcDialogEntry& entry) const;

private:
    static constexpr int32_t FIRST_ENTRY_ID = 2000; ///< above those of the host's own entries

    struct stTables {
        IDataTable* pDescs = nullptr;
        IDataTable* pTexts = nullptr;
        IDataTable* pNpcs = nullptr;
        IDataTable* pMonsters = nullptr;
        IDataTable* pItems = nullptr;
        IDataTable* pVariants = nullptr;
        IDataTable* pServerTexts = nullptr;
        IDataTable* pChains = nullptr;
        IDataTable* pGrades = nullptr;
        IDataTable* pRewards = nullptr;
    };

    void AddTaskOption(stNpcDialog& dialog, const CTask& task, int32_t nNpcId);

    CQuestBook& m_Book;
    const stTaskHost& m_Host;
    stTables m_Tables;
    int32_t m_nNextEntryId = FIRST_ENTRY_ID;
};

/// Every `token` replaced, from left to right; a value is not searched again. An empty token or value changes nothing.
std::string ReplaceAll(std::string_view text, std::string_view token, std::string_view value);
