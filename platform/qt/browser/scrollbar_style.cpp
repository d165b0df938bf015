#include "platform/qt/browser/scrollbar_style.h"

namespace quorant::qt {

QWebEngineScript wideScrollbarScript()
{
    const QString css = QStringLiteral("::-webkit-scrollbar{width:%1px;height:%1px;background:#e4e9ef}"
                                       "::-webkit-scrollbar-thumb{background:#6d8aa8;border:5px solid #e4e9ef;"
                                       "border-radius:%2px}"
                                       "::-webkit-scrollbar-thumb:active{background:#1d3b5c}"
                                       "::-webkit-scrollbar-corner{background:#e4e9ef}")
                            .arg(WideScrollbarWidth)
                            .arg(WideScrollbarWidth / 2);
    QWebEngineScript script;
    script.setName(QStringLiteral("quorant-wide-scrollbars"));
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::ApplicationWorld);
    script.setRunsOnSubFrames(true);
    // The style goes in first, before the page's own, which may still
    // change it, and as soon as the page has its root element: one added
    // once the page has been read has the engine style all of it again
    // (over a second on a parts list of 10,000 rows). Run again on a
    // document that has the style, it does nothing.
    script.setSourceCode(
        QStringLiteral(
            "(function(){if(document.getElementById('quorant-wide-scrollbars'))return;"
            "var style=document.createElement('style');style.id='quorant-wide-scrollbars';style.textContent='%1';"
            "var add=function(){var root=document.documentElement;root.insertBefore(style,root.firstChild);};"
            "if(document.documentElement){add();return;}"
            "var watch=new MutationObserver(function(){"
            "if(document.documentElement){watch.disconnect();add();}});"
            "watch.observe(document,{childList:true});})();")
            .arg(css));
    return script;
}

} // namespace quorant::qt
