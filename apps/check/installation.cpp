#include "apps/check/installation.h"

#include "apps/check/check_options.h"

#include <QCoreApplication>
#include <QDir>

namespace quorant::check {

namespace fs = std::filesystem;

namespace {

fs::path pathOf(const QString& text) { return fs::path(text.toLocal8Bit().toStdString()); }

} // namespace

Installation installationOf(const fs::path& folder, const CheckOptions& options)
{
    Installation result;
    result.folder = fs::absolute(folder).lexically_normal();
    result.project = result.folder / "panel";
    result.texts = result.project / "texts.json";
    result.pictures = result.project / "pictures";
    result.variables = options.variablesFile.isEmpty() ? result.project / "variables" / "machine1.json"
                                                       : fs::absolute(pathOf(options.variablesFile));
    // The viewer's drives for the same installation and options.
    const QMap<QChar, QString> drives = installationDrives(QString::fromLocal8Bit(result.folder.string()), options);
    for (auto it = drives.begin(); it != drives.end(); ++it)
        result.drives[static_cast<wchar_t>(it.key().unicode())] = pathOf(it.value());
    return result;
}

posix::DriveMap driveMapOf(const Installation& installation)
{
    posix::DriveMap map;
    for (const auto& [letter, folder] : installation.drives)
        map.map(letter, folder);
    return map;
}

QMap<QChar, QString> browserDrivesOf(const Installation& installation)
{
    QMap<QChar, QString> drives;
    for (const auto& [letter, folder] : installation.drives)
        drives[QChar(static_cast<char16_t>(letter))] = QString::fromLocal8Bit(folder.string());
    return drives;
}

fs::path bundledDemoFolder()
{
    const QDir program(QCoreApplication::applicationDirPath());
    const QString installed = program.absoluteFilePath(QStringLiteral("../share/quorant/demo"));
    if (QFileInfo(installed).isDir())
        return pathOf(QDir::cleanPath(installed));
    const QString source = QStringLiteral(QUORANT_SOURCE_DEMO_DIR);
    if (QFileInfo(source).isDir())
        return pathOf(source);
    return {};
}

} // namespace quorant::check
