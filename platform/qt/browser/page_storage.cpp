/*
 * Builds the script that takes IndexedDB, caches, openDatabase and service workers away from a
 * page, in its own window and in the frames it reaches into.
 */
#include "platform/qt/browser/page_storage.h"

namespace quorant::qt {

QWebEngineScript unboundedStorageOffScript()
{
    QWebEngineScript script;
    script.setName(QStringLiteral("quorant-unbounded-storage-off"));
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    // The page's own objects, before any of its scripts runs.
    script.setWorldId(QWebEngineScript::MainWorld);
    // Each frame has a window of its own, with its own storage objects.
    script.setRunsOnSubFrames(true);
    // The wrapped getters strip a same-origin frame's window before the caller gets it.
    // contentDocument yields a document, so defaultView leads to its window. Once stripped,
    // indexedDB is undefined there and the window is not wrapped again.
    script.setSourceCode(QStringLiteral(
        "(function(){"
        "var names=['indexedDB','caches','openDatabase'];"
        "var off=function(w){"
        "names.forEach(function(name){delete w[name];});"
        "delete w.Navigator.prototype.serviceWorker;"
        "[w.HTMLIFrameElement,w.HTMLFrameElement,w.HTMLObjectElement].forEach(function(type){"
        "['contentWindow','contentDocument'].forEach(function(name){"
        "var given=Object.getOwnPropertyDescriptor(type.prototype,name);"
        "if(!given||!given.get)return;"
        "Object.defineProperty(type.prototype,name,{configurable:true,enumerable:given.enumerable,get:function(){"
        "var value=given.get.call(this);var inner=value&&(value.defaultView||value);"
        // Another origin's frame refuses the look, and has the script itself.
        "try{if(inner&&inner.indexedDB!==undefined)off(inner);}catch(e){}"
        "return value;}});});});};"
        "off(window);})();"));
    return script;
}

} // namespace quorant::qt
