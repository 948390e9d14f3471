#include "AppGlobals.h"

AppGlobals& Globals()
{
    static AppGlobals instance;
    return instance;
}

void ReleaseGlobals()
{
    AppGlobals& g = Globals();
    g.IniPath.clear();
    g.IniShippedPath.clear();
    g.IniSection.clear();
    g.SyntaxEntries.clear();
    g.SyntaxEntries.squeeze();
    g.ClassicEntries.clear();
    g.ClassicEntries.squeeze();
    g.InsertTarget.clear();
}
