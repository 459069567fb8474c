/*
 * Fills a host with the tables, server lists, pictures and place file used on the way into the
 * world, and builds the login server's replies. InstallLoginWorld calls the small row builders
 * above it, which write values at fixed offsets. LoginReply sets RoleEntry's records of 6146 bytes
 * one after another. The replies are padded to a fixed size whatever they hold.
 */
#include "standin/world/LoginWorld.h"

#include "platform/Files.h"
#include "standin/host/Host.h"

namespace {

constexpr char SERVER_LIST[] = R"(
local function Zone(number, name, address)
    return {world = "青龙大陆", zone = number, name = name, addresses = {address}}
end
ServerList = {
    Zone(1, "落霞", "127.0.0.1:7001"),
    Zone(2, "听涛", "127.0.0.1:7001"),
    Zone(3, "望月", "127.0.0.3:7003"),
}
)";

constexpr int32_t TABLE_LOADING_TIPS = 23;

// Each job's row is its number and then 150 records of 52 bytes, 7801 bytes in all. For job 2 at
// level 10 the record holds 10000, 1002 and 502, then 12, 22, 32 and 42, so a value read from
// another job's row shows.
void AddClassLevels(CDataTable& table)
{
    for (uint8_t nJob = 1; nJob <= 3; ++nJob) {
        CBytes levels = CBytes().U8(nJob);
        for (int16_t nLevel = 1; nLevel <= 150; ++nLevel) {
            levels.I16(nLevel).Fill(2).I32(1000 * nLevel).I32(100 * nLevel + nJob).I32(50 * nLevel + nJob);
            levels.I16(10 + nJob).I16(20 + nJob).I16(30 + nJob).I16(40 + nJob).Fill(28);
        }
        table.AddRow(levels);
    }
}

void AddLooks(CDataTable& table)
{
    for (int8_t nSex = 1; nSex <= 2; ++nSex) {
        // Sex 2 and look 1 give the value 21 and the text "201". Only the middle look sets the
        // byte at offset 38.
        for (int32_t nLook = 1; nLook <= 3; ++nLook) {
            CBytes row = CBytes().At(33).I8(nSex).I32(10 * nSex + nLook).U8(nLook == 2);
            table.AddRow(row.At(47).U8(1).Text(std::to_string(100 * nSex + nLook), 32));
        }
    }
}

/// Its six models are numbered on from the first.
void AddItem(CDataTable& table, int32_t nItemId, uint8_t nKind, int32_t nFirstModel)
{
    // The texts start at offset 55 and lie 32 bytes apart, so a first model of 500 gives "500" to
    // "505".
    CBytes row = CBytes().I32(nItemId).At(49).U8(nKind).At(55);
    for (int32_t i = 0; i < 6; ++i)
        row.Text(std::to_string(nFirstModel + i), 32);
    table.AddRow(row);
}

void WriteIpLocations()
{
    CBytes file = CBytes().U32(2);
    file.U32(0x0A010000).U32(0x0A01FFFF).Text("广东", 7).Text("深圳", 13);
    file.U32(0x0A030000).U32(0x0A03FFFF).Text("北京", 7).Text("北京", 13);
    platform::MakeDirectory("config");
    platform::WriteWholeFile("config\\iplocation.dat", std::string(file.begin(), file.end()));
}

} // namespace

void InstallLoginWorld(CHost& host)
{
    host.script.files["config\\serverlist.lua"] = SERVER_LIST;
    host.script.files["config\\defaultservers.lua"] = SERVER_LIST;
    WriteIpLocations();

    auto& tables = host.records.tables;
    AddClassLevels(tables["ClassLevels"]);
    AddLooks(tables["RoleLooks"]);
    AddItem(tables["ItemLooks"], SAMPLE_SWORD, 1, 500);
    AddItem(tables["ItemLooks"], SAMPLE_WINGS, 18, 600);
    AddItem(tables["ItemLooks"], SAMPLE_COSTUME, 4, 700);
    tables["MapPlaces"].AddRow(CBytes().U16(1).Text("桃源村", 32));
    tables["MapPlaces"].AddRow(CBytes().U16(82).Text("王城", 32));
    tables["BanReasons"].AddRow(CBytes().I32(1).Text("使用外挂", 128));
    host.resources.tables[TABLE_LOADING_TIPS].AddRow(CBytes().I32(1).Text("组队打怪可以获得更多经验", 256));

    auto& shapes = host.display.shapes;
    shapes["res\\loading\\default_1024x768.jpg"] = {1024, 768};
    shapes["res\\loading\\frame.tga"] = {700, 120};
    shapes["res\\loading\\bar.tga"] = {600, 80};
    shapes["res\\loading\\fill.tga"] = {556, 44};
}

CBytes RoleEntry(const stSampleRole& role)
{
    CBytes entry = CBytes().Text(role.name, 32).U32(role.nIdLow).U32(role.nIdHigh);
    entry.At(44).I8(role.nHomeZone).I8(role.nZone).I16(role.nLevel).I8(role.nJob).I8(role.nSex);
    entry.At(51).I32(role.nLookValue).I32(static_cast<int32_t>(role.items.size()));
    // Items lie 319 bytes apart from offset 67: the second has its id at 386 and its place, 2, at
    // 407. Up to 19 can be written before the last login's offset, 6124.
    for (size_t i = 0; i < role.items.size(); ++i)
        entry.At(67 + 319 * i).I32(role.items[i]).At(67 + 319 * i + 21).I8(static_cast<int8_t>(i + 1));
    return entry.At(6124).I32(role.nLastLogin).At(6142).I16(role.nMapId).PadTo(6146);
}

CBytes LoginReply(const std::vector<stSampleRole>& roles)
{
    CBytes reply = CBytes().I16(0).I16(static_cast<int16_t>(roles.size()));
    for (const stSampleRole& role : roles)
        reply.Raw(RoleEntry(role));
    // The entries begin at offset 4, so twelve of them end at 73756, just before this fixed
    // offset. A thirteenth would run past it.
    return reply.At(2 + 73787).Raw(Hex("0a 01 02 03")).U32(1718000000).PadTo(LOGIN_REPLY_SIZE);
}

CBytes EnterWorldReply(uint16_t nMapNumber, int32_t x, int32_t y)
{
    return CBytes().At(832).U16(nMapNumber).I32(x).I32(y).PadTo(111181);
}

CBytes CodeReply(int16_t nCode, std::string_view text)
{
    return CBytes().I16(nCode).Text(text).PadTo(LOGIN_REPLY_SIZE);
}
