#pragma once

#include <quorant/browser_settings.h>
#include <quorant/process_variable_store.h>

#include <QChar>
#include <QMap>
#include <QString>

#include <memory>

namespace quorant {

// What a QuorantWidget works with. Every field may stay empty; the default
// then holds.
//
// The process variables, the error log, the project folder and the drive
// map are the panel's: widgets given the same four share one loaded
// module (its error reports, its INI reader), as the controls of one
// panel do. The texts, the pictures, the maker's name and the browser
// settings are each widget's own.
struct QuorantSettings {
    // The panel's process variables. Default: a new, empty store, in which
    // every read fails (the control then reports and keeps its defaults).
    std::shared_ptr<ProcessVariableStore> processVariables;
    // Where the error reports go besides standard error. Default:
    // $XDG_STATE_HOME/quorant/errors.log (~/.local/state/quorant/errors.log).
    QString errorLogFile;
    // The panel project's folder, against which relative names such as
    // Quorant\Quorant.ini are resolved. Default: the working directory.
    QString projectDirectory;
    // The text table (JSON, key to text). Default: texts.json in the
    // project folder when it is there, else no texts.
    QString textsFile;
    // The pictures folder of the footer and the header. Default: pictures
    // in the project folder.
    QString picturesDirectory;
    // Drive letter to host folder for the control's paths (D:\...).
    // Default: none; a drive that is not mapped has no files.
    QMap<QChar, QString> drives;
    // Shown in the header when the pictures folder has no Header/logo.png.
    // Default: none.
    QString makerName;
    // What the catalogue's pages may do on the panel. Default: a panel's
    // browser (see BrowserSettings).
    BrowserSettings browser;
};

} // namespace quorant
