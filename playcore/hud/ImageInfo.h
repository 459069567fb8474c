#pragma once

class CGameHost;

/// Lists the display's images and textures in a new folder under "DumpLog", if the developer has made that.
void WriteImageInfo(CGameHost& host);
