/*
 * Turns what the host has recorded into lines of the story: first what went to the server, then
 * stage requests, what the player saw, and the log. Each line passes through Note, which also
 * remembers it for Expect. Narrate then clears the recordings, so the next call tells only what is
 * new.
 */
#include "standin/orbhost/Playthrough.h"

#include "platform/Files.h"

namespace {

// No length travels with a message, so only its start is shown.
constexpr size_t SHOWN_BODY_BYTES = 12;

void NoteEach(CPlaythrough& play, std::string_view who, const std::vector<std::string>& lines)
{
    for (const std::string& line : lines)
        play.Note(who, line);
}

// Chapters expect up to 12 bytes of a body, as with message 111, so a lower SHOWN_BODY_BYTES would
// make them fail.
void TellWhatWentToTheServer(CPlaythrough& play)
{
    NoteEach(play, "network", play.host.loginNet.calls);
    for (const stSentMessage& message : play.host.net.sent)
        play.Note("sent", "message " + std::to_string(message.nMsgId) + ": " + ToHex(message.Body(SHOWN_BODY_BYTES)));
}

void TellWhatThePlayerSaw(CPlaythrough& play)
{
    CHost& host = play.host;
    NoteEach(play, "panel", host.ui.panels);
    NoteEach(play, "ui", host.ui.TakeEvents());
    NoteEach(play, "tip", host.hintCenter.tips);
    NoteEach(play, "chat", host.chat.calls);
    NoteEach(play, "screen", host.display.DrawnTexts());
    for (const stMarkupDraw& draw : host.ui.markupDraws)
        play.Note("screen", draw.strText);
    for (const stShownBox& box : host.ui.boxes)
        play.Note("box", box.strText);
}

} // namespace

void CPlaythrough::Narrate()
{
    TellWhatWentToTheServer(*this);
    NoteEach(*this, "stage", host.stateRequests);
    TellWhatThePlayerSaw(*this);
    NoteEach(*this, "log", host.assertLog.lines);

    // Taken before the clearing but checked after it, so that the whole story is printed before an
    // error ends the run. Only the first error is named.
    const std::vector<std::string> errors = host.ui.errors.Take();
    CRecording::ClearAll();
    if (!errors.empty())
        Check("valid Lua in " + errors.front(), false);
}

void CPlaythrough::SavePicture(std::string_view name)
{
    std::string strFolder = platform::ProgramPath();
    // With /x/build/debug/bin/orbhost the three rounds give /x/build/debug/bin, /x/build/debug and
    // /x/build.
    for (int nUp = 0; nUp < 3; ++nUp) // from build/<preset>/bin/orbhost
        strFolder = std::string(platform::DirectoryOf(strFolder));
    const std::string strFile = "play/" + std::string(name) + ".svg";
    const std::string strSvg = host.display.ToSvg();

    platform::MakeDirectory(strFolder + "/play");
    Check("build/" + strFile + " is written", platform::WriteWholeFile(strFolder + "/" + strFile, strSvg));
    Note("picture", "build/" + strFile);
}
