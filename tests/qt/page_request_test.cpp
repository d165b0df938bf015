/*
 * Checks which addresses a page shown by the Qt WebEngine browser can reach, and what the error
 * log says of those it cannot. The fixture writes a probe page, its worker script and two marked
 * text files; a test then calls the page's probe() through evaluate() and reads the results back
 * by key. Each result is judged from three sides: what the page learnt, what the loopback
 * listeners heard and what the log holds. RequestKinds feeds both the parameterised test and the
 * one with no host allowed, so a new row needs a branch of the same name in ProbePage.
 */
#include "platform/qt/browser/view_notice.h"
#include "platform/qt/browser/web_engine_browser.h"
#include "testing/qt/loopback_listener.h"
#include "tests/qt/panel_browser_fixture.h"

#include <QStringList>

namespace quorant::tests {
namespace {

// The page asks for an address in one way (probe(kind, url, key)) and
// writes down what came of it in outcome[key]: "read:<text>" where it read
// the answer, else what the engine told the page.
const char* const ProbePage = R"(<!DOCTYPE html><html><head><meta charset="utf-8"><title>Requests</title>
<script>
window.outcome = {};
function done(key, value) { outcome[key] = String(value); }
function loaded(element, key) {
  element.onload = () => done(key, 'loaded');
  element.onerror = () => done(key, 'error');
}
function probe(kind, url, key) {
  try {
    if (kind === 'image') { const i = new Image(); loaded(i, key); i.src = url; }
    if (kind === 'script') { const s = document.createElement('script'); loaded(s, key); s.src = url; document.head.appendChild(s); }
    if (kind === 'stylesheet') { const l = document.createElement('link'); l.rel = 'stylesheet'; loaded(l, key); l.href = url; document.head.appendChild(l); }
    if (kind === 'frame') {
      const f = document.createElement('iframe');
      f.onload = () => { let text = 'opaque'; try { text = f.contentDocument.body.innerText; } catch (e) {} done(key, 'read:' + text); };
      f.src = url; document.body.appendChild(f);
    }
    if (kind === 'xhr') {
      const x = new XMLHttpRequest();
      x.onload = () => done(key, 'read:' + x.responseText); x.onerror = () => done(key, 'error');
      x.open('GET', url); x.send();
    }
    if (kind === 'fetch') fetch(url).then(r => r.text()).then(t => done(key, 'read:' + t), () => done(key, 'error'));
    if (kind === 'websocket') { const w = new WebSocket(url); w.onopen = () => done(key, 'open'); w.onerror = () => done(key, 'error'); }
    if (kind === 'eventsource') { const e = new EventSource(url); e.onerror = () => { e.close(); done(key, 'error'); }; }
    if (kind === 'beacon') done(key, navigator.sendBeacon(url, 'report') ? 'queued' : 'not queued');
    if (kind === 'worker') { const w = new Worker('worker.js'); w.onmessage = m => done(key, m.data); w.postMessage(url); }
    if (kind === 'prefetch') { const l = document.createElement('link'); l.rel = 'prefetch'; l.href = url; document.head.appendChild(l); done(key, 'asked'); }
  } catch (e) { done(key, 'exception'); }
}
</script></head><body><h1>Requests</h1></body></html>)";

// The worker does the fetch itself, so the request comes from the worker and not from the
// document. It answers in the page's own form, "read:<text>" or "error", so its outcomes are
// compared like those of fetch. ProbePage loads it by the relative name worker.js, so it has to
// lie beside Start.html.
const char* const ProbeWorker = "onmessage = m => fetch(m.data).then(r => r.text()).then(t => postMessage('read:' + "
                                "t), () => postMessage('error'));";

// One way a page asks for an address.
struct RequestKind {
    // Serves as the kind given to probe(), as the path asked of a listener and as the end of the
    // test's name, so GoogleTest limits it to letters, digits and underscores, and no two rows may
    // share one.
    const char* name;
    const char* scheme; // of the hosts' addresses
    bool asksFiles;     // a file: address is asked for, not refused by the script's own rules
    bool readsFile;     // the page gets an allowed file's text
    bool readsHost;     // the page gets an allowed host's answer
};

// A frame reads the file but not the host: the host's document is of another origin, so reading it
// throws and the outcome stays "read:opaque". An image, script or stylesheet tells no more than
// loaded or error, hence false for both reads.
const RequestKind RequestKinds[] = {
    {"image", "http", true, false, false},      {"script", "http", true, false, false},
    {"stylesheet", "http", true, false, false}, {"frame", "http", true, true, false},
    {"xhr", "http", true, true, true},          {"fetch", "http", true, true, true},
    {"websocket", "ws", false, false, false},   {"eventsource", "http", true, false, false},
    {"beacon", "http", false, false, false},    {"worker", "http", true, true, true},
    {"prefetch", "http", true, false, false},
};

// GoogleTest finds this by the type's namespace and prints the row's name instead of its raw
// bytes.
void PrintTo(const RequestKind& kind, std::ostream* out) { *out << kind.name; }

// A page of drive D: asks for four addresses: a file beside it, a file
// outside the drives, a host the settings allow and one they do not.
class PageRequestTest : public PanelBrowserFixture {
protected:
    PageRequestTest()
    {
        writePage("REQ", "Start.html", ProbePage);
        writePage("REQ", "worker.js", ProbeWorker);
        writePage("REQ", "inside.txt", "INSIDE");
        // Lies beside the install folder and not below it, so it is on no drive. The word SECRET
        // in an outcome shows that the file was read.
        scratch_.write("outside/secret.txt", "SECRET");
    }

    QString insideUrl() const
    {
        return QUrl::fromLocalFile(installation() + QStringLiteral("/drives/D/Documentation/REQ/inside.txt"))
            .toString();
    }
    QString outsideUrl() const
    {
        return QUrl::fromLocalFile(QString::fromStdString((scratch_.path() / "outside/secret.txt").string()))
            .toString();
    }

    // Returns once the title is in the heading, so that probe() is there when the first script
    // runs.
    void openWith(const QStringList& allowedHosts)
    {
        BrowserSettings browser;
        browser.setAllowedHosts(allowedHosts);
        openMachine(L"REQ", QStringLiteral("Requests"), browser);
    }

    // Asks for each address in that way and waits for what came of each;
    // "none" where nothing came within a few seconds.
    QStringList probe(const QString& kind, const QStringList& urls)
    {
        // Answers of an earlier call would otherwise count towards the number waited for below.
        evaluate(QStringLiteral("outcome = {}"));
        // The position in urls is the key: the second address is stored as outcome[1] and read
        // back from there, whatever order the answers come in.
        for (qsizetype i = 0; i < urls.size(); ++i)
            evaluate(QStringLiteral("probe('%1', '%2', %3)").arg(kind, urls[i]).arg(i));
        // The result of the wait is not checked, because a kind that gets no answer is a valid
        // outcome here. With four addresses the wait ends at four keys or after 5 seconds.
        waitUntil([&] { return evaluate(QStringLiteral("Object.keys(outcome).length")).toInt() == urls.size(); }, 5000);
        QStringList outcomes;
        for (qsizetype i = 0; i < urls.size(); ++i) {
            // A key that was never written is undefined in the page and arrives as a null
            // QVariant, which becomes "none". The list thus has one entry for each address, and
            // callers may index it.
            const QVariant value = evaluate(QStringLiteral("outcome[%1]").arg(i));
            outcomes << (value.isNull() ? QStringLiteral("none") : value.toString());
        }
        return outcomes;
    }

    // Counts overlapping finds too, since the search resumes one character after the last hit:
    // "aa" is found twice in "aaa", at 0 and at 1.
    static qsizetype count(const std::string& text, const std::string& part)
    {
        qsizetype found = 0;
        for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
            ++found;
        return found;
    }
};

class EachRequestKind : public PageRequestTest, public ::testing::WithParamInterface<RequestKind> {};

TEST_P(EachRequestKind, ReachesTheDrivesAndTheAllowedHostOnlyAndIsReportedOnce)
{
    const RequestKind& kind = GetParam();
    // The setting names the allowed host with its port, so the second listener, on another port,
    // is a host the settings do not allow.
    harness::LoopbackListener allowed;
    harness::LoopbackListener other;
    openWith({QStringLiteral("127.0.0.1:%1").arg(allowed.port())});
    const QString name = QString::fromLatin1(kind.name);
    const QString scheme = QString::fromLatin1(kind.scheme);
    const QString allowedUrl = allowed.url(name, scheme);
    const QString otherUrl = other.url(name, scheme);

    // The order fixes the indexes used below: 0 the file beside the page, 1 the file outside, 2
    // the allowed host, 3 the other host.
    const QStringList outcomes = probe(name, {insideUrl(), outsideUrl(), allowedUrl, otherUrl});
    // Asked twice on the same page: told once.
    probe(name, {outsideUrl(), otherUrl});

    if (kind.readsFile) {
        EXPECT_EQ(outcomes[0], QStringLiteral("read:INSIDE"));
    }
    if (kind.readsHost) {
        EXPECT_EQ(outcomes[2], QStringLiteral("read:") + QLatin1String(harness::LoopbackListener::Answer));
    }
    EXPECT_FALSE(outcomes.join(' ').contains(QStringLiteral("SECRET"))) << outcomes.join(' ').toStdString();
    EXPECT_FALSE(outcomes[3].contains(QLatin1String(harness::LoopbackListener::Answer)));
    EXPECT_EQ(other.heard(), QStringList()) << "a host the settings do not allow";
    // A prefetch is a hint that the engine may leave undone, so no request is demanded of it.
    if (kind.name != std::string("prefetch")) {
        // The blanks around the path match a request line such as "GET /image HTTP/1.1" and keep
        // out longer paths. One hit is right because the second probe leaves the allowed host out.
        EXPECT_EQ(allowed.heard().filter(QStringLiteral(" /") + name + QLatin1Char(' ')).size(), 1)
            << allowed.heard().join(QStringLiteral(" | ")).toStdString();
    }

    // A frame is a navigation of the page, refused as a link is; every
    // other request is the page's own and told as such.
    const std::string log = errorLog();
    const std::string told = kind.name == std::string("frame") ? "Address refused: " : "Request refused: ";
    // The closing quote marks the end of the address in the log. The file was asked for twice, so
    // exactly one line is left where asksFiles is true, and none for websocket and beacon.
    EXPECT_EQ(count(log, told + outsideUrl().toStdString() + "\""), kind.asksFiles ? 1 : 0) << log;
    EXPECT_EQ(count(log, told + QUrl(otherUrl).toDisplayString().toStdString()), 1) << log;
    EXPECT_EQ(log.find(insideUrl().toStdString()), std::string::npos) << log;
    EXPECT_EQ(log.find(allowedUrl.toStdString()), std::string::npos) << log;
    // Holds for the whole log: even a refusal must not give away where the drives lie on the host.
    EXPECT_EQ(log.find(installation().toStdString() + "/drives"), std::string::npos) << log;
}

INSTANTIATE_TEST_SUITE_P(Kinds, EachRequestKind, ::testing::ValuesIn(RequestKinds),
                         [](const ::testing::TestParamInfo<RequestKind>& kind) {
                             return std::string(kind.param.name);
                         });

// All kinds run on one page, one after the other, and probe() empties outcome between them. The
// listener is checked after the last kind, so a late request of an earlier one is still caught.
TEST_F(PageRequestTest, WithNoHostAllowedNoRequestOfAnyKindLeavesThePanel)
{
    harness::LoopbackListener listener;
    openWith({});
    QStringList outcomes;
    for (const RequestKind& kind : RequestKinds) {
        const QString name = QString::fromLatin1(kind.name);
        outcomes << probe(name, {listener.url(name, QString::fromLatin1(kind.scheme)), outsideUrl()});
    }
    EXPECT_EQ(listener.heard(), QStringList());
    EXPECT_FALSE(outcomes.join(' ').contains(QStringLiteral("SECRET"))) << outcomes.join(' ').toStdString();
    EXPECT_FALSE(outcomes.join(' ').contains(QLatin1String(harness::LoopbackListener::Answer)));
}

// A frame has a window with globals of its own, so taking SharedWorker from the page's window
// alone would leave it within reach through a new blank frame. Both windows are asked.
TEST_F(PageRequestTest, ASharedWorkerThatGoesPastEveryRequestCheckIsNotThere)
{
    openWith({});
    EXPECT_EQ(evaluate(QStringLiteral("typeof SharedWorker")).toString(), QStringLiteral("undefined"));
    EXPECT_EQ(evaluate(QStringLiteral("(function(){ const f = document.createElement('iframe');"
                                      "document.body.appendChild(f); return typeof f.contentWindow.SharedWorker; })()"))
                  .toString(),
              QStringLiteral("undefined"));
}

} // namespace
} // namespace quorant::tests
