// The placeholders of task texts, and the names that fill them.

#include "kernel/Wire.h"
#include "questbook/QuestBook.h"
#include "questbook/tasks/Prerequisites.h"
#include "questbook/texts/Fill.h"
#include "questbook/texts/TaskResMgr.h"

namespace {

// Both link formats take link kind, id and name in the order in which StyledName hands them to
// Fill, so the placeholders can't be reordered here alone. Kind 2 and id 15 with the name Li give
// a link goto=2,15 around Li.
constexpr const char* REACHABLE_LINK = SCRAMBLED("/C16/<goto=%d,%d>%s/<>/C00");
constexpr const char* UNREACHABLE_LINK = SCRAMBLED("/C30/<name=%d,%d>%s/<>/C00");
constexpr const char* HIGHLIGHT = SCRAMBLED("/C16%s/C00");

// These stand in where a name comes out empty. They are kept scrambled and have to go through
// TextOr or Unscramble before they are shown.
constexpr const char* UNKNOWN_TARGET = SCRAMBLED("未知目标");
constexpr const char* UNKNOWN_NPC = SCRAMBLED("神秘人");
constexpr const char* UNKNOWN_GIVER = SCRAMBLED("委托人");
constexpr const char* UNKNOWN_RECEIVER = SCRAMBLED("接头人");
constexpr const char* UNKNOWN_PLAYER = SCRAMBLED("少侠");
constexpr const char* UNKNOWN_PLACE = SCRAMBLED("某处");
constexpr const char* NO_VARIANT = SCRAMBLED("任务数据有误，请重新领取任务。");
constexpr const char* NAME_SEPARATOR = SCRAMBLED("、");

/// Names things in one style. Each gives an empty text for what it does not know.
struct stNamer {
    // Both are references, so a namer must not outlive the manager that made it. The members below
    // look names up, and the manager decides how the chosen style looks.
    const CTaskResMgr& resMgr;
    const stTaskHost& host;
    ETextStyle eStyle;

    std::string Styled(ELinkKind eKind, int32_t nId, std::string_view name) const
    {
        // An empty name has to stay empty. Wrapped in colour codes it would no longer count as
        // empty, and the fallbacks that callers add with TextOr would never appear.
        return name.empty() ? std::string() : resMgr.StyledName(eKind, nId, name, eStyle);
    }

    // Takes the name from the host, while Item takes it from the task item rows. Both are styled
    // as LINK_OBJECT, so the two differ only in where the id is looked up.
    std::string Object(int32_t nId) const { return Styled(LINK_OBJECT, nId, host.ItemName(nId)); }

    std::string Item(int32_t nId) const
    {
        const stTaskItemRow* pRow = resMgr.FindItemRow(nId);
        return pRow ? Styled(LINK_OBJECT, nId, TextOf(pRow->szName)) : std::string();
    }

    std::string Npc(int32_t nId) const
    {
        const stTaskNpcRow* pRow = resMgr.FindNpcRow(nId);
        return pRow ? Styled(LINK_NPC, nId, TextOf(pRow->szName)) : std::string();
    }

    /// As the scene calls it.
    std::string SceneNpc(int32_t nId) const
    {
        return Styled(LINK_NPC, nId, OrEmpty(host.pResources ? host.pResources->GetNpcName(nId) : nullptr));
    }

    std::string Items(const stItemList& list) const
    {
        std::string strNames;
        for (const int32_t nId : SplitIds(TextOf(list.szIds))) {
            const std::string strName = Item(nId);
            // The separator goes in only between two names that were found. With ids A, X and B,
            // where X has no row, the result is A、B, without a doubled or leading separator.
            if (!strName.empty() && !strNames.empty())
                strNames += Unscramble(NAME_SEPARATOR);
            strNames += strName;
        }
        return strNames;
    }
};

// The placeholders of a task's own texts

std::string SecondTargetOf(const stNamer& namer, const stTaskDescRow& row, int32_t nIndex)
{
    const stObjectiveRecord& objective = row.aObjectives[nIndex];
    const int32_t nId = objective.nSecondTarget;
    // This test comes before the kind is looked at, so a missing second target shows the fallback
    // for every kind. A second target that is set on a kind not handled below gives an empty text
    // instead.
    if (nId == 0)
        return Unscramble(UNKNOWN_TARGET);
    if (objective.CollectsItems())
        return namer.Object(nId);
    if (objective.nKind != OBJECTIVE_DEFEAT && objective.nKind != OBJECTIVE_GATHER)
        return {};
    const std::string strItem = namer.Item(nId);
    // A gather goal may point at an item row or at something in the scene, so the scene's name is
    // tried only when no item name was found. A defeat goal goes straight from the item row to the
    // fallback.
    return TextOr(strItem.empty() && objective.nKind == OBJECTIVE_GATHER ? namer.SceneNpc(nId) : strItem,
                  UNKNOWN_TARGET);
}

std::string NpcOf(const stNamer& namer, const stTaskDescRow& row, int32_t nIndex)
{
    const int32_t nId = row.anObjectiveNpcIds[nIndex];
    // The row only decides whether the NPC is known here; the name shown is the scene's. An id
    // without a row makes the placeholder vanish, since no fallback is added.
    return namer.resMgr.FindNpcRow(nId) ? namer.SceneNpc(nId) : std::string();
}

std::string CountOf(const stNamer&, const stTaskDescRow& row, int32_t nIndex)
{
    return std::to_string(row.aObjectives[nIndex].nCount);
}

std::string FirstTargetOf(const stNamer& namer, const stTaskDescRow& row, int32_t nIndex)
{
    const stObjectiveRecord& objective = row.aObjectives[nIndex];
    if (objective.CollectsItems())
        return namer.Object(objective.nTarget);
    // Of the three cases only a defeat goal has a fallback. A collected item or an NPC without a
    // name expands to nothing.
    if (objective.nKind == OBJECTIVE_DEFEAT)
        return TextOr(namer.Item(objective.nTarget), UNKNOWN_TARGET);
    return namer.Npc(objective.nTarget);
}

std::string ItemsOf(const stNamer& namer, const stTaskDescRow& row, int32_t nIndex)
{
    // The fallback appears only when not one id of the list has a name; a partly known list shows
    // just the names that were found.
    return TextOr(namer.Items(row.aItemLists[nIndex]), UNKNOWN_TARGET);
}

std::string AcceptNpcOf(const stNamer& namer, const stTaskDescRow& row, int32_t)
{
    return TextOr(namer.Npc(row.nAcceptNpcId), UNKNOWN_GIVER);
}

std::string SubmitNpcOf(const stNamer& namer, const stTaskDescRow& row, int32_t)
{
    return TextOr(namer.Npc(row.nSubmitNpcId), UNKNOWN_RECEIVER);
}

std::string PlayerName(const stNamer& namer, const stTaskDescRow&, int32_t)
{
    IActor* pPlayer = namer.host.Player();
    // The name doesn't go through Styled, so it stays plain in every text style.
    return std::string(OrEmpty(pPlayer ? pPlayer->GetName() : Unscramble(UNKNOWN_PLAYER)));
}

struct stToken {
    std::string strText;
    // Called only when the placeholder is met in a text, with nObjective as its last argument.
    std::string (*pfnValue)(const stNamer& namer, const stTaskDescRow& row, int32_t nObjective);
    // Counts from 0, whereas the number inside strText counts from 1. Placeholders without a
    // number leave it at 0, and their functions ignore it.
    int32_t nObjective = 0;
};

std::vector<stToken> BuildTokens()
{
    std::vector<stToken> vecTokens;
    for (int32_t i = 0; i < MAX_OBJECTIVES; ++i) {
        // Turns index 0 into number 1, so {count2} reads aObjectives[1].
        const auto numbered = [&](const char* pszFormat) { return Fill(pszFormat, i + 1); };
        vecTokens.push_back({numbered(SCRAMBLED("{source%d}")), SecondTargetOf, i});
        vecTokens.push_back({numbered(SCRAMBLED("{npc%d}")), NpcOf, i});
        vecTokens.push_back({numbered(SCRAMBLED("{count%d}")), CountOf, i});
        vecTokens.push_back({numbered(SCRAMBLED("{target%d}")), FirstTargetOf, i});
        vecTokens.push_back({numbered(SCRAMBLED("{items%d}")), ItemsOf, i});
    }
    vecTokens.push_back({Unscramble(SCRAMBLED("{acceptNpc}")), AcceptNpcOf});
    vecTokens.push_back({Unscramble(SCRAMBLED("{submitNpc}")), SubmitNpcOf});
    vecTokens.push_back({Unscramble(SCRAMBLED("{player}")), PlayerName});
    return vecTokens;
}

const stToken* TokenAtStartOf(std::string_view text)
{
    // Built at the first call and const from then on, so the pointers returned into it stay valid.
    // Each text includes its closing brace, so none is the start of another and the order of the
    // table doesn't matter.
    static const std::vector<stToken> g_TaskTextTokens = BuildTokens();
    const auto found =
        std::ranges::find_if(g_TaskTextTokens, [&](const stToken& token) { return text.starts_with(token.strText); });
    return found == g_TaskTextTokens.end() ? nullptr : &*found;
}

// The placeholders of a variant's texts

std::string CollectedBy(const stNamer& namer, const stServerVariantRow& variant)
{
    const stObjectiveRecord& objective = variant.aObjectives[0];
    // Tested first, so that this marker is never looked up as an item id itself; the second target
    // then holds the id to name. Targets below FIRST_ITEM_ID take their name from the variant row.
    if (objective.nTarget == ANY_ITEM_OF_GROUP)
        return namer.Object(objective.nSecondTarget);
    if (objective.nTarget >= FIRST_ITEM_ID)
        return namer.Object(objective.nTarget);
    return namer.Styled(LINK_OBJECT, objective.nTarget, TextOf(variant.aszObjectiveNames[0]));
}

std::string SecondTargetOf(const stNamer& namer, const stServerVariantRow& variant)
{
    const stObjectiveRecord& objective = variant.aObjectives[0];
    // Gives an empty text where the version for task rows gives the fallback, because
    // BuildNpcDialogText adds it. A collecting goal with a second target gets the same name here
    // as from FirstTargetOf.
    if (objective.nSecondTarget == 0)
        return {};
    if (objective.CollectsItems())
        return CollectedBy(namer, variant);
    return objective.nKind == OBJECTIVE_DEFEAT ? namer.Item(objective.nSecondTarget) : std::string();
}

std::string FirstTargetOf(const stNamer& namer, const stServerVariantRow& variant)
{
    const stObjectiveRecord& objective = variant.aObjectives[0];
    if (objective.CollectsItems())
        return CollectedBy(namer, variant);
    if (objective.nKind == OBJECTIVE_DEFEAT)
        return namer.Item(objective.nTarget);
    return objective.nKind == OBJECTIVE_TALK ? namer.Npc(objective.nTarget) : std::string();
}

/// Only an NPC that the player can be led to becomes a link.
std::string LinkedNpc(stNamer namer, int32_t nId)
{
    // The namer is passed by value, so this change of style stays in the copy and the caller's
    // other names remain links.
    namer.eStyle = namer.host.IsReachable(LINK_NPC, nId) ? ETextStyle::Link : ETextStyle::Plain;
    return TextOr(namer.Npc(nId), UNKNOWN_NPC);
}

const char* ColumnOf(const stTaskTextRow& row, ETextColumn eColumn)
{
    // The enumerator is used directly as the index, so these entries must keep the order of
    // ETextColumn, and a new column needs its entry here.
    const char* const apszColumns[] = {row.pszOpening,   row.pszAccepted,    row.pszUnfinished, row.pszSubmit,
                                       row.pszSubmitted, row.pszDescription, row.pszGoal};
    return apszColumns[eColumn];
}

} // namespace

std::string CTaskResMgr::StyledName(int32_t nLinkKind, int32_t nId, std::string_view name, ETextStyle eStyle) const
{
    if (eStyle == ETextStyle::Plain)
        return std::string(name);
    if (eStyle == ETextStyle::Highlight)
        return Fill(HIGHLIGHT, name);
    // Reached for every style but Plain and Highlight. Reachability only picks between the two
    // formats, so the name stays a link either way.
    const char* pszFormat = m_Host.IsReachable(nLinkKind, nId) ? REACHABLE_LINK : UNREACHABLE_LINK;
    return Fill(pszFormat, nLinkKind, nId, name);
}

/// One pass over the text, so only the values that it asks for are worked out, and no value is read as a placeholder.
std::string CTaskResMgr::ExpandTaskText(std::string_view text, int32_t nTaskId, ETextStyle eStyle) const
{
    const stTaskDescRow* pRow = FindDescRow(nTaskId);
    const stNamer namer{*this, m_Host, eStyle};
    std::string strResult;
    // Without a row the loop doesn't start, and the text comes back with its placeholders
    // untouched. For "Kill {count1}!" and a count of 5, the brace is at 5, "Kill " and "5" are
    // added, 5 + 8 characters are dropped, and "!" is left for the end.
    for (size_t nBrace = 0; pRow && (nBrace = FindChar(text, '{')) != std::string_view::npos;) {
        const stToken* pToken = TokenAtStartOf(text.substr(nBrace));
        strResult += text.substr(0, nBrace);
        strResult += pToken ? pToken->pfnValue(namer, *pRow, pToken->nObjective) : "{";
        // A brace that starts no known placeholder is copied and skipped alone, so the search
        // moves on and the text after it is still read.
        text.remove_prefix(nBrace + (pToken ? pToken->strText.size() : 1));
    }
    return strResult += text;
}

std::string CTaskResMgr::BuildNpcDialogText(int32_t nTaskId, int32_t nVariantKey, int32_t nServerTextKey,
                                            ETextColumn eColumn) const
{
    const stServerTextRow* pTexts = FindServerTextRow(nServerTextKey);
    const stServerVariantRow* pVariant = FindServerVariantRow(nVariantKey, nTaskId);
    const stTaskDescRow* pRow = FindDescRow(nTaskId);
    // All three rows are needed: the wording, the variant's goal and the task's NPCs. If one is
    // missing, the player gets this message instead of a text with gaps.
    if (!pTexts || !pVariant || !pRow)
        return Unscramble(NO_VARIANT);

    const stNamer namer{*this, m_Host, ETextStyle::Link};
    // All values are worked out before the text is read, and each has a fallback or is a number.
    // That matters because ReplaceAll leaves a token standing when its value is empty.
    const std::pair<const char*, std::string> values[] = {
        {SCRAMBLED("{submitNpc}"), LinkedNpc(namer, pRow->nSubmitNpcId)},
        {SCRAMBLED("{acceptNpc}"), LinkedNpc(namer, pRow->nAcceptNpcId)},
        {SCRAMBLED("{name}"), TextOr(TextOf(pVariant->szName), UNKNOWN_PLACE)},
        {SCRAMBLED("{source}"), TextOr(SecondTargetOf(namer, *pVariant), UNKNOWN_TARGET)},
        {SCRAMBLED("{count}"), std::to_string(pVariant->aObjectives[0].nCount)},
        {SCRAMBLED("{items}"), TextOr(namer.Items(pVariant->aItemLists[0]), UNKNOWN_TARGET)},
        {SCRAMBLED("{target}"), TextOr(FirstTargetOf(namer, *pVariant), UNKNOWN_TARGET)},
        {SCRAMBLED("{npc}"), LinkedNpc(namer, pVariant->nNpcId)},
    };
    std::string strText(OrEmpty(ColumnOf(pTexts->texts, eColumn)));
    // The tokens are replaced one after another, so an inserted value is searched again for the
    // tokens further down the table. The order of the table therefore counts, unlike in
    // ExpandTaskText.
    for (const auto& [pszToken, strValue] : values)
        strText = ReplaceAll(strText, Unscramble(pszToken), strValue);
    return strText;
}

std::string ReplaceAll(std::string_view text, std::string_view token, std::string_view value)
{
    std::string strResult;
    // An empty token would be found at 0 forever without shortening the text, so it ends the loop
    // at once. Each value is added to the result and the text moves past the token, so values
    // aren't searched within one call: "a{n}b{n}" with 7 for {n} gives "a7b7".
    for (size_t nAt = 0; !token.empty() && !value.empty() && (nAt = text.find(token)) != std::string_view::npos;) {
        strResult.append(text.substr(0, nAt)).append(value);
        text.remove_prefix(nAt + token.size());
    }
    return strResult += text;
}
