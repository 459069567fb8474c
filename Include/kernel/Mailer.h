#pragma once

#include "kernel/Text.h"
#include "platform/Mail.h"

#include <cstdint>
#include <memory>
#include <string>

/// Composes one mail at a time and hands it to the player's mail program. Without one, every send fails.
class CMapiMailer {
public:
    explicit CMapiMailer(platform::WindowHandle hParent);

    /// Optional: without a session the mail program logs on for each mail.
    bool Logon();
    bool Logoff();

    void SetSubject(const char* pszSubject) { m_strSubject = OrEmpty(pszSubject); }
    void SetBody(const char* pszBody) { m_strBody = OrEmpty(pszBody); }
    void SetRecipient(const char* pszAddress, const char* pszName);

    /// The folder ends in its separator. An empty name means no attachment.
    void SetAttachment(const char* pszFolder, const char* pszName);

    bool Send();

private:
    std::unique_ptr<platform::IMailClient> m_pClient;
    bool m_bLoaded;
    platform::WindowHandle m_ulUIParam;
    platform::MailSession m_hSession = 0;
    std::string m_strSubject;
    std::string m_strBody;
    std::string m_strAttachDir;
    std::string m_strAttachName;
    std::string m_strRecipName;
    std::string m_strProfile = "outlook";
    std::string m_strRecipAddress;
};

extern CMapiMailer g_Mailer;

bool IsMapiInstalled();

/// Who the subject of a report says that it is from.
void SetReportUserName(const char* pszName);

/// Mails the text to the recipient of the settings.
bool SendErrorReport(const char* pszText);

/// Mails the text and shows it in a box. The second then ends the process with exit code 1.
PRINTF_FORMAT(1, 2) void ErrorBox(const char* pszFormat, ...);
[[noreturn]] PRINTF_FORMAT(1, 2) void FatalErrorBox(const char* pszFormat, ...);

/// 0 for a file that is not there.
uint64_t GetFileLength(const char* pszPath);
