/*
 * Builds a script that adds wide scrollbar rules, as a style element, to the pages and subframes
 * it runs in. The CSS is completed first and then placed inside a single-quoted JavaScript string,
 * so it must hold no single quote, backslash or line break.
 */
#include "platform/qt/scrollbar_style.h"

namespace quorant::qt {

QWebEngineScript wideScrollbarScript()
{
    // The style goes in before the page's own, which may still change it.
    const QString css = QStringLiteral("::-webkit-scrollbar{width:%1px;height:%1px;background:#e4e9ef}"
                                       "::-webkit-scrollbar-thumb{background:#6d8aa8;border:5px solid #e4e9ef;"
                                       "border-radius:%2px}"
                                       "::-webkit-scrollbar-thumb:active{background:#1d3b5c}"
                                       "::-webkit-scrollbar-corner{background:#e4e9ef}")
                            .arg(WideScrollbarWidth)
                            .arg(WideScrollbarWidth / 2);
    QWebEngineScript script;
    script.setName(QStringLiteral("quorant-wide-scrollbars"));
    // This early the document may have no root element yet, in which case the script waits for
    // DOMContentLoaded before it appends the style.
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::ApplicationWorld);
    script.setRunsOnSubFrames(true);
    script.setSourceCode(
        QStringLiteral("(function(){var style=document.createElement('style');style.textContent='%1';"
                       "var add=function(){(document.head||document.documentElement).appendChild(style);};"
                       "if(document.documentElement)add();"
                       "else document.addEventListener('DOMContentLoaded',add);})();")
            .arg(css));
    return script;
}

} // namespace quorant::qt
