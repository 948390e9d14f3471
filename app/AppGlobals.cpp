/*
 * Builds the shared state on first use; on release it empties the paths, lists and target pointer.
 */
#include "AppGlobals.h"

AppGlobals& globals()
{
    static AppGlobals instance;
    return instance;
}

void ReleaseGlobals()
{
    AppGlobals& g = globals();
    g.IniPath.clear();
    g.IniShippedPath.clear();
    g.IniSection.clear();
    g.SyntaxEntries.clear();
    g.SyntaxEntries.squeeze();
    g.ClassicEntries.clear();
    g.ClassicEntries.squeeze();
    g.InsertTarget.clear();
}
