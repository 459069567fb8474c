/*
 * Lays out the messages of a question that is answered by a choice or by typing, and whose
 * pictures can be replaced. The structs are packed, because their bytes are the message itself. A
 * question and a new picture both begin with stQuestionHead, whose nOperation tells them apart.
 */
#pragma once

#include <cstddef>
#include <cstdint>

// Message 111, in both directions.

enum EQuestionOperation : uint8_t {
    QUESTION_ASK = 1, ///< from the client: the answer
    QUESTION_NEW_PICTURE = 2,
};

enum EContentKind : int16_t {
    CONTENT_TEXT = 1,
    CONTENT_PICTURE = 2,
};

enum EAnswerKind : uint16_t {
    ANSWER_CHOICE = 0,
    ANSWER_TYPED = 1,
};

constexpr int32_t QUESTION_RESULT_REJECTED = 24034;
constexpr size_t TYPED_ANSWER_LENGTH = 4;

#pragma pack(push, 1)
/// The question itself, or one of its choices.
struct stQuestionContent {
    // Tells which member of the union holds: szText, or a picture of nLength bytes. Both fill 4100
    // bytes, so the size does not depend on it.
    int16_t nKind;
    union {
        char szText[4100];
        struct {
            int32_t nLength;
            uint8_t aBytes[4096];
        } picture;
    };
};

/// What a new picture replaces.
struct stQuestionSheet {
    stQuestionContent content;
    int16_t nChoiceCount;
    stQuestionContent aChoices[6];
};

struct stQuestionHead {
    int32_t nResult;
    uint8_t nOperation;
};

struct stQuestion {
    stQuestionHead head;
    int32_t nKeyA;
    int32_t nKeyB;
    uint8_t nSequence;
    uint8_t nPicturesLeft;
    uint8_t nAttemptsAllowed;
    uint8_t nAttemptsUsed;
    uint16_t nSeconds;
    stQuestionSheet sheet;
};

struct stNewPicture {
    stQuestionHead head;
    uint8_t nPicturesLeft;
    stQuestionSheet sheet;
};

struct stAnswerHead {
    uint8_t nOperation;
    uint8_t nSequence;
    int32_t nKeyA;
    int32_t nKeyB;
    uint16_t nKind;
};

struct stChoiceAnswer {
    stAnswerHead head;
    int32_t nChoice;
};

struct stTypedAnswer {
    stAnswerHead head;
    char szText[8];
};

struct stPictureRequest {
    uint8_t nOperation;
    uint8_t nSequence;
};
#pragma pack(pop)
// 19 bytes of head and fields come before the sheet, and a sheet is 4102 + 2 + 6 * 4102 = 28716.
static_assert(sizeof(stQuestion) == 28735 && sizeof(stQuestionSheet) == 28716 && sizeof(stQuestionContent) == 4102);
static_assert(offsetof(stQuestion, sheet.nChoiceCount) == 4121 &&
              offsetof(stQuestion, sheet.aChoices[0].szText) == 4125);
