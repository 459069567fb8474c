/*
 * Fills the task system's design tables by byte offset. AddTask and AddVariant first add the rows
 * and then return a CTaskRow, whose chained calls overwrite fields of those rows in place. A
 * description row holds the numbers, and a text row beside it holds one pointer-wide slot for each
 * ETaskText value. AddSamples uses the same calls to lay out a short story of four tasks.
 */
#include "standin/world/TaskWorld.h"

namespace {

constexpr size_t DESC_ROW_SIZE = 6028;
constexpr size_t TEXT_ROW_SIZE = 4 + 11 * sizeof(const char*);
constexpr size_t SERVER_TEXT_HEAD = 8;
constexpr int32_t TASK_TABLE_NUMBER = 18;

// The row has the count last, though stSampleObjective has it before the second target: {2, WOLF,
// 3} becomes 2, WOLF, 0, 3 in 13 bytes.
CBytes Record(const stSampleObjective& objective)
{
    return CBytes().U8(objective.nKind).I32(objective.nTarget).I32(objective.nSecondTarget).I32(objective.nCount);
}

} // namespace

// Copies straight into the table's memory and cannot lengthen the row, so the offset plus the size
// must stay within the row that was added.
CTaskRow& CTaskRow::Put(size_t nOffset, const CBytes& bytes)
{
    std::ranges::copy(bytes, m_pRow + nOffset);
    return *this;
}

CTaskRow& CTaskRow::Text(ETaskText eWhich, std::string_view text)
{
    // The slots follow a 4-byte key, so Goal, value 9, lies at offset 40 where pointers have 4
    // bytes.
    std::ranges::copy(CBytes().Value(m_TextTable.Keep(text)),
                      m_pTexts + 4 + static_cast<size_t>(eWhich) * sizeof(char*));
    return *this;
}

CTaskRow& CTaskRow::TimeLimit(int32_t nSeconds)
{
    // The limit is written twice: by itself at 14, and at 1383 as the count of a record of kind 3.
    return Put(14, CBytes().I32(nSeconds)).Put(1374, Record({3, 0, nSeconds}));
}

CTaskRow& CTaskRow::Objective(const stSampleObjective& objective)
{
    // The second objective goes to 298, 1213 and 2672. A seventh name would reach into TimeLimit's
    // record at 1374, so a task has room for six.
    const size_t i = m_nObjectives++;
    return Put(203 + 95 * i, Record(objective))
        .Put(1181 + 32 * i, CBytes().Text(objective.pszName, 32))
        .Put(2156 + 516 * i, CBytes().Text(objective.pszItemIds));
}

CTaskRow& CTaskRow::Reward(uint8_t nKind, int32_t nId, int32_t nAmount, bool bChoice)
{
    return Put(2012 + 10 * m_nRewards++, CBytes().U8(nKind).I32(nId).I32(nAmount).U8(bChoice));
}

CTaskWorld::CTaskWorld(CHost& host) : m_Host(host)
{
    // Shares the table's address and not a copy, so tasks added later are in it too.
    host.resources.sharedTables[TASK_TABLE_NUMBER] = &Table("TaskDesc");
}

CTaskRow CTaskWorld::AddTask(int32_t nId, uint8_t nType, std::string_view name)
{
    CDataTable& texts = Table("TaskText");
    CTaskRow row(Table("TaskDesc").AddRow(CBytes().I32(nId).U8(nType).PadTo(DESC_ROW_SIZE)),
                 texts.AddRow(CBytes().I32(nId).PadTo(TEXT_ROW_SIZE)), texts);
    return row.Text(ETaskText::Name, name.empty() ? "Task" + std::to_string(nId) : name);
}

CTaskRow CTaskWorld::AddVariant(int32_t nKey, int32_t nTaskId, std::string_view title,
                                const stSampleObjective& objective)
{
    CBytes row = CBytes().I32(nKey).I32(nTaskId).At(85).Raw(Record(objective));
    row.At(1039).Text(objective.pszName).At(1427).Text(objective.pszItemIds).At(4519).Text(title, 64);
    CDataTable& texts = Table("TaskVariantText");
    // This row has 8 bytes more in front than a task's text row. CTaskRow gets the address after
    // them, so that Text can use the same slot offsets for both.
    uint8_t* pTexts = texts.AddRow(CBytes().I32(nKey).PadTo(SERVER_TEXT_HEAD + TEXT_ROW_SIZE));
    return {Table("TaskVariant").AddRow(row), pTexts + SERVER_TEXT_HEAD, texts};
}

void CTaskWorld::AddNpc(int32_t nId, std::string_view name)
{
    Table("TaskNpc").AddRow(CBytes().I32(nId).At(34).Text(name, 32).Text(name, 32));
    m_Host.resources.npcNames[nId] = name;
}

void CTaskWorld::AddThing(int32_t nId, std::string_view name, int32_t nSecondId, bool bTaskItem)
{
    Table("TaskItem").AddRow(CBytes().I32(nId).At(9).Text(name).At(150).I32(nSecondId).U8(bTaskItem));
}

void CTaskWorld::AddLevelRewards(int32_t nKey, int16_t nMaxLevel, const CBytes& rewards)
{
    Table("TaskReward").AddRow(CBytes().I32(nKey).I16(nMaxLevel).At(10).Raw(rewards).PadTo(10 + 14 * 13));
}

void CTaskWorld::AddScript(int32_t nTaskId, std::string code)
{
    // The script is entered under this one path twice: in the set of packaged files and among the
    // script files.
    const std::string path = "script/task/" + std::to_string(nTaskId) + ".lua";
    m_Host.files.packaged.insert(path);
    m_Host.script.files[path] = std::move(code);
}

void CTaskWorld::AddSamples()
{
    AddNpc(ELDER, "村长");
    AddNpc(HUNTER, "猎户");
    AddThing(WOLF, "野狼");
    m_Host.items.AddType(HERB, "止血草").info.nStackSize = 99;
    m_Host.items.AddType(SWORD, "青铜剑").info.nStackSize = 1;
    m_Host.items.AddType(STAFF, "桃木杖").info.nStackSize = 1;

    AddTask(WOLF_TASK, 1, "野狼为患")
        .Level(1)
        .Npcs(ELDER, HUNTER)
        .FollowUp(HERB_TASK)
        .Objective({2, WOLF, 3})
        .Reward(1, 0, 120)
        .Text(ETaskText::Opening, "[1D]{player}，村外的{target1}又来伤人了。[/1D][1A]我这就去[/1A]")
        .Text(ETaskText::Accepted, "多加小心，{player}。")
        .Text(ETaskText::Description, "村外狼群出没，村民不敢出门。")
        .Text(ETaskText::Goal, "击退{count1}只{target1}，然后去找{submitNpc}。")
        .Text(ETaskText::Submit, "好身手！");
    // The callbacks leave their trace in the Lua global WolfStory, each replacing what the last
    // one wrote.
    AddScript(WOLF_TASK,
              "function Task_OnAccepted() WolfStory = 'the hunt is on' end\n"
              "function Task_OnProgress(id, kind, target, source, count) WolfStory = count .. ' wolves' end\n"
              "function Task_OnFinished() WolfStory = 'the village is safe' end");

    AddTask(HERB_TASK, 1, "采药疗伤")
        .Level(2)
        .Put(7, CBytes().U8(1))
        .Npcs(HUNTER, ELDER)
        .After("101")
        .Objective({1, HERB, 2})
        .Reward(7, 0, 50)
        .Reward(3, SWORD, 1, true)
        .Reward(3, STAFF, 1, true)
        .Choices(1)
        .Text(ETaskText::Opening, "[1D]村里还有人受了伤。[/1D][1A]我能做什么？[/1A]"
                                  "[2D]采{count1}株{target1}交给{submitNpc}吧。[/2D][2A]包在我身上[/2A]")
        .Text(ETaskText::Description, "受伤的村民急需草药。")
        .Text(ETaskText::Goal, "把{count1}株{target1}交给{submitNpc}。")
        .Text(ETaskText::Submit, "有了这些药就好办了。挑一件兵器防身吧。");

    AddTask(DAILY_TASK, 6, "巡视村庄").Level(1).Npcs(ELDER, ELDER).Repeatable(1).Counter(3, 1).Reward(1, 0, 30);
    AddTask(LATER_TASK, 3, "深山猛虎").Level(20).Npcs(HUNTER, HUNTER).NeedsLevel(20);
}
