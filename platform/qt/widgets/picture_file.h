#pragma once

#include <QString>

namespace quorant::qt {

// The file of a picture named as the panel's INI file names it: relative
// to the pictures folder, with backslashes ("Footer\F_Back.gif"). Empty
// when the name is empty, absolute or climbs out of the folder.
QString pictureFile(const QString& picturesFolder, const QString& name);

} // namespace quorant::qt
