#pragma once

#include <QString>

class QWidget;

namespace quorant {
class QuorantWidget;
}

// The example of docs/integration.md, built here so that it stays right.
quorant::QuorantWidget* addCatalogueView(QWidget& screen, const QString& installation);
