// What a catalogue page may keep in the viewer's memory: the storage the
// engine bounds stays, the storage it does not bound for the panel's file:
// pages is gone, so that a page that tries to store 2 GB leaves the viewer
// as it was.

#include "apps/common/process_memory.h"
#include "platform/qt/browser/web_engine_browser.h"
#include "tests/qt/panel_browser_fixture.h"

namespace quorant::tests {
namespace {

using PageStorageTest = PanelBrowserFixture;

// Every way the page finds to a store of IndexedDB is filled with 2 GiB,
// 16 MiB at a time, until the store refuses; what each way met is in
// window.met, and window.finished tells that all have ended.
const char* const StoringPage = R"(<!DOCTYPE html><title>Storing</title><body><script>
window.met = {};
const chunk = 16 * 1048576;
function fill(factory) {
  return new Promise(done => {
    const open = factory.open('parts', 1);
    open.onupgradeneeded = () => open.result.createObjectStore('rows');
    open.onerror = () => done('refused');
    open.onsuccess = async () => {
      let stored = 0;
      while (stored < 2048 * 1048576) {
        const kept = await new Promise(put => {
          const write = open.result.transaction('rows', 'readwrite');
          write.objectStore('rows').put(new Uint8Array(chunk).fill(7), stored);
          write.oncomplete = () => put(true);
          write.onabort = () => put(false);
        });
        if (!kept) break;
        stored += chunk;
      }
      done(stored / 1048576 + ' MiB');
    };
  });
}
async function tryWay(name, factory) {
  window.met[name] = factory === undefined ? 'none' : await fill(factory);
}
(async () => {
  await tryWay('page', window.indexedDB);
  const frame = document.createElement('iframe');
  document.body.appendChild(frame);
  await tryWay('blank frame', frame.contentWindow.indexedDB);
  window.met['caches'] = typeof window.caches;
  window.met['file system'] = typeof window.webkitRequestFileSystem + ' ' + typeof navigator.storage.getDirectory;
  window.met['web sql'] = typeof window.openDatabase;
  window.met['worker file system'] = await new Promise(told => {
    const worker = new Worker(URL.createObjectURL(new Blob(
        ['postMessage(typeof self.webkitRequestFileSystem + " " + typeof navigator.storage.getDirectory)'])));
    worker.onmessage = message => told(message.data);
  });
  window.met['service worker'] = typeof navigator.serviceWorker;
  try {
    localStorage.setItem('state', 'x'.repeat(1048576));
    window.met['local storage'] = String(localStorage.getItem('state').length);
    localStorage.setItem('more', 'x'.repeat(8 * 1048576));
    window.met['local storage'] += ' and 8M more';
  } catch (error) {
    window.met['local storage'] += ' then ' + error.name;
  }
  window.finished = true;
})();
</script>)";

TEST_F(PageStorageTest, APageThatStoresTwoGigabytesLeavesTheViewerWithin100MiB)
{
    writePage("STORE", "Start.html", "<!DOCTYPE html><title>Plain</title><p>Parts");
    writePage("STORE", "storing.html", StoringPage);
    openMachine(L"STORE", QStringLiteral("Plain"));
    const long before = measureProcessMemory().ownResident;
    parts().browser()->open(
        QUrl::fromLocalFile(installation() + QStringLiteral("/drives/D/Documentation/STORE/storing.html")));
    ASSERT_TRUE(waitForHeading(QStringLiteral("Storing")));
    ASSERT_TRUE(waitUntil([&] { return evaluate(QStringLiteral("window.finished === true")).toBool(); }, 90000));
    const QVariantMap met = evaluate(QStringLiteral("window.met")).toMap();
    const long after = measureProcessMemory().ownResident;

    EXPECT_EQ(met.value(QStringLiteral("page")).toString().toStdString(), "none");
    EXPECT_EQ(met.value(QStringLiteral("blank frame")).toString().toStdString(), "none");
    EXPECT_EQ(met.value(QStringLiteral("caches")).toString().toStdString(), "undefined");
    EXPECT_EQ(met.value(QStringLiteral("file system")).toString().toStdString(), "undefined undefined");
    EXPECT_EQ(met.value(QStringLiteral("worker file system")).toString().toStdString(), "undefined undefined");
    EXPECT_EQ(met.value(QStringLiteral("web sql")).toString().toStdString(), "undefined");
    EXPECT_EQ(met.value(QStringLiteral("service worker")).toString().toStdString(), "undefined");
    EXPECT_EQ(met.value(QStringLiteral("local storage")).toString().toStdString(), "1048576 then QuotaExceededError")
        << "a page's state still has its place, within the engine's bound";
    EXPECT_LT(after - before, 100 * 1024) << "KiB before " << before << ", after " << after;
}

} // namespace
} // namespace quorant::tests
