#pragma once

class CFuzzSession;

/// Leaves a server-list script as it is, damages or continues its code, replaces one of its values, or has it call
/// one of the registered Lua functions while the list is built.
void OfferServerScript(CFuzzSession& session, const char* pszPath);
