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
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(result.folder / "drives", error)) {
        const std::string name = entry.path().filename().string();
        const bool letter =
            name.size() == 1 && ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z'));
        if (letter && entry.is_directory(error))
            result.drives[static_cast<wchar_t>(std::toupper(static_cast<unsigned char>(name[0])))] = entry.path();
    }
    for (auto it = options.drives.begin(); it != options.drives.end(); ++it)
        result.drives[static_cast<wchar_t>(it.key().unicode())] = fs::absolute(pathOf(it.value()));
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
