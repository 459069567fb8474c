#pragma once

class CFuzzSession;

/// Makes one of the calls that other modules make on the login modules, with arguments from the input, and reads what
/// comes back as a caller would.
void CallLoginModules(CFuzzSession& session);
