#include "platform/Mail.h"

#include <windows.h>

#include <mapi.h>

#include <string_view>

namespace platform {
namespace {

/// The library is never freed: the mailer dies while the loader is unloading us, when freeing another is not allowed.
class CSimpleMapi final : public IMailClient {
public:
    explicit CSimpleMapi(HMODULE hLibrary) : m_hLibrary(hLibrary) {}

    bool CanSend() const { return m_pSendMail != nullptr; }

    bool Logon(WindowHandle hParent, const std::string& strProfile, MailSession& hSession) override
    {
        LHANDLE hNew = 0;
        if (!m_pLogon ||
            m_pLogon(UIParam(hParent), Text(strProfile), nullptr, MAPI_NEW_SESSION, 0, &hNew) != SUCCESS_SUCCESS)
            return false;
        hSession = hNew;
        return true;
    }

    bool Logoff(MailSession hSession, WindowHandle hParent) override
    {
        return m_pLogoff && m_pLogoff(hSession, UIParam(hParent), 0, 0) == SUCCESS_SUCCESS;
    }

    bool Send(MailSession hSession, WindowHandle hParent, const stMail& mail) override
    {
        constexpr ULONG NOT_IN_THE_TEXT = ULONG_MAX;
        const bool bAttached = !mail.strAttachmentName.empty();
        MapiRecipDesc recipient{.ulRecipClass = MAPI_TO,
                                .lpszName = Text(mail.strRecipientName),
                                .lpszAddress = Text(mail.strRecipientAddress)};
        MapiFileDesc attachment{.nPosition = NOT_IN_THE_TEXT,
                                .lpszPathName = Text(mail.strAttachmentPath),
                                .lpszFileName = Text(mail.strAttachmentName)};
        MapiMessage message{.lpszSubject = Text(mail.strSubject),
                            .lpszNoteText = Text(mail.strBody),
                            .nRecipCount = 1,
                            .lpRecips = &recipient,
                            .nFileCount = bAttached ? 1u : 0u,
                            .lpFiles = bAttached ? &attachment : nullptr};
        return m_pSendMail(hSession, UIParam(hParent), &message, MAPI_LOGON_UI | MAPI_DIALOG, 0) == SUCCESS_SUCCESS;
    }

private:
    /// MAPI only reads its texts, but was declared without const.
    static char* Text(const std::string& strText) { return const_cast<char*>(strText.c_str()); }
    static ULONG_PTR UIParam(WindowHandle hWindow) { return reinterpret_cast<ULONG_PTR>(hWindow); }

    template <class Pointer>
    Pointer Find(const char* pszName) const
    {
        return reinterpret_cast<Pointer>(reinterpret_cast<void*>(GetProcAddress(m_hLibrary, pszName)));
    }

    HMODULE m_hLibrary;
    LPMAPIADDRESS m_pAddress = Find<LPMAPIADDRESS>("MAPIAddress");
    LPMAPIDETAILS m_pDetails = Find<LPMAPIDETAILS>("MAPIDetails");
    LPMAPIFINDNEXT m_pFindNext = Find<LPMAPIFINDNEXT>("MAPIFindNext");
    LPMAPIFREEBUFFER m_pFreeBuffer = Find<LPMAPIFREEBUFFER>("MAPIFreeBuffer");
    LPMAPILOGOFF m_pLogoff = Find<LPMAPILOGOFF>("MAPILogoff");
    LPMAPILOGON m_pLogon = Find<LPMAPILOGON>("MAPILogon");
    LPMAPIREADMAIL m_pReadMail = Find<LPMAPIREADMAIL>("MAPIReadMail");
    LPMAPIRESOLVENAME m_pResolveName = Find<LPMAPIRESOLVENAME>("MAPIResolveName");
    LPMAPISENDDOCUMENTS m_pSendDocuments = Find<LPMAPISENDDOCUMENTS>("MAPISendDocuments");
    LPMAPISENDMAIL m_pSendMail = Find<LPMAPISENDMAIL>("MAPISendMail");
    LPMAPISAVEMAIL m_pSaveMail = Find<LPMAPISAVEMAIL>("MAPISaveMail");
};

std::unique_ptr<IMailClient> LoadSimpleMapi()
{
    const HMODULE hLibrary = IsSimpleMapiConfigured() ? LoadLibraryA("MAPI32.dll") : nullptr;
    if (!hLibrary)
        return nullptr;
    auto pClient = std::make_unique<CSimpleMapi>(hLibrary);
    return pClient->CanSend() ? std::move(pClient) : nullptr;
}

} // namespace

bool IsSimpleMapiConfigured()
{
    char szValue[16]; // a longer value is cut, and still is not "0"
    GetPrivateProfileStringA("MAIL", "MAPI", "0", szValue, sizeof(szValue), "WIN.INI");
    return std::string_view(szValue) != "0";
}

constinit decltype(OpenMailClient) OpenMailClient{LoadSimpleMapi};

} // namespace platform
