/*
 * Fills the tip table and the level reminder tables, and builds the body of a notice.
 * AddSampleTips sends its list through AddTip row by row. AddLevelReminders writes to three
 * numbered tables whose rows share a 4-byte head, and adds the two item types that the rows refer
 * to. NoticeBody touches no table.
 */
#include "standin/world/Tips.h"

void AddTip(CHost& host, const stSampleTip& tip)
{
    CDataTable& table = host.records.tables["SystemTips"];
    // The text goes through Keep because the row has only a pointer to it, and the strings of
    // AddSampleTips end with that function. The box style is stored as the pointer given, so what
    // it points to must outlive the table.
    table.AddRow(CBytes()
                     .I32(tip.nId)
                     .U16(tip.nDisplaySeconds)
                     .I8(tip.nRoute)
                     .U8(0)
                     .I32(tip.nSoundId)
                     .U8(tip.nChatFlag)
                     .At(16)
                     .Value(table.Keep(tip.strText))
                     .Value(tip.pszBoxStyle));
}

void AddSampleTips(CHost& host)
{
    const stSampleTip TIPS[] = {
        {20501, 13, "接受任务：[c=5][s=0][/c]"},
        {20502, 13, "完成任务：[c=5][s=0][/c]"},
        {20503, 2, "背包空间不足"},
        {20504, 13, "放弃任务：[s=0]"},
        {20505, 2, "任务[c=5][s=0][/c]已达成"},
        {20506, 2, "[s=0] [s=0]/[s=0]"},
        {20569, 2, "请先选择奖励"},
        {21413, 2, "现在还不能离开游戏"},
        {21801, 22, "获得物品：[s=6]"},
        {22802, 1, "礼品已领取"},
        {24900, 2, "抽奖次数不足"},
        {24916, 2, "抽奖活动尚未开启"},
        {25073, 2, "背包已满，无法抽奖"},
        {30001, 23, "[c=5][s=0][/c]在[c=11][s=76][/c]击败了首领！"},
        {30002, 15, "服务器将于[s=0]分钟后维护，请及时下线"},
        {30003, 11, "前方道路已经开启", 4},
        {30004, 2, "副本将在[t=30][/t]秒后关闭"},
        {30005, 8, "[s=0]邀请你加入队伍，是否同意？"},
        {30006, 25, "[s=0]燃放了烟花"},
        {30007, 4, "你有新的邮件"},
        {51403, 1, "游戏不够流畅，可按F11隐藏其他玩家"},
        {51521, 2, "[s=0]正在攻击你！"},
        {53000, 2, "[s=0]"},
        {53108, 13, "[s=0]的资源正在下载，总进度达到[s=0]%时即可进入"},
        {53109, 13, "[s=0]的资源已下载完成"},
        {53112, 13, "所有资源均已下载完成"},
        {53114, 1, "下载速度较慢：[s=0]KB/秒"},
        {54115, 2, "当前状态下不能脱离卡死"},
        {55159, 2, "该按键已被系统占用"},
        {55160, 2, "该按键已被其他技能使用"},
    };
    for (const stSampleTip& tip : TIPS)
        AddTip(host, tip);
}

void AddLevelReminders(CHost& host)
{
    const auto head = [](uint8_t nSection, int16_t nLevel, uint8_t nJob = 0) {
        return CBytes().U8(nSection).I16(nLevel).U8(nJob);
    };
    constexpr size_t TEXT_ROW = 4 + 30 * 1024;
    constexpr size_t GROUP_ROW = 4 + 5 * 1120;
    // One item entry is a 32-byte name, a 4-byte item id and 1024 bytes of text, 1060 in all.
    constexpr size_t ITEM_ROW = 4 + 32 * 1060;

    auto& tables = host.resources.tables;
    tables[61].AddRow(head(0, 10).Text("坐骑系统开启", 1024).Text("可以加入家族", 1024).PadTo(TEXT_ROW));
    tables[61].AddRow(head(1, 25, 2).Text("习得烈焰术", 1024).PadTo(TEXT_ROW));
    tables[61].AddRow(head(5, 30).Text("试试组队副本", 1024).PadTo(TEXT_ROW));
    // The text at 100 lies 96 bytes into the group, after the 64-byte name and 32 bytes for item
    // ids. The zero leaves an empty place between the two ids.
    tables[59].AddRow(
        head(2, 20).Text("青铜套装", 64).I32(7001).I32(0).I32(7002).At(100).Text("铁匠处有售").PadTo(GROUP_ROW));
    tables[60].AddRow(head(3, 20)
                          .Text("青铜剑", 32)
                          .I32(7001)
                          .Text("主线任务", 1024)
                          .Text("青铜甲", 32)
                          .I32(7002)
                          .Text("副本掉落")
                          .PadTo(ITEM_ROW));
    host.items.AddType(7001, "青铜剑").nQuality = 2;
    host.items.AddType(7002, "青铜甲").nQuality = 3;
}

CBytes NoticeBody(int32_t nTipId, std::string_view text)
{
    // The length is that of the text as passed in, while the text's field takes 1024 bytes from
    // offset 53 on.
    return CBytes().U16(27).At(47).I32(nTipId).I16(static_cast<int16_t>(text.size())).Text(text, 1024);
}
