/*
 * Loads the libraries, checks that each module in the catalogue has its factory, and starts the
 * account stage.
 */
#include "standin/host/Catalogue.h"
#include "standin/orbhost/Playthrough.h"

#include <algorithm>

namespace {

void Play(CPlaythrough& play)
{
    play.Step("The host loads the libraries and finds their factories");
    const std::vector<std::string> missing = play.host.InstallLibraries();
    for (const stCatalogueRow& row : MODULE_CATALOGUE) {
        const std::string strExport = std::string(row.pszLibrary) + ": Create" + row.pszName;
        // The missing list holds module names; the first row whose name is in it ends the run.
        play.Check(strExport, std::ranges::find(missing, row.pszName) == missing.end());
        play.Note("export", strExport);
    }

    play.Step("The account stage begins");
    play.host.Start(STATE_ACCOUNT_LOGIN);
    play.Frames();
}

const stChapter CHAPTER(EChapter::Launch, "Launch", Play);

} // namespace
