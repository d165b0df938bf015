#pragma once

#include <quorant/browser_settings.h>
#include <quorant/process_variable_store.h>

#include <QChar>
#include <QMap>
#include <QString>

#include <chrono>
#include <memory>
#include <optional>

namespace quorant {

// How the catalogue browser looks after itself on a panel that runs day
// and night. The defaults suit a panel; tests and soaks shorten them.
struct RecoverySettings {
    // A load that has not ended after this long is stopped.
    std::chrono::milliseconds loadTimeout{30000};
    // The renderer is asked this often whether it still answers...
    std::chrono::milliseconds pingInterval{2000};
    // ...and counts as hung when an answer is this late.
    std::chrono::milliseconds pingDeadline{10000};
    // After a renderer's end the page is loaded again after firstBackOff,
    // twice as long after each further end within restartWindow, at most
    // maxBackOff; restartLimit ends within restartWindow leave the notice
    // with a Retry button instead.
    std::chrono::milliseconds firstBackOff{1000};
    std::chrono::milliseconds maxBackOff{16000};
    std::chrono::milliseconds restartWindow{120000};
    int restartLimit = 5;
    // A file the page asks for must say within this time what it is (a
    // hung network drive does not), else the request is refused.
    std::chrono::milliseconds fileProbeDeadline{1500};
};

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
    // Load timeout, renderer recovery and hang watchdog of the browser.
    RecoverySettings recovery;
    // The component's name: it names the machine INI file
    // (Name\Name.ini in the project folder) and is written to
    // "Ch-1.intern<.ocxname>". Two views of one panel with different
    // names are two components, each with its own INI file. Default:
    // "Quorant". Since 1.1.
    QString componentName;
    // Whether no one is at the panel (screenshot runs), so that the INI
    // reader's message boxes are answered by themselves, with a line on
    // standard error. Default: only when rendering offscreen. Belongs to
    // the component.
    std::optional<bool> unattended;
};

} // namespace quorant
