#include "kernel/Mailer.h"

#include "platform/Files.h"
#include "tests/support/FakeDesktop.h"

#include <gtest/gtest.h>

namespace {

using platform::MailSession;
using platform::WindowHandle;

class Mailer : public testing::Test {
protected:
    /// Like real mail programs, it leaves the working directory changed.
    struct stMailProgram : platform::IMailClient {
        explicit stMailProgram(Mailer& owner) : test(owner) {}

        bool Logon(WindowHandle, const std::string& strProfile, MailSession& hSession) override
        {
            test.m_strCalls += "logon " + strProfile + ",";
            hSession = 7;
            return true;
        }
        bool Logoff(MailSession hSession, WindowHandle) override
        {
            test.m_strCalls += "logoff " + std::to_string(hSession) + ",";
            return true;
        }
        bool Send(MailSession hSession, WindowHandle, const platform::stMail& mail) override
        {
            test.m_strCalls += "send " + std::to_string(hSession) + ",";
            test.m_Mail = mail;
            return platform::MakeDirectory("outbox") && platform::SetWorkingDirectory("outbox");
        }

        Mailer& test;
    };

    void InstallMailProgram()
    {
        const platform::TSubstitute open(platform::OpenMailClient,
                                         [this] { return std::make_unique<stMailProgram>(*this); });
        g_Mailer = CMapiMailer(nullptr);
    }

    void SetUp() override { RemoveMailProgram(); }
    void TearDown() override { RemoveMailProgram(); }

    static void RemoveMailProgram()
    {
        const platform::TSubstitute open(platform::OpenMailClient, [] { return nullptr; });
        g_Mailer = CMapiMailer(nullptr);
    }

    CFakeDesktop m_Desktop;
    std::string m_strCalls;
    platform::stMail m_Mail;
};

} // namespace

TEST_F(Mailer, WithoutAMailProgramOnlyTheBoxIsShown)
{
    EXPECT_FALSE(g_Mailer.Logon());
    EXPECT_FALSE(SendErrorReport("lost"));
    ErrorBox("code %d", 5);
    ASSERT_EQ(m_Desktop.boxes.size(), 1u);
    EXPECT_EQ(m_Desktop.boxes[0].strText, "code 5");
    EXPECT_EQ(m_Desktop.boxes[0].strCaption, "error");
}

TEST_F(Mailer, ErrorBoxMailsItsTextAndKeepsTheWorkingDirectory)
{
    InstallMailProgram();
    const std::string strDirectory = platform::WorkingDirectory();
    SetReportUserName("100%s");
    ErrorBox("%s", std::string(2000, 'x').c_str());

    EXPECT_EQ(m_Mail.strSubject, "Vavedovadore错误报告by100%s");
    EXPECT_EQ(m_Mail.strBody, std::string(1023, 'x'));
    EXPECT_EQ(m_Mail.strRecipientAddress, "SMTP:errors@localhost");
    EXPECT_EQ(m_Desktop.boxes.at(0).strText, m_Mail.strBody);
    EXPECT_EQ(platform::WorkingDirectory(), strDirectory);
}

TEST_F(Mailer, SessionIsOpenedOnceAndCarriesTheMail)
{
    InstallMailProgram();
    g_Mailer.SetAttachment("Log\\", "client.log");
    EXPECT_TRUE(g_Mailer.Logon() && g_Mailer.Logon() && g_Mailer.Send());
    EXPECT_TRUE(g_Mailer.Logoff() && g_Mailer.Logoff() && g_Mailer.Send());
    EXPECT_EQ(m_strCalls, "logon outlook,send 7,logoff 7,send 0,");
    EXPECT_EQ(m_Mail.strAttachmentPath, "Log\\client.log");
}

TEST_F(Mailer, FatalErrorEndsTheProcess)
{
    EXPECT_EXIT(FatalErrorBox("out of %s", "memory"), testing::ExitedWithCode(1), "");
}
