#include "platform/qt/browser/scrollbar_style.h"

#include <QColor>

namespace quorant::qt {

QWebEngineScript wideScrollbarScript()
{
    const QString css = QStringLiteral("::-webkit-scrollbar{width:%1px;height:%1px;background:#e4e9ef}"
                                       "::-webkit-scrollbar-thumb{background:%5;border:%4px solid #e4e9ef;"
                                       "border-radius:%2px}"
                                       "::-webkit-scrollbar-thumb:vertical{min-height:%3px}"
                                       "::-webkit-scrollbar-thumb:horizontal{min-width:%3px}"
                                       "::-webkit-scrollbar-thumb:active{background:#1d3b5c}"
                                       "::-webkit-scrollbar-corner{background:#e4e9ef}")
                            .arg(WideScrollbarWidth)
                            .arg(WideScrollbarWidth / 2)
                            .arg(WideScrollbarThumbLength)
                            .arg(WideScrollbarThumbBorder)
                            .arg(QColor(WideScrollbarThumbColour).name());
    QWebEngineScript script;
    script.setName(QStringLiteral("quorant-wide-scrollbars"));
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::ApplicationWorld);
    script.setRunsOnSubFrames(true);
    // The style is the document's from its creation on, before any of the
    // page is styled: one added once the page has been read has the engine
    // style all of it again (over a second on a parts list of 10,000 rows).
    // An adopted sheet needs no element, so no watch for the page's root
    // element: a style element put in by a mutation observer cost the
    // 10,000-row table 2 % (docs/benchmarks.md). In a cascade layer of its
    // own, so that the page's own scrollbar styles still win. Run again on
    // a document that has the sheet, it does nothing.
    script.setSourceCode(
        QStringLiteral("(function(){var sheets=document.adoptedStyleSheets;"
                       "for(var i=0;i<sheets.length;i++){if(sheets[i].quorantWideScrollbars)return;}"
                       "var sheet=new CSSStyleSheet();sheet.replaceSync('@layer quorant-wide-scrollbars{%1}');"
                       "sheet.quorantWideScrollbars=true;"
                       "document.adoptedStyleSheets=Array.from(sheets).concat([sheet]);})();")
            .arg(css));
    return script;
}

} // namespace quorant::qt
