#pragma once

#include "platform/qt/recovery_settings.h"
#include "standin/process_variable_store.h"

#include <QChar>
#include <QMap>
#include <QString>

#include <memory>
#include <optional>

namespace quorant {

// The host services a QuorantWidget works with. Every field may stay
// empty; the default then holds.
//
// The process variables, the error log, the project folder and the drive
// map belong to the loaded component, which all widgets share: the first
// widget's services set them, and they hold until the last widget is gone.
// The texts, the pictures and the maker's name are each widget's own.
struct QuorantServices {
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
    // Load timeout, renderer recovery and hang watchdog of the browser.
    RecoverySettings recovery;
    // Whether no one is at the panel (screenshot runs), so that the INI
    // reader's message boxes are answered by themselves, with a line on
    // standard error. Default: only when rendering offscreen. Belongs to
    // the component.
    std::optional<bool> unattended;
};

// The error log file used when none is given.
QString defaultErrorLogFile();

// The services with every empty field replaced by its default.
QuorantServices withDefaults(QuorantServices services);

} // namespace quorant
