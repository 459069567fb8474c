#pragma once

#include "standin/host/Host.h"

/// The texts of a task's or a variant's text row.
enum class ETaskText {
    Name,
    Opening,
    Declined,
    Accepted,
    Unfinished,
    Submit,
    Failed,
    Submitted,
    Description,
    Goal,
    Reward
};

struct stSampleObjective {
    uint8_t nKind;
    int32_t nTarget;
    int32_t nCount;
    int32_t nSecondTarget = 0;
    const char* pszName = "";
    const char* pszItemIds = "";
};

/// Writes into a task's description and texts, or a variant's, where they lie in their tables.
class CTaskRow {
public:
    CTaskRow(uint8_t* pRow, uint8_t* pTexts, CDataTable& textTable)
        : m_pRow(pRow), m_pTexts(pTexts), m_TextTable(textTable)
    {
    }

    /// Any field, by its offset in the row.
    CTaskRow& Put(size_t nOffset, const CBytes& bytes);
    CTaskRow& Text(ETaskText eWhich, std::string_view text);

    // For descriptions only. Each Objective and Reward takes the next free place.
    CTaskRow& Npcs(int32_t nAccept, int32_t nSubmit) { return Put(156, CBytes().I32(nAccept).U8(0).I32(nSubmit)); }
    CTaskRow& Level(int16_t nLevel) { return Put(5, CBytes().I16(nLevel)); }
    CTaskRow& NeedsLevel(int16_t nMin, int16_t nMax = 0) { return Put(152, CBytes().I16(nMin).I16(nMax)); }
    CTaskRow& After(std::string_view prerequisites) { return Put(24, CBytes().Text(prerequisites, 128)); }
    CTaskRow& FollowUp(int32_t nTaskId) { return Put(10, CBytes().I32(nTaskId)); }
    CTaskRow& Repeatable(uint8_t nPeriod = 0) { return Put(9, CBytes().U8(1)).Put(5443, CBytes().U8(nPeriod)); }
    CTaskRow& Counter(uint8_t nRule, uint8_t nMax) { return Put(5440, CBytes().U8(nRule).U8(nMax)); }
    CTaskRow& SubmitsItself() { return Put(165, CBytes().U8(2)); }
    CTaskRow& Window(int32_t nStart, int32_t nEnd) { return Put(194, CBytes().I32(nStart).I32(nEnd)); }
    CTaskRow& Group(int32_t nKey, uint8_t nSex) { return Put(5956, CBytes().I32(nKey)).Put(167, CBytes().U8(nSex)); }
    CTaskRow& TimeLimit(int32_t nSeconds);
    CTaskRow& Objective(const stSampleObjective& objective);
    CTaskRow& Reward(uint8_t nKind, int32_t nId, int32_t nAmount, bool bChoice = false);
    CTaskRow& Choices(int16_t nCount) { return Put(2010, CBytes().I16(nCount)); }

private:
    uint8_t* m_pRow;
    uint8_t* m_pTexts;
    CDataTable& m_TextTable;
    size_t m_nObjectives = 0;
    size_t m_nRewards = 0;
};

/// The design tables of the task system. Tasks must be added before QuestBook starts.
class CTaskWorld {
public:
    // The sample story: AddSamples.
    static constexpr int32_t ELDER = 3001; ///< an NPC's template
    static constexpr int32_t HUNTER = 3002;
    static constexpr int32_t WOLF = 48000001;
    static constexpr int32_t HERB = 21000001;
    static constexpr int32_t SWORD = 31000001;
    static constexpr int32_t STAFF = 32000001;
    static constexpr int32_t WOLF_TASK = 101;  ///< from the elder to the hunter: three wolves. It has a script.
    static constexpr int32_t HERB_TASK = 102;  ///< its follow-up, back to the elder: two herbs, for sword or staff
    static constexpr int32_t DAILY_TASK = 103; ///< the elder's, once a day
    static constexpr int32_t LATER_TASK = 104; ///< the hunter's, from level 20

    explicit CTaskWorld(CHost& host);

    void AddSamples();

    /// Without a name it is called "Task" and its id.
    CTaskRow AddTask(int32_t nId, uint8_t nType = 1, std::string_view name = {});
    /// Its texts have the same key.
    CTaskRow AddVariant(int32_t nKey, int32_t nTaskId, std::string_view title, const stSampleObjective& objective);
    void AddNpc(int32_t nId, std::string_view name);
    /// A row of the tasks' own table of things.
    void AddThing(int32_t nId, std::string_view name, int32_t nSecondId = 0, bool bTaskItem = false);
    /// Each reward is 13 bytes.
    void AddLevelRewards(int32_t nKey, int16_t nMaxLevel, const CBytes& rewards);
    void AddScript(int32_t nTaskId, std::string code);

    CDataTable& Table(const char* pszName) { return m_Host.records.tables[pszName]; }

private:
    CHost& m_Host;
};
