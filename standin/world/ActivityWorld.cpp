#include "standin/world/ActivityWorld.h"

#include "standin/world/TaskWorld.h"

namespace activityworld {

namespace {

constexpr size_t MESSAGE_SIZE = 260;

void AddPrizes(CDataTable& table, int32_t nGrandSlot)
{
    for (int32_t nSlot = 1; nSlot <= 12; ++nSlot)
        table.AddRow(CBytes().I32(nSlot).At(13).U8(nSlot == nGrandSlot).Text("奖品" + std::to_string(nSlot), 256));
}

} // namespace

void AddActivity(CHost& host, const stSampleActivity& activity)
{
    CBytes row = CBytes().I16(activity.nId).Text(activity.pszMonths, 48).Text(activity.pszDays, 48);
    row.Text(activity.pszWeekdays, 48).I16(activity.nStart).I16(activity.nEnd).I16(activity.nMinLevel).I16(100);
    row.U8(activity.nCategory).At(284).Text(activity.pszHint).At(356).Text(activity.pszName);
    host.records.tables["ResBin\\pdt\\kr3_act_list_desc.bin"].AddRow(row.At(900).I32(activity.nId * 100).I16(0));
}

void AddProgressRow(CHost& host, uint8_t nKey, std::string_view name, int8_t nMaxCount, uint8_t nStepSize)
{
    CBytes row = CBytes().U8(nKey).At(2).Text(name, 32).I8(nMaxCount).U8(5).U8(nStepSize);
    host.records.tables["ResBin\\pdt\\kr3_act_progress_desc.bin"].AddRow(row.At(571).Text("每日可得活跃度", 254));
}

void AddValueRow(CHost& host, uint8_t nOrder, int16_t nId, std::string_view name)
{
    host.records.tables["ValueActivity"].AddRow(CBytes().U8(nOrder).I16(nId).Text(name, 32));
}

void AddRoyalTask(CHost& host)
{
    CTaskWorld world(host);
    host.items.AddType(PILL, "秘灵神丹");
    world.AddTask(ROYAL_TASK, 31, "皇榜").Repeatable(1).Counter(1, 2);
    world.AddVariant(GOLD_CARD, ROYAL_TASK, "缉拿大盗", {28, 1, 1})
        .Put(76, CBytes().I16(12))
        .Text(ETaskText::Opening, "大盗藏身山中。");
    world.AddVariant(PLAIN_CARD, ROYAL_TASK, "护送粮车", {13, 1, 1}).Put(76, CBytes().I16(9));
    world.AddLevelRewards(GOLD_CARD, 200, CBytes().U8(3).I32(PILL).I32(3));
    world.AddLevelRewards(PLAIN_CARD, 200, CBytes().U8(3).I32(PILL).I32(1));

    CBytes curve = CBytes().I32(3241);
    for (int32_t nLevel = 0; nLevel < 256; ++nLevel)
        curve.I32(100 * nLevel);
    host.resources.tables[73].AddRow(curve);
}

void AddRoulette(CHost& host)
{
    host.display.shapes["res\\uires\\RewardDlg\\pointer.gsa"] = {400, 400, 24};
    host.display.shapes["res\\uires\\RewardDlg\\back.gsa"] = {400, 400, 24};
    AddPrizes(host.records.tables["resbin\\pdt\\kr3_roulettedrawdesc.bin"], 5);
    AddPrizes(host.records.tables["resbin\\pdt\\kr3_roulettedraw_fivedesc.bin"], 6);
}

CBytes Reply(uint8_t nKind, const CBytes& data, int16_t nResult)
{
    return CBytes().U8(nKind).I16(nResult).Raw(data).PadTo(MESSAGE_SIZE);
}

CBytes Drawn(uint8_t nOperation, uint8_t nSlot, int32_t nDrawsLeft)
{
    return Reply(33, CBytes().U8(nOperation).U8(nSlot).U8(0).I32(nDrawsLeft));
}

CBytes ProgressReply(const CBytes& data, int16_t nResult)
{
    return CBytes().U8(31).U8(1).Raw(data).At(10251).I16(nResult);
}

} // namespace activityworld
