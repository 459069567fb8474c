#pragma once

// The host's events, written class:code in comments and logs. The parameters p1 to p4 stand beside each.

#include <cstdint>

constexpr int32_t EVC_SYS = 2;
enum ESysEvent : int32_t {
    EV_SYS_MODULES_READY = 1,
    EV_SYS_STAGE_ENTER = 2,
    EV_SYS_SHUTDOWN = 4,
    EV_SYS_DEVICE_RESET = 201,
};

constexpr int32_t EVC_WND = 3;
enum EWindowEvent : int32_t {
    EV_WND_LAYOUT = 5, ///< 0, height << 16 | width, reason
    EV_WND_CLOSE = 16,
};

constexpr int32_t EVC_INPUT = 501;
enum EInputEvent : int32_t {
    EV_INPUT_KEYDOWN = 501, ///< virtual key
    EV_INPUT_MOUSE_DOWN = 505,
};

constexpr int32_t EVC_LOGIN = 2200;
enum ELoginEvent : int32_t {
    EV_LOGIN_SERVERLIST = 2,
    EV_LOGIN_ROLELIST = 3, ///< the role list
    EV_LOGIN_STATE = 4,    ///< 2 account accepted, 3 role in the world
    EV_LOGIN_LOGOUT = 5,   ///< kind
    EV_LOGIN_NEWROLE = 6,  ///< the role's entry
    EV_LOADING_BEGIN = 7,  ///< map number, timed, map group
    EV_LOADING_TOTALS = 8, ///< stage, total
    EV_LOADING_STEP = 9,   ///< stage, steps
    EV_LOADING_END = 10,
    EV_LOGIN_CREDITS_STARTED = 11,
    EV_LOGIN_ZONE_JUMP = 12, ///< under way
    EV_LOGIN_EXIT = 13,
    EV_LOGIN_ZONE_RETURN = 14, ///< under way
    EV_LOGIN_REENTERED = 17,   ///< entries so far
};

constexpr int32_t EVC_DEVICE = 2400;
enum EDeviceEvent : int32_t {
    EV_DEVICE_MAP_LOADED = 6, ///< map file number
};

constexpr int32_t EVC_ACTOR = 2600;
enum EActorEvent : int32_t {
    EV_ACTOR_LEVEL_CHANGED = 1132, ///< new level, -, level before
    EV_ACTOR_EXPERIENCE_CHANGED = 1134,
    EV_ACTOR_ITEM_EQUIPPED = 1140, ///< item id
    EV_ACTOR_LEFT = 1156,          ///< -, address of the actor's id
    EV_ACTOR_HERO_READY = 1158,
    EV_ACTOR_LIFE_CHANGED = 1206, ///< 1 when dead
    EV_ACTOR_SCRIPT_COMMAND = 1301,
    EV_ACTOR_ITEM_USED = 1501, ///< item id
    EV_ACTOR_HERO_MOVED = 1701,
    EV_ACTOR_STANDING_CHANGED = 1809,
};

/// The codes below these are the server's messages (EMessage).
constexpr int32_t EVC_NETMSG = 2700;
enum ENetEvent : int32_t {
    EV_NET_CONNECTED = 2701,       ///< session id
    EV_NET_CONNECTION_LOST = 2703, ///< reason
    EV_NET_RECONNECTED = 2708,
};

constexpr int32_t EVC_TASK = 2900;
enum ETaskEvent : int32_t {
    EV_TASK_ACCEPT_REQUEST = 3,      ///< -, task id
    EV_TASK_SUBMIT_EFFECTS_DONE = 5, ///< task id, -1
    EV_TASK_FULL_STATE = 6,
    EV_TASK_ACCEPT_EFFECTS_DONE = 7, ///< task id
    EV_TASK_GUIDE_STEP = 8,          ///< step
    EV_TASK_TUTORIAL_REPORT = 9,     ///< task id, without guide step
    EV_TASK_JOB_TUTORIAL_ACCEPTED = 10,
    EV_TASK_CHAPTER_SHOWN = 12,
    EV_TASK_ACCEPTED = 13,
    EV_TASK_SUBMITTED = 14,
    EV_TASK_NPC_MARK_CHANGED = 16, ///< NPC id, mark
    EV_TASK_GOAL_DONE = 17,
    EV_TASK_REMOVED = 18,
    EV_TASK_ACTIVITY_OPENED = 19,   ///< activity id, activity key
    EV_TASK_ACTIVITY_REOPENED = 20, ///< activity id, activity key
    EV_TASK_DAILY_RESET = 21,
    EV_TASK_ACCEPT_BY_ID = 22, ///< task id
};

constexpr int32_t EVC_UI_COMMAND = 3100;
enum EUiCommandEvent : int32_t {
    EV_UI_DIALOG_OPTION = 2, ///< whose option, operation, id, row
    EV_UI_OPEN_FEATURE = 9,  ///< feature
};

constexpr int32_t EVC_ITEM = 3300;
enum EItemEvent : int32_t {
    EV_ITEM_USE = 5, ///< the item, address of its container and slot
    EV_ITEM_ATTRIBUTES_CHANGED = 8,
    EV_ITEM_PLACED = 11,          ///< container, slot
    EV_ITEM_PROFILE_CHANGED = 26, ///< -, changed
};

constexpr int32_t EVC_GAME = 3500;
enum EGameEvent : int32_t {
    EV_GAME_PAUSE = 2,
    EV_GAME_RESUME = 3,
    EV_GAME_RESTART = 4,
    EV_GAME_WORLD_SHOWN = 5,
    EV_GAME_LOADING_DONE = 6,
    EV_GAME_MAP_ENTERED = 101, ///< the entry record, map id
    EV_GAME_MAP_CHANGED = 103, ///< the message's body, map id
    EV_GAME_REENTRY_BEGIN = 104,
    EV_GAME_REENTRY_END = 105,
    EV_GAME_ROUND_TRIP = 121, ///< milliseconds
    EV_GAME_ENTER_REQUESTED = 122,
    EV_GAME_ZONE_WAIT = 123,
    EV_GAME_ANTIBOT_QUESTION = 124,
    EV_GAME_LOGIN_PROGRESS = 125, ///< what happened
    EV_GAME_DOWNLOAD = 126,       ///< kind, value
    EV_GAME_SERVER_SWITCH = 127,  ///< on
    EV_GAME_F11_CUSTOM = 128,     ///< first mask, second mask, saved
    EV_GAME_F11_CUSTOM_USE = 129, ///< first, second, saved
    EV_GAME_F11_MODE = 130,       ///< mode
};

constexpr int32_t EVC_RIDE = 3700;
enum ERideEvent : int32_t {
    EV_RIDE_MOUNT_QUERY = 11, ///< 0, 1, address of the answer
};

constexpr int32_t EVC_NPC = 3800;
enum ENpcEvent : int32_t {
    EV_NPC_TALK = 2,      ///< NPC id
    EV_NPC_CONFIRMED = 3, ///< kind, value
};

constexpr int32_t EVC_TIP = 3900;
enum ETipEvent : int32_t {
    EV_TIP_BOX_ANSWERED = 2, ///< row, answer, tip id, value
    EV_TIP_RAISED = 3,       ///< tip id
};

constexpr int32_t EVC_NAVI = 4000;
enum ENaviEvent : int32_t {
    EV_NAVI_ENDED = 14,   ///< -, -, kind, value
    EV_NAVI_STARTED = 15, ///< map id, x, y, target
    EV_NAVI_PAUSED = 16,
};

constexpr int32_t EVC_SCENE = 4100;
enum ESceneEvent : int32_t {
    EV_SCENE_READY = 2,
};

constexpr int32_t EVC_SOUND = 4200;
enum ESoundEvent : int32_t {
    EV_SOUND_PLAY = 16,        ///< sound id
    EV_SOUND_SET_VOLUMES = 18, ///< music on, music volume, effects on, effects volume
    EV_SOUND_VOLUMES = 19,     ///< -1 asks; the answer is effects on, music volume, music on, effects volume
    EV_SOUND_SAVE_VOLUMES = 20,
    EV_SOUND_TASK_COMPLETED = 22,
};

constexpr int32_t EVC_SETTINGS = 4400;
enum ESettingsEvent : int32_t {
    EV_SETTINGS_COVER = 2,
    EV_SETTINGS_CHAT_TIPS = 3,
    EV_SETTINGS_SELF_NAME = 4,
    EV_SETTINGS_OTHER_NAMES = 5,
    EV_SETTINGS_MONSTER_NAMES = 6,
};

constexpr int32_t EVC_FIGHT = 4500;
enum EFightEvent : int32_t {
    EV_FIGHT_ATTACK = 5, ///< actor id
};

constexpr int32_t EVC_POINTS = 4600;
enum EPointsEvent : int32_t {
    EV_POINTS_GRADE_CHANGED = 2, ///< key, value
    EV_POINTS_COUNT_CHANGED = 3, ///< item id
};

constexpr int32_t EVC_DEBUG = 4700;
enum EDebugEvent : int32_t {
    EV_DEBUG_COMMAND = 2,
};

constexpr int32_t EVC_GUILD = 4900;
enum EGuildEvent : int32_t {
    EV_GUILD_JOINED = 3,
    EV_GUILD_LEFT = 4,
    EV_GUILD_CHANGED = 5,
};

constexpr int32_t EVC_LAUNCHER = 5700;
enum ELauncherEvent : int32_t {
    EV_LAUNCHER_GAME_CLOSING = 5704,
};

constexpr int32_t EVC_DOWNLOAD_LOGIC = 6200;
enum EDownloadLogicEvent : int32_t {
    EV_DOWNLOAD_PREFETCH_MAP = 2, ///< map number, priority
};
