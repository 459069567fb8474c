#pragma once

#include "host/IDataTable.h"
#include "kernel/Singleton.h"
#include "questbook/activities/ActivityMessages.h"

#include <vector>

class CQuestBook;
class CValueTable;
struct stTaskHost;
struct stValActRow;

/// The server's list of activities with their values, which the scripts show in two groups.
class CTaskValAct : public CSingleton<CTaskValAct> {
public:
    explicit CTaskValAct(CQuestBook& book);

    void InitValAct(int32_t nModuleId);
    void OnValActReply(const stValActReply& reply);
    const stTaskHost& Host() const { return m_Host; }

private:
    const stValActRow* FindValActRow(int32_t nEntry) const;
    void Regroup();
    CValueTable BuildList() const;
    void PushToUI() const;
    void HighlightFirstAnswer() const;

    const stTaskHost& m_Host;
    stValActBlock m_Block{};
    IDataTable* m_pValActTable = nullptr;
    std::vector<int32_t> m_vecFlagged; ///< indexes of the block's entries, in the table's order of showing
    std::vector<int32_t> m_vecPlain;
};
