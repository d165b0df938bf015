#pragma once

#include "apps/common/installation_options.h"

#include <QChar>
#include <QMap>
#include <QString>

namespace quorant {

// Where the parts of an installation are, as every program that opens one
// takes them: the project panel/ with texts.json, pictures/ and
// variables/machine1.json (or the variables file the options name), and
// every one-letter folder under drives/ as that drive, with the options'
// drives on top. All paths absolute.
struct InstallationLayout {
    QString folder;
    QString project;
    QString texts;
    QString pictures;
    QString variables;
    QString drivesFolder;
    QMap<QChar, QString> drives; // upper-case letters
};

InstallationLayout installationLayout(const QString& folder, const InstallationOptions& options);

// The demo that comes with the programs: share/quorant/demo beside the
// program's folder, installed as in the build tree. Empty when it is not
// there.
QString bundledDemoFolder();

} // namespace quorant
