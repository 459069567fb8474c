// The task module and the lottery on the sample story, with one more task whose texts, goal and script come from the
// input, and design tables that the input may have damaged.

#include "fuzz/questbook/PeerQueries.h"
#include "fuzz/questbook/TaskScripts.h"
#include "host/NpcDialog.h"
#include "modules/IQuestBook.h"
#include "questbook/activities/ActivityMessages.h"
#include "questbook/tasks/ActorMessages.h"
#include "questbook/tasks/TaskRows.h"
#include "standin/world/ActivityWorld.h"
#include "standin/world/InGameMessages.h"
#include "standin/world/TaskReplies.h"
#include "standin/world/TaskWorld.h"
#include "standin/world/Tips.h"

#include <cstring>

DECLARE_MODULE_FACTORY(CreateQuestBook);
DECLARE_MODULE_FACTORY(CreateTurnplateLottery);

namespace {

using namespace activityworld;
using World = CTaskWorld;

constexpr int32_t INPUT_TASK = 7;
constexpr int32_t ELDER_ACTOR = 5;
constexpr int32_t INPUT_VARIANT = 74; ///< the form that the server gives the input's task, when it gives one
constexpr size_t ITEM_IDS_ROOM = 512;
constexpr size_t OBJECTIVE_NAME_ROOM = 63;
constexpr int32_t LETTER = 21000099; ///< an item that may start a task
constexpr int32_t LETTER_SLOT = 6;
constexpr int32_t ACCEPT_BOX_TEXT = 9001;
constexpr int16_t USE_STARTS_TASK = 73;
constexpr uint8_t USE_MODES[] = {6, 13};
/// Their rows hold the addresses of texts, which only the host writes.
constexpr std::string_view ROWS_WITH_ADDRESSES[] = {"TaskText", "TaskVariantText", "SystemTips"};

const CBytes FULL_STATE = taskreply::FullState({
    .done = {World::WOLF_TASK},
    .blocks = {{World::HERB_TASK, 2, {2}},
               {INPUT_TASK, 1, {1}, {60}, INPUT_VARIANT},
               {ROYAL_TASK, 1, {}, {}, GOLD_CARD}},
    .entries = {{ROYAL_TASK, 1, 1, 1}},
    .counters = {{1, World::DAILY_TASK, 1}},
});

/// The row that a dialog's accept option carries: the wolf task, asking first.
const stSample ACCEPT_ROW(CBytes()
                              .I32(World::WOLF_TASK)
                              .U8(1)
                              .I16(1)
                              .At(20)
                              .I32(ACCEPT_BOX_TEXT)
                              .At(156)
                              .I32(World::ELDER)
                              .PadTo(sizeof(stTaskDescRow)));

const stSurface SURFACE{
    {{MSG_TASK, FULL_STATE},
     {MSG_TASK, taskreply::FullState()},
     {MSG_TASK, taskreply::Accepted({World::WOLF_TASK})},
     {MSG_TASK, taskreply::Accepted({INPUT_TASK})},
     {MSG_TASK, taskreply::Progress(INPUT_TASK, 0, 1)},
     {MSG_TASK, taskreply::Completed(INPUT_TASK)},
     {MSG_TASK, taskreply::Submitted(World::HERB_TASK)},
     {MSG_TASK, taskreply::Failed(INPUT_TASK)},
     {MSG_TASK, taskreply::Removed(ROYAL_TASK)},
     {MSG_ACTIVITY, Reply(9, CBytes().U8(1))},
     {MSG_ACTIVITY, Reply(15, CBytes().U8(1))},
     {MSG_ACTIVITY, Reply(18, CBytes().U8(1))},
     {MSG_ACTIVITY, Drawn(1, 5, 3)},
     {MSG_ROLE_OPERATION, ProgressReply(CBytes().U8(1).U8(1).U8(1))},
     {MSG_ACTOR_APPEARS, CBytes().I32(ELDER_ACTOR).At(13).U8(5).I32(World::ELDER).PadTo(sizeof(stActorMessage))},
     {MSG_NOTICE, NoticeBody(48001, "")},
     {MSG_CHANGE_MAP, ingame::ChangeMap(0, 1, 10, 10)},
     {MSG_ZONE_JUMP, CBytes().PadTo(8)},
     {MSG_ENTER_WORLD, ingame::EnterWorld(0, 1)}},
    {{EVC_TASK, EV_TASK_ACCEPT_REQUEST},
     {EVC_TASK, EV_TASK_ACCEPT_BY_ID},
     {EVC_TASK, EV_TASK_GUIDE_STEP},
     {EVC_TASK, EV_TASK_TUTORIAL_REPORT},
     {EVC_ACTOR, EV_ACTOR_LEVEL_CHANGED},
     {EVC_ACTOR, EV_ACTOR_LIFE_CHANGED},
     {EVC_ACTOR, EV_ACTOR_ITEM_USED},
     {EVC_ACTOR, EV_ACTOR_ITEM_EQUIPPED},
     {EVC_ACTOR, EV_ACTOR_HERO_MOVED},
     {EVC_ACTOR, EV_ACTOR_STANDING_CHANGED},
     {EVC_ITEM, EV_ITEM_PLACED},
     {EVC_ITEM, EV_ITEM_PROFILE_CHANGED},
     {EVC_POINTS, EV_POINTS_GRADE_CHANGED},
     {EVC_POINTS, EV_POINTS_COUNT_CHANGED},
     {EVC_NAVI, EV_NAVI_STARTED},
     {EVC_NAVI, EV_NAVI_ENDED},
     {EVC_GUILD, EV_GUILD_CHANGED},
     {EVC_LOGIN, EV_LOGIN_ZONE_JUMP},
     {EVC_UI_COMMAND, EV_UI_OPEN_FEATURE}},
    {{World::WOLF_TASK, World::HERB_TASK, World::DAILY_TASK, World::LATER_TASK, World::ELDER, World::HUNTER,
      World::WOLF, World::HERB, World::SWORD, ROYAL_TASK, GOLD_CARD, PLAIN_CARD, PILL, INPUT_TASK, ELDER_ACTOR, LETTER,
      DIALOG_TASK_COMMAND},
     {"{name}",      "{player}",    "{npc}", "{npc1}", "{count}", "{count1}", "{items}", "{target}", "{source}",
      "{acceptNpc}", "{submitNpc}", "{",     "}",      "[1",      "[/1",      "]",       "\\n",      "goto=",
      "name=",       "/<",          ">",     ",",      "|",       "&",        "101"}},
    {{EVC_ACTOR, EV_ACTOR_LEFT, 1, stSample(CBytes().I32(ELDER_ACTOR))},
     {EVC_UI_COMMAND, EV_UI_DIALOG_OPTION, 3, ACCEPT_ROW}}};

const stSample ROYAL_CARDS(
    CBytes().Text("Kr3Royal", 9).I32(2).I32(1).I32(1'400'000'000).I32(0).I64(0).I32(GOLD_CARD).I32(1).PadTo(17 + 48));

void AddTexts(CTaskRow& row, CFuzzInput& input)
{
    for (int nTexts = input.Byte() % 4; nTexts > 0; --nTexts) {
        const auto eWhich = static_cast<ETaskText>(input.Byte() % (static_cast<int>(ETaskText::Reward) + 1));
        row.Text(eWhich, input.Text());
    }
}

void AddInputTask(World& world, CFuzzInput& input)
{
    const std::string strItems = input.Text().substr(0, ITEM_IDS_ROOM);
    CTaskRow row = world.AddTask(INPUT_TASK, input.Byte() % 32).Npcs(World::ELDER, World::ELDER);
    row.Objective({static_cast<uint8_t>(input.Byte() % 64), input.Int(), input.Byte(), 0, "", strItems.c_str()});
    row.After(input.Text());
    AddTexts(row, input);
}

/// A form of the input's task that the server may choose, with a goal and texts of its own.
void AddInputVariant(World& world, CFuzzInput& input)
{
    const std::string strTitle = input.Text();
    const std::string strName = input.Text().substr(0, OBJECTIVE_NAME_ROOM);
    const std::string strItems = input.Text().substr(0, ITEM_IDS_ROOM - 1);
    CTaskRow row = world.AddVariant(INPUT_VARIANT, INPUT_TASK, strTitle,
                                    {static_cast<uint8_t>(input.Byte() % 64), input.Int(), input.Byte(), input.Int(),
                                     strName.c_str(), strItems.c_str()});
    AddTexts(row, input);
}

/// A few rows of the design tables as a damaged file would have given them.
void DamageTables(CHost& host, CFuzzInput& input)
{
    std::vector<CDataTable*> vecTables;
    for (auto& [strName, table] : host.records.tables) {
        if (std::ranges::find(ROWS_WITH_ADDRESSES, strName) == std::end(ROWS_WITH_ADDRESSES))
            vecTables.push_back(&table);
    }
    for (auto& [nNumber, table] : host.resources.tables)
        vecTables.push_back(&table);
    for (int nRows = input.Byte() % 4; nRows > 0 && !vecTables.empty(); --nRows) {
        CDataTable& table = *input.OneOf(vecTables);
        if (table.GetRowCount() == 0)
            continue;
        const int32_t nRow = input.Byte() % table.GetRowCount();
        const std::span<const uint8_t> row = table.RowBytes(nRow);
        const CBytes damaged = input.Damaged(stSample(CBytes().Raw(row)));
        table.ReplaceRow(nRow, damaged);
    }
}

/// A letter in the bag that the player can use, which may start a task.
void AddLetter(CHost& host)
{
    host.items.AddType(LETTER, "Letter").info.nUseKind = USE_STARTS_TASK;
    host.items.Give(CONTAINER_BAG, LETTER_SLOT, LETTER);
}

void AddWorld(CHost& host, CFuzzInput& input)
{
    World world(host);
    world.AddSamples();
    AddInputTask(world, input);
    if (input.Flag())
        AddInputVariant(world, input);
    AddRoyalTask(host);
    AddRoulette(host);
    AddActivity(host, {1, 0, 2400, "Quiz"});
    AddProgressRow(host, 1, "Quiz", 10, 2);
    AddValueRow(host, 1, 1, "Quiz");
    host.actors.AddHero("Hero", 40);
    host.actors.AddNpc(ELDER_ACTOR, World::ELDER);
    AddLetter(host);
    host.resources.texts[ACCEPT_BOX_TEXT] = "Are you ready?"; // what the dialog's accept row asks
    DamageTables(host, input);
}

/// The input's script for its own task, and sometimes for a task of the story, once the functions that it may call
/// are registered.
void AddScripts(CHost& host, CFuzzInput& input)
{
    std::vector<std::string> vecNames;
    for (const auto& [strName, function] : host.ui.functions)
        vecNames.push_back(strName);
    World world(host);
    world.AddScript(INPUT_TASK, TaskScriptFrom(input, vecNames));
    if (input.Flag())
        world.AddScript(World::WOLF_TASK, TaskScriptFrom(input, vecNames));
}

/// The host's dialog record is 3 MB. One, emptied after each use, spares the fuzzer most of its time.
stNpcDialog& EmptyDialog()
{
    static const auto s_pDialog = std::make_unique<stNpcDialog>();
    return *s_pDialog;
}

/// The player opens an NPC's dialog and picks an option.
void Talk(CFuzzSession& session)
{
    CFuzzInput& input = session.input;
    stNpcDialog& dialog = EmptyDialog();
    FindModule<IQuestBook>(session.host.GetModuleMgr())
        ->AddNpcTaskOptions(&dialog, input.Flag() ? World::HUNTER : World::ELDER);
    const size_t nUsed = std::clamp(dialog.nCount, 0, MAX_DIALOG_ENTRIES);
    std::memset(static_cast<void*>(dialog.aEntries), 0, nUsed * sizeof(stNpcDialogEntry));
    dialog.nCount = 0;
    const int32_t nCommand = input.Int();
    session.host.Raise(EVC_UI_COMMAND, EV_UI_DIALOG_OPTION, DIALOG_TASK_COMMAND, nCommand, input.Int());
}

/// The player uses the letter, of a kind from the input, from the slot that the bag reports in a block of exactly
/// its size. Either address may be missing.
void UseLetter(CFuzzSession& session)
{
    CFuzzInput& input = session.input;
    stItemInfo& info = session.host.items.types[LETTER].info;
    info.nUseMode = input.Flag() ? input.OneOf(USE_MODES) : input.Byte();
    info.nTaskId = input.Int();
    IItem* pLetter = session.host.items.GetItemAt(CONTAINER_BAG, LETTER_SLOT);
    const CBytes place = input.Damaged(stSample(CBytes().I32(CONTAINER_BAG).I32(LETTER_SLOT)));
    const auto pnPlace = std::make_unique<int32_t[]>(2);
    std::memcpy(pnPlace.get(), place.data(), place.size());
    session.host.Raise(EVC_ITEM, EV_ITEM_USE, AsParam(input.Byte() < 240 ? pLetter : nullptr),
                       AsParam(input.Byte() < 240 ? pnPlace.get() : nullptr));
}

void Own(CFuzzSession& session)
{
    switch (session.input.Byte() % 4) {
    case 0:
        return Talk(session);
    case 1:
        return UseLetter(session);
    default:
        return AskQuestBook(session);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    CFuzzSession session({pData, nSize}, SURFACE);
    CHost& host = session.host;
    AddWorld(host, session.input);
    session.OfferFile("Config\\Original\\RoyalCards.dat", ROYAL_CARDS);
    host.Create(CreateQuestBook, "QuestBook");
    host.Create(CreateTurnplateLottery, "TurnplateLottery");
    host.Start();
    AddScripts(host, session.input);
    if (session.input.Byte() % 4 != 0)
        host.Deliver(MSG_TASK, FULL_STATE);
    session.Play(Own);
    return 0;
}
