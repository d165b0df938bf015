#pragma once

#include <quorant/browser_settings.h>
#include <quorant/process_variable_store.h>
#include <quorant/quorant_export.h>
#include <quorant/recovery_settings.h>

#include <QChar>
#include <QMap>
#include <QSharedDataPointer>
#include <QString>

#include <memory>
#include <optional>

namespace quorant {

class QuorantSettingsData;

// What a QuorantWidget works with. Every setting may stay unset; the
// default then holds. A value with a private pointer, as Qt's value
// classes are: new settings come as new accessors within 1.x.
//
// The process variables, the error log, the project folder, the drive
// map and the component's name are the panel's: widgets given the same
// five share one loaded module (its error reports, its INI reader), as
// the controls of one panel do. The texts, the pictures, the maker's
// name and the browser settings are each widget's own.
//
// Since 1.0 (a struct of fields then); a class since 1.1.
class QUORANT_EXPORT QuorantSettings {
public:
    QuorantSettings();
    QuorantSettings(const QuorantSettings& other);
    QuorantSettings& operator=(const QuorantSettings& other);
    QuorantSettings(QuorantSettings&& other) noexcept;
    QuorantSettings& operator=(QuorantSettings&& other) noexcept;
    ~QuorantSettings();

    // The panel's process variables. Default: a new, empty store, in which
    // every read fails (the control then reports and keeps its defaults).
    std::shared_ptr<ProcessVariableStore> processVariables() const;
    void setProcessVariables(std::shared_ptr<ProcessVariableStore> variables);
    // Where the error reports go besides standard error. Default:
    // $XDG_STATE_HOME/quorant/errors.log (~/.local/state/quorant/errors.log).
    QString errorLogFile() const;
    void setErrorLogFile(const QString& file);
    // The panel project's folder, against which relative names such as
    // Quorant\Quorant.ini are resolved. Default: the working directory.
    QString projectDirectory() const;
    void setProjectDirectory(const QString& folder);
    // The text table (JSON, key to text). Default: texts.json in the
    // project folder when it is there, else no texts.
    QString textsFile() const;
    void setTextsFile(const QString& file);
    // The pictures folder of the footer and the header. Default: pictures
    // in the project folder.
    QString picturesDirectory() const;
    void setPicturesDirectory(const QString& folder);
    // Drive letter to host folder for the control's paths (D:\...).
    // Default: none; a drive that is not mapped has no files.
    QMap<QChar, QString> drives() const;
    void setDrives(const QMap<QChar, QString>& drives);
    // Maps one drive, besides those mapped already.
    void setDrive(QChar letter, const QString& folder);
    // A folder whose one-letter subfolders are drives too (its D/ is D:),
    // unless drives maps that letter. Looked at each time the control
    // starts, Retry on "No catalogue page" as well, so that a drive whose
    // folder appears later is found. Default: none. Since 1.1.
    QString drivesDirectory() const;
    void setDrivesDirectory(const QString& folder);
    // Shown in the header when the pictures folder has no Header/logo.png.
    // Default: none.
    QString makerName() const;
    void setMakerName(const QString& name);
    // What the catalogue's pages may do on the panel. Default: a panel's
    // browser (see BrowserSettings). The reference changes these settings
    // only: settings.browser().setZoomFactor(1.5).
    const BrowserSettings& browser() const;
    BrowserSettings& browser();
    void setBrowser(const BrowserSettings& browser);
    // Load timeout, renderer recovery and hang watchdog of the browser.
    const RecoverySettings& recovery() const;
    RecoverySettings& recovery();
    void setRecovery(const RecoverySettings& recovery);
    // Whether no one is at the panel (screenshot runs), so that the INI
    // reader's message boxes are answered by themselves, with a line on
    // standard error. Default (nullopt): only when rendering offscreen.
    // Belongs to the component.
    std::optional<bool> unattended() const;
    void setUnattended(std::optional<bool> unattended);
    // The component's name: it names the machine INI file
    // (Name\Name.ini in the project folder) and is written to
    // "Ch-1.intern<.ocxname>". Two views of one panel with different
    // names are two components, each with its own INI file. Default:
    // "Quorant". Since 1.1.
    QString componentName() const;
    void setComponentName(const QString& name);

private:
    QSharedDataPointer<QuorantSettingsData> d_;
};

} // namespace quorant
