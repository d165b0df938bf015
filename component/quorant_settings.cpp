/*
 * Keeps the values an application sets for a widget in one reference-counted block behind d_,
 * which the getters and setters reach directly. Nothing is checked or filled in here: an empty
 * string, a null store or an unset optional stays as it was given. withDefaults() replaces such
 * gaps later, in its own copy, when the control starts.
 */
#include <quorant/quorant_settings.h>

#include <QSharedData>

#include <utility>

namespace quorant {

class QuorantSettingsData : public QSharedData {
public:
    // Held by pointer, so copies of the settings still refer to one and the same store, whichever
    // copy is changed afterwards.
    std::shared_ptr<ProcessVariableStore> processVariables;
    QString errorLogFile;
    QString projectDirectory;
    QString textsFile;
    QString picturesDirectory;
    QMap<QChar, QString> drives;
    QString drivesDirectory;
    QString makerName;
    BrowserSettings browser;
    RecoverySettings recovery;
    // Three states: true, false and not given. nullopt must not be read as false.
    std::optional<bool> unattended;
    QString componentName;
};

// A new object has its own block at once, so the getters need no null check.
QuorantSettings::QuorantSettings() : d_(new QuorantSettingsData) {}
QuorantSettings::QuorantSettings(const QuorantSettings& other) = default;
QuorantSettings& QuorantSettings::operator=(const QuorantSettings& other) = default;
QuorantSettings::QuorantSettings(QuorantSettings&& other) noexcept = default;
QuorantSettings& QuorantSettings::operator=(QuorantSettings&& other) noexcept = default;
QuorantSettings::~QuorantSettings() = default;

std::shared_ptr<ProcessVariableStore> QuorantSettings::processVariables() const { return d_->processVariables; }
void QuorantSettings::setProcessVariables(std::shared_ptr<ProcessVariableStore> variables)
{
    d_->processVariables = std::move(variables);
}
QString QuorantSettings::errorLogFile() const { return d_->errorLogFile; }
void QuorantSettings::setErrorLogFile(const QString& file) { d_->errorLogFile = file; }
QString QuorantSettings::projectDirectory() const { return d_->projectDirectory; }
void QuorantSettings::setProjectDirectory(const QString& folder) { d_->projectDirectory = folder; }
QString QuorantSettings::textsFile() const { return d_->textsFile; }
void QuorantSettings::setTextsFile(const QString& file) { d_->textsFile = file; }
QString QuorantSettings::picturesDirectory() const { return d_->picturesDirectory; }
void QuorantSettings::setPicturesDirectory(const QString& folder) { d_->picturesDirectory = folder; }
QMap<QChar, QString> QuorantSettings::drives() const { return d_->drives; }
void QuorantSettings::setDrives(const QMap<QChar, QString>& drives) { d_->drives = drives; }
// Replaces the folder of a letter already mapped. The letter is taken as it comes: 'c' and 'C' are
// two entries.
void QuorantSettings::setDrive(QChar letter, const QString& folder) { d_->drives.insert(letter, folder); }
QString QuorantSettings::drivesDirectory() const { return d_->drivesDirectory; }
void QuorantSettings::setDrivesDirectory(const QString& folder) { d_->drivesDirectory = folder; }
QString QuorantSettings::makerName() const { return d_->makerName; }
void QuorantSettings::setMakerName(const QString& name) { d_->makerName = name; }
const BrowserSettings& QuorantSettings::browser() const { return d_->browser; }
// Changes through this reference go straight into the stored settings, with no setBrowser()
// needed. A non-const object picks this overload even when it only reads.
BrowserSettings& QuorantSettings::browser() { return d_->browser; }
void QuorantSettings::setBrowser(const BrowserSettings& browser) { d_->browser = browser; }
const RecoverySettings& QuorantSettings::recovery() const { return d_->recovery; }
RecoverySettings& QuorantSettings::recovery() { return d_->recovery; }
void QuorantSettings::setRecovery(const RecoverySettings& recovery) { d_->recovery = recovery; }
std::optional<bool> QuorantSettings::unattended() const { return d_->unattended; }
void QuorantSettings::setUnattended(std::optional<bool> unattended) { d_->unattended = unattended; }
QString QuorantSettings::componentName() const { return d_->componentName; }
void QuorantSettings::setComponentName(const QString& name) { d_->componentName = name; }

} // namespace quorant
