#include "kernel/Mailer.h"

#include "kernel/Log.h"
#include "kernel/Settings.h"
#include "kernel/Wire.h"
#include "platform/Files.h"

#include <cstdlib>

CMapiMailer g_Mailer(nullptr);

namespace {

char g_szReportUser[256] = "...";

PRINTF_FORMAT(1, 0) void ReportError(const char* pszFormat, va_list args)
{
    SafeVsprintf(g_szLogBuffer, sizeof(g_szLogBuffer), pszFormat, args);
    // The send dialog runs a message loop, in which anything may log over the shared buffer.
    const std::string strText = g_szLogBuffer;
    SendErrorReport(strText.c_str());
    platform::ShowSystemBox(strText.c_str(), "error", platform::BoxButtons::Ok);
}

} // namespace

CMapiMailer::CMapiMailer(platform::WindowHandle hParent)
    : m_pClient(platform::OpenMailClient()), m_bLoaded(m_pClient != nullptr), m_ulUIParam(hParent)
{
}

bool CMapiMailer::Logon()
{
    return m_hSession != 0 || (m_bLoaded && m_pClient->Logon(m_ulUIParam, m_strProfile, m_hSession));
}

bool CMapiMailer::Logoff()
{
    return m_hSession == 0 || m_pClient->Logoff(std::exchange(m_hSession, 0), m_ulUIParam);
}

void CMapiMailer::SetRecipient(const char* pszAddress, const char* pszName)
{
    m_strRecipAddress = OrEmpty(pszAddress);
    m_strRecipName = OrEmpty(pszName);
}

void CMapiMailer::SetAttachment(const char* pszFolder, const char* pszName)
{
    m_strAttachDir = OrEmpty(pszFolder);
    m_strAttachName = OrEmpty(pszName);
}

bool CMapiMailer::Send()
{
    const platform::stMail mail{.strSubject = m_strSubject,
                                .strBody = m_strBody,
                                .strRecipientName = m_strRecipName,
                                .strRecipientAddress = "SMTP:" + m_strRecipAddress,
                                .strAttachmentPath = m_strAttachDir + m_strAttachName,
                                .strAttachmentName = m_strAttachName};
    return m_bLoaded && m_pClient->Send(m_hSession, m_ulUIParam, mail);
}

bool IsMapiInstalled()
{
    return platform::IsSimpleMapiConfigured();
}

void SetReportUserName(const char* pszName)
{
    CopyText(g_szReportUser, OrEmpty(pszName));
}

bool SendErrorReport(const char* pszText)
{
    g_Mailer.SetSubject(Format("Vavedovadore错误报告by%s", g_szReportUser).c_str());
    g_Mailer.SetBody(pszText);
    g_Mailer.SetRecipient(ReadSetting(SETTING_REPORT_RECIPIENT_ADDRESS).c_str(),
                          ReadSetting(SETTING_REPORT_RECIPIENT_NAME).c_str());

    // Mail programs change the working directory, in which the game finds all its files.
    const std::string strDirectory = platform::WorkingDirectory();
    const bool bSent = g_Mailer.Send();
    platform::SetWorkingDirectory(strDirectory);
    return bSent;
}

void ErrorBox(const char* pszFormat, ...)
{
    va_list args;
    va_start(args, pszFormat);
    ReportError(pszFormat, args);
    va_end(args);
}

void FatalErrorBox(const char* pszFormat, ...)
{
    va_list args;
    va_start(args, pszFormat);
    ReportError(pszFormat, args);
    va_end(args);
    std::exit(1);
}

uint64_t GetFileLength(const char* pszPath)
{
    return platform::FileSize(OrEmpty(pszPath)).value_or(0);
}
