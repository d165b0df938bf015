/*
 * Builds the panel's own pages from one bundled HTML template and a fixed set of texts. textOf()
 * picks the title, message and advice for a page, panelPageHtml() puts them and the subject into
 * the template, and panelPageScript() wraps the result in JavaScript that writes it over the
 * current document. Nothing is kept between calls, so the template is read anew for each page.
 */
#include "platform/qt/browser/panel_pages.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonValue>

namespace quorant::qt {

namespace {

struct PageText {
    QString title;
    QString message;
    QString advice;
};

PageText textOf(PanelPage page)
{
    // Shared by the pages that offer both ways out; the others name just the one key that applies.
    const QString backOrRefresh = QStringLiteral("Press Back to return to the previous page, or Refresh to try again.");
    switch (page) {
    case PanelPage::NoSuchDrive:
        return {QStringLiteral("Page not found"),
                QStringLiteral("This page is on a drive that this panel does not have."),
                QStringLiteral("Press Back to return to the previous page.")};
    case PanelPage::NotFound:
        return {QStringLiteral("Page not found"), QStringLiteral("This page is not in the catalogue on this panel."),
                backOrRefresh};
    case PanelPage::NotAllowed:
        return {QStringLiteral("Address not available"),
                QStringLiteral("This panel shows only its own catalogue and documentation; it does not open this "
                               "address."),
                QStringLiteral("Press Back to return to the previous page.")};
    case PanelPage::LoadFailed:
        return {QStringLiteral("Page could not be loaded"), QStringLiteral("This page could not be loaded."),
                backOrRefresh};
    case PanelPage::TimedOut:
        return {QStringLiteral("Page not loaded"), QStringLiteral("This page did not answer in time."), backOrRefresh};
    case PanelPage::Stopped:
        return {QStringLiteral("Loading stopped"),
                QStringLiteral("Loading was stopped before this page could be shown."),
                QStringLiteral("Press Refresh to load it again.")};
    case PanelPage::DocumentNotShown:
        return {QStringLiteral("This document cannot be shown on this panel"),
                QStringLiteral("The catalogue links to a file that this panel cannot show. Nothing was saved."),
                QStringLiteral("Press Back to return to the previous page.")};
    case PanelPage::Runaway:
        return {QStringLiteral("Page stopped"),
                QStringLiteral("This page kept opening messages without end and was stopped."),
                QStringLiteral("Press Back to return to the page before it.")};
    }
    // Reached only by a value outside the enum; the texts are then empty. With no default case, a
    // compiler can warn when a new page lacks its text.
    return {};
}

// Gives an empty string when the resource cannot be opened, and the page built from it is then
// empty too.
QString pageTemplate()
{
    QFile file(QStringLiteral(":/quorant/panel_pages/panel_page.html"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

QString panelPageTitle(PanelPage page) { return textOf(page).title; }

QString panelPageHtml(PanelPage page, const QString& subject)
{
    const PageText text = textOf(page);
    QString html = pageTemplate();
    html.replace(QLatin1String("@TITLE@"), text.title.toHtmlEscaped());
    html.replace(QLatin1String("@MESSAGE@"), text.message.toHtmlEscaped());
    html.replace(QLatin1String("@ADVICE@"), text.advice.toHtmlEscaped());
    // The subject comes from outside, so it is escaped: <b> becomes &lt;b&gt; and shows as text.
    // It goes in last, so that a subject containing @TITLE@ or another mark is not filled in by
    // the replacements above.
    html.replace(QLatin1String("@SUBJECT@"), subject.toHtmlEscaped());
    return html;
}

QString panelPageScript(PanelPage page, const QString& subject)
{
    // The page as a JSON string literal, so nothing in it is read as script.
    const QByteArray literal =
        QJsonDocument::fromVariant(QVariantList{panelPageHtml(page, subject)}).toJson(QJsonDocument::Compact);
    // A JSON document's top level is an array or an object, so the page travels as the one element
    // of an array and [0] takes it out. The returned title is a string, which tells the caller
    // that the page was written.
    return QStringLiteral("(function(){var page=%1[0];document.open();document.write(page);document.close();"
                          "return document.title;})()")
        .arg(QString::fromUtf8(literal));
}

} // namespace quorant::qt
