#pragma once

// The rows of the design tables that describe tasks. The host owns them; their texts may lack a terminator.

#include <cstddef>
#include <cstdint>

constexpr int32_t MAX_OBJECTIVES = 6;
constexpr int32_t MAX_TIMERS = 4;
constexpr int32_t MAX_REWARDS = 14;

/// Numbers of IResourceMgr.
enum ETaskTable : int32_t {
    TABLE_GATHERED_GOODS = 3, ///< stNamedRecord
    TABLE_TASKS = 18,         ///< stTaskDescRow
    TABLE_LEVELS = 34,        ///< stLevelRow
};

enum ETaskType : uint8_t {
    TASK_TYPE_STORY = 1,
    TASK_TYPE_FAMILY = 2,
    TASK_TYPE_SIDE = 3,
    TASK_TYPE_BOUNTY = 4,
    TASK_TYPE_PRACTICE = 5,
    TASK_TYPE_DAILY = 6,
    TASK_TYPE_GUIDE = 7,
    TASK_TYPE_BORDER = 9, ///< only one of them runs at a time
    TASK_TYPE_BORDER_DEFENCE = 10,
    TASK_TYPE_ERRAND = 12,
    TASK_TYPE_HUNT = 13,
    TASK_TYPE_PATROL = 14,
    TASK_TYPE_CARAVAN = 15,
    TASK_TYPE_SIEGE = 16,
    TASK_TYPE_FESTIVAL = 17,
    TASK_TYPE_MENTOR = 18,
    TASK_TYPE_ESCORT = 19,
    TASK_TYPE_WEEKLY = 21,
    TASK_TYPE_GUILD_ESCORT = 22,
    TASK_TYPE_SCROLL = 25,
    TASK_TYPE_COUPLE = 26,
    TASK_TYPE_GUILD = 27,
    TASK_TYPE_RANDOM_ENTRANCE = 28,
    TASK_TYPE_ROYAL = 31,
    TASK_TYPE_TERRITORY = 32,
};

enum EObjectiveKind : uint8_t {
    OBJECTIVE_NONE = 0,
    OBJECTIVE_COLLECT = 1,
    OBJECTIVE_DEFEAT = 2, ///< its target is a row of the item table
    OBJECTIVE_TIME_LIMIT = 3,
    OBJECTIVE_DELIVER = 4,
    OBJECTIVE_GATHER = 5,
    OBJECTIVE_TUTORIAL = 7, ///< reported by the client
    OBJECTIVE_TALK = 11,
    OBJECTIVE_REACH_AREA = 12, ///< map and area
    OBJECTIVE_ESCORT = 13,
    OBJECTIVE_GRADE = 15,
    OBJECTIVE_LEVEL = 16,
    OBJECTIVE_SCRIPTED = 18,
    OBJECTIVE_ACTIVITY = 27,
    OBJECTIVE_PROTECT = 28,
    OBJECTIVE_SERVER_EVENT = 50,
};

enum ERewardKind : uint8_t {
    REWARD_EXPERIENCE = 1,
    REWARD_ITEM = 3,
    REWARD_SKILL = 5,
    REWARD_SILVER = 7,
    REWARD_TITLE = 8,
    REWARD_PRESTIGE = 9,
    REWARD_SKILL_POINTS = 10,
    REWARD_BOUND_SILVER = 11,
    REWARD_BOUND_ITEM = 12,
    REWARD_PRACTICE_POINTS = 13,
    REWARD_FAMILY = 14,
    REWARD_REPUTATION = 15,
    REWARD_HONOUR = 17,
    REWARD_MENTOR_POINTS = 18,
    REWARD_GUILD_POINTS = 19,
};

/// How a task's runs are counted.
enum ECountRule : uint8_t {
    COUNT_TYPE_ACCEPTED = 1,
    COUNT_TYPE_SUBMITTED = 2,
    COUNT_TASK_ACCEPTED = 3,
    COUNT_TASK_SUBMITTED = 4,
};

enum EResetPeriod : uint8_t {
    RESET_DAILY = 1,
    RESET_WEEKLY = 2,
    RESET_MONTHLY = 3,
};

/// What a task asks of the player's standing; some compare with the row's nConditionParam.
enum ETaskCondition : uint8_t {
    CONDITION_FAMILY_RANK = 1,
    CONDITION_FAMILY_LEVEL = 2,
    CONDITION_HAS_MENTOR = 3,
    CONDITION_NO_FAMILY = 4,
    CONDITION_IN_GUILD = 5,
    CONDITION_MARRIAGE_STAGE = 6,
    CONDITION_UNMARRIED = 7,
    CONDITION_ENGAGED = 8,
    CONDITION_NO_MENTOR = 9,
};

constexpr uint8_t SUBMIT_AUTOMATICALLY = 2;
constexpr uint8_t TASK_FLAG_NOT_AT_NPC = 0x01;

/// An objective's first target from here on is an item id. Below it, the objective's own name says what is meant.
constexpr int32_t FIRST_ITEM_ID = 1'000'000;
/// As the first target: any item of the group that the second target names.
constexpr int32_t ANY_ITEM_OF_GROUP = -1;
/// As a reward's amount: only the server knows it.
constexpr int32_t AMOUNT_UNKNOWN = -88888;

#pragma pack(push, 1)

/// In use when its count is above 0.
struct stObjectiveRecord {
    uint8_t nKind;
    int32_t nTarget;
    int32_t nSecondTarget;
    int32_t nCount;
    uint8_t reserved[63];
    int32_t nSubmitNpcId; ///< in the first objective of a server variant
    uint8_t reserved2[15];

    bool CollectsItems() const { return nKind == OBJECTIVE_COLLECT || nKind == OBJECTIVE_DELIVER; }
};

/// The ids of the items that serve an objective, separated by semicolons.
struct stItemList {
    uint8_t reserved[4];
    char szIds[512];
};

struct stReward {
    uint8_t nKind;
    int32_t nId; ///< an item, or what else the kind needs
    int32_t nAmount;
    uint8_t bChoice;
};

struct stSpeechRecord {
    int32_t nDelaySeconds;
    int32_t nDurationSeconds;
    int32_t nTextId; ///< 0: unused
    uint8_t nSpeaker;
    int32_t nNpcId;
};

struct stActionRecord {
    int32_t nDelaySeconds;
    int32_t nDurationSeconds;
    int32_t nAction;
    int32_t nNpcId;
};

struct stSpawnRecord {
    int32_t nKind;
    int32_t nX;
    int32_t nY;
    int32_t nDelaySeconds;
    int32_t nTemplateId;
    int32_t nMapId;
    int32_t nDurationSeconds;
    uint8_t bPublic;
};

struct stTaskDescRow {
    int32_t nId;
    uint8_t nType;
    int16_t nLevel;
    uint8_t bCanGiveUp;
    uint8_t bTeamLabel;
    uint8_t bRepeatable;
    int32_t nFollowUpId;
    int32_t nTimeLimit;
    uint8_t reserved;
    uint8_t bTimeOnlyInProgress; ///< the time left is no longer shown once the task is complete or failed
    int32_t nAcceptBoxTextId;
    char szPrerequisites[128];
    int16_t nMinLevel;
    int16_t nMaxLevel;
    int32_t nAcceptNpcId;
    uint8_t reserved2;
    int32_t nSubmitNpcId;
    uint8_t nSubmitMode;
    uint8_t nRequiredJob;
    uint8_t nRequiredSex;
    int32_t nBagItemId;
    int16_t nBagItemCount;
    int32_t nAttribute;
    int16_t nAttributeMin;
    uint8_t reserved3[4];
    int32_t nPointsItemId;
    int32_t nPointsMin;
    uint8_t nCondition;
    uint8_t nConditionParam;
    int32_t nWindowStart; ///< as the number yyyymmddhh
    int32_t nWindowEnd;
    uint8_t reserved4;
    stObjectiveRecord aObjectives[MAX_OBJECTIVES];
    int32_t anObjectiveNpcIds[MAX_OBJECTIVES];
    char aszGoalTexts[MAX_OBJECTIVES][64];
    char aszObjectiveNames[MAX_OBJECTIVES][32];
    uint8_t reserved5;
    stObjectiveRecord aTimers[MAX_TIMERS];
    uint8_t reserved6[256];
    int16_t nChoiceCount;
    stReward aRewards[MAX_REWARDS];
    stItemList aItemLists[MAX_OBJECTIVES];
    stSpeechRecord aAcceptSpeech[3];
    stSpeechRecord aSubmitSpeech[3];
    stActionRecord acceptAction;
    stActionRecord submitAction;
    stSpawnRecord acceptSpawn;
    stSpawnRecord submitSpawn;
    uint8_t nCountRule;
    uint8_t nCounterMax;
    uint8_t nFlags;
    uint8_t nResetPeriod;
    char szRunDataFormat[512];
    int32_t nGroupKey;
    int32_t bNeedsAccountFlag;
    char szGoalText[64];

    bool HasTimeWindow() const { return nWindowStart != 0 || nWindowEnd != 0; }
    /// Tasks that tell one story to either sex share a group, and finishing one ends the others.
    bool FinishesGroup() const { return nRequiredSex != 0 && nGroupKey != 0; }
};

/// Any of the texts may be null.
struct stTaskTextRow {
    int32_t nId;
    const char* pszName;
    const char* pszOpening;
    const char* pszDeclined;
    const char* pszAccepted;
    const char* pszUnfinished;
    const char* pszSubmit;
    const char* pszFailed;
    const char* pszSubmitted;
    const char* pszDescription;
    const char* pszGoal;
    const char* pszReward;
};

struct stServerTextRow {
    int32_t nKey;
    uint8_t reserved[4];
    stTaskTextRow texts;
};

/// One of the forms that the server can give a task.
struct stServerVariantRow {
    int32_t nKey;
    int32_t nTaskId;
    int32_t nNpcId;
    char szName[64];
    int16_t nGrade;
    uint8_t reserved[7];
    stObjectiveRecord aObjectives[MAX_OBJECTIVES];
    char aszGoalTexts[MAX_OBJECTIVES][64];
    char aszObjectiveNames[MAX_OBJECTIVES][64];
    stItemList aItemLists[MAX_OBJECTIVES];
    char szTitle[64];
};

struct stTaskNpcRow {
    int32_t nId;
    uint8_t reserved[30];
    char szPanelName[32]; ///< in the task's details
    char szName[32];
};

struct stTaskItemRow {
    int32_t nId;
    uint8_t reserved[5];
    char szName[141];
    int32_t nSecondId;
    uint8_t bTaskItem;
};

struct stLevelReward {
    uint8_t nKind;
    int32_t nId;
    int32_t nAmount;
    uint8_t reserved[4];
};

/// The rewards of a task or a royal card for the players up to one level.
struct stRewardRow {
    int32_t nKey;
    int16_t nMaxLevel;
    uint8_t reserved[4];
    stLevelReward aRewards[MAX_REWARDS];
};

struct stGrade {
    int32_t nMinValue;
    char szName[32];
};

struct stGradeRow {
    int32_t nKey;
    uint8_t reserved[1400];
    stGrade aGrades[4];
};

struct stLevelRow {
    int16_t nLevel;
    int32_t nExperienceBase;
};

/// What the hint panel says when a task is accepted and when it is submitted.
struct stTaskHintRow {
    int32_t nTaskId;
    uint8_t reserved[8];
    char szAccepted[136];
    char szSubmitted[128];
    int32_t nAnimation;
};

#pragma pack(pop)

static_assert(sizeof(stObjectiveRecord) == 95 && sizeof(stReward) == 10 && sizeof(stLevelReward) == 13);
static_assert(offsetof(stTaskDescRow, nMinLevel) == 152 && offsetof(stTaskDescRow, nPointsItemId) == 184 &&
              offsetof(stTaskDescRow, aObjectives) == 203 && offsetof(stTaskDescRow, aTimers) == 1374 &&
              offsetof(stTaskDescRow, nChoiceCount) == 2010 && offsetof(stTaskDescRow, aAcceptSpeech) == 5248 &&
              offsetof(stTaskDescRow, nCountRule) == 5440 && offsetof(stTaskDescRow, szGoalText) == 5964);
static_assert(offsetof(stTaskDescRow, nType) == 4 && offsetof(stTaskDescRow, bRepeatable) == 9 &&
              offsetof(stTaskDescRow, nFollowUpId) == 10 && offsetof(stTaskDescRow, szPrerequisites) == 24 &&
              offsetof(stTaskDescRow, nAcceptNpcId) == 156 && offsetof(stTaskDescRow, nSubmitNpcId) == 161 &&
              offsetof(stTaskDescRow, nSubmitMode) == 165 && offsetof(stTaskDescRow, nRequiredSex) == 167 &&
              offsetof(stTaskDescRow, nBagItemId) == 168 && offsetof(stTaskDescRow, nAttribute) == 174 &&
              offsetof(stTaskDescRow, nPointsMin) == 188 && offsetof(stTaskDescRow, nCondition) == 192 &&
              offsetof(stTaskDescRow, nWindowStart) == 194 && offsetof(stTaskDescRow, nWindowEnd) == 198);
static_assert(offsetof(stTaskDescRow, aObjectives) == 203 && offsetof(stTaskDescRow, anObjectiveNpcIds) == 773 &&
              offsetof(stTaskDescRow, nChoiceCount) == 2010 && offsetof(stTaskDescRow, aRewards) == 2012);
static_assert(offsetof(stTaskDescRow, aszObjectiveNames) == 1181 &&
              offsetof(stTaskDescRow, aItemLists) + offsetof(stItemList, szIds) == 2156 &&
              offsetof(stTaskDescRow, aSubmitSpeech) == 5299 && offsetof(stTaskDescRow, acceptAction) == 5350 &&
              offsetof(stTaskDescRow, submitAction) == 5366 && offsetof(stTaskDescRow, acceptSpawn) == 5382 &&
              offsetof(stTaskDescRow, submitSpawn) == 5411 && offsetof(stTaskDescRow, nCounterMax) == 5441 &&
              offsetof(stTaskDescRow, nFlags) == 5442 && offsetof(stTaskDescRow, nResetPeriod) == 5443 &&
              offsetof(stTaskDescRow, nGroupKey) == 5956 && offsetof(stTaskDescRow, bNeedsAccountFlag) == 5960);
static_assert(offsetof(stServerVariantRow, nNpcId) == 8 && offsetof(stServerVariantRow, szName) == 12 &&
              offsetof(stServerVariantRow, nGrade) == 76 && offsetof(stServerVariantRow, aObjectives) == 85 &&
              offsetof(stServerVariantRow, aszObjectiveNames) == 1039 &&
              offsetof(stServerVariantRow, aItemLists[0].szIds) == 1427 &&
              offsetof(stServerVariantRow, szTitle) == 4519);
static_assert(offsetof(stServerTextRow, texts) == 8 && offsetof(stTaskTextRow, pszName) == 4);
static_assert(offsetof(stTaskNpcRow, szName) == 66 && offsetof(stTaskItemRow, szName) == 9 &&
              offsetof(stTaskItemRow, nSecondId) == 150);
static_assert(offsetof(stRewardRow, nMaxLevel) == 4 && offsetof(stRewardRow, aRewards) == 10);
static_assert(offsetof(stGradeRow, aGrades) == 1404 && offsetof(stTaskHintRow, nAnimation) == 276);
static_assert(sizeof(void*) != 4 ||
              (sizeof(stTaskTextRow) == 48 && offsetof(stTaskTextRow, pszOpening) == 8 &&
               offsetof(stTaskTextRow, pszAccepted) == 16 && offsetof(stTaskTextRow, pszUnfinished) == 20 &&
               offsetof(stTaskTextRow, pszSubmit) == 24 && offsetof(stTaskTextRow, pszSubmitted) == 32 &&
               offsetof(stTaskTextRow, pszDescription) == 36 && offsetof(stTaskTextRow, pszGoal) == 40));
