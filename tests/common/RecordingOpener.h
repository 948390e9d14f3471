#pragma once

#include "TutorialWriter.h"

#include <QFileInfo>
#include <QStringList>

// Stands in for the desktop: records every file it is asked to open and answers as told per file
// suffix. install() makes it the opener the tutorials go through; a test's cleanup takes it out
// again.
struct RecordingOpener
{
    QStringList opened;
    QStringList refusedSuffixes;

    void install()
    {
        setDesktopOpener([this](const QString& path) {
            opened.append(path);
            return !refusedSuffixes.contains(QFileInfo(path).suffix());
        });
    }
};
