#include "entrygate/launcher/ArborLoginData.h"

#include "kernel/Address.h"

stServerAddress ChooseAddress(const stArborServer& server)
{
    const std::string list(TextOf(server.szAddressList));
    char szChosen[sizeof(server.szAddressList)] = {};
    int32_t nPort = server.nPort;
    const bool bChosen = SelectServerAddress(list.c_str(), szChosen, sizeof(szChosen), &nPort);
    return {std::string(bChosen ? TextOf(szChosen) : TextOf(server.szAddress)), nPort};
}
