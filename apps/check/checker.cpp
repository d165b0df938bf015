/*
 * Checks an installation by running the control once per machine and explaining what each run
 * shows. checkInstallation() leads: it looks at the folders, reads the variables file, then the
 * texts, makes all runs, and from these reports the parts shared by the machines once and the rest
 * per machine through reportMachine(). The report functions take their facts from a ControlRun and
 * look at the disk only to say why something is missing or unreadable. Each writes facts and
 * findings into the section it is given, so the order of the calls shapes the report.
 */
#include "apps/check/checker.h"

#include "apps/check/call_journal.h"
#include "apps/check/catalogue_crawl.h"
#include "apps/check/check_options.h"
#include "apps/check/control_run.h"
#include "apps/check/ini_analysis.h"
#include "apps/check/installation.h"
#include "apps/check/near_miss.h"
#include "apps/check/picture_check.h"
#include "apps/check/variables_analysis.h"
#include "control/catalogue_rules.h"
#include "control/install_dirs.h"
#include "host/catalogue_names.h"
#include "host/design.h"
#include "host/failure.h"
#include "host/footer.h"
#include "host/footer_layout.h"
#include "host/heading.h"
#include "host/text.h"
#include "host/variant.h"
#include "platform/qt/browser/address_url.h"
#include "standin/text_table.h"

#include <quorant/process_variable_names.h>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <sstream>

namespace quorant::check {

namespace fs = std::filesystem;

namespace {

constexpr float TwipsPerPixel = design::TwipsPerPixel;

// Stream output drops trailing zeros: 1.25 stays "1.25" and 1 becomes "1", where std::to_string()
// would write 1.000000.
std::string number(float value)
{
    std::ostringstream out;
    out << value;
    return out.str();
}

// 0 when the file has none the control can read.
int machineCountOf(const ProcessVariableStore& store)
{
    if (const std::optional<Variant> value = store.value(processvar::MachineCount)) {
        // The conversion throws a Failure for a value it cannot turn into a 16-bit number. That
        // counts as no machine count and must not end the check.
        try {
            return value->toInt16();
        } catch (const Failure&) {
        }
    }
    return 0;
}

// The machines to run for: the one asked for, else 1 to the machine count,
// else the file's own machine.
std::vector<int> machinesToRun(const ProcessVariableStore& store, const CheckOptions& options)
{
    // Taken as asked, even when the file has no usable count.
    if (options.machine)
        return {*options.machine};
    const int count = machineCountOf(store);
    // A count of 3 gives machines 1, 2 and 3; 0 or 100 gives the single entry 0, the file's own
    // machine. The list is therefore never empty, and checkInstallation() relies on that when it
    // takes the first run.
    if (count < 1 || count > 99)
        return {0};
    std::vector<int> machines;
    for (int m = 1; m <= count; ++m)
        machines.push_back(m);
    return machines;
}

// A machine asked for that the variables file does not count.
std::optional<std::string> machineMistake(const ProcessVariableStore& store, const CheckOptions& options)
{
    if (!options.machine)
        return std::nullopt;
    const int count = machineCountOf(store);
    // Without a count from 1 to 99 there is nothing to hold the number against, so it passes. With
    // a count of 3, machine 3 passes and machine 4 is a mistake.
    if (count < 1 || count > 99 || *options.machine <= count)
        return std::nullopt;
    return "--machine " + std::to_string(*options.machine) + ": the variables file counts " + std::to_string(count) +
           (count == 1 ? " machine" : " machines") + " (\"parameter<.maschinenanzahl>\")";
}

// A machine of 0 stands for the file's own machine number, as it is.
std::shared_ptr<ProcessVariableStore> variablesFor(const ProcessVariableStore& store, int machine,
                                                   const CheckOptions& options)
{
    // Each run gets its own copy, since the machine number is set in it and the next machine has
    // to start from the file's values.
    auto copy = std::make_shared<ProcessVariableStore>(store);
    if (machine != 0)
        copy->set(processvar::MachineNumber, Variant::i4(machine));
    // The resolution from the command line replaces the one in the file for every machine.
    if (options.resolution)
        copy->set(processvar::Resolution, Variant::i4(*options.resolution));
    return copy;
}

void reportStartUp(const ControlRun& run, Section& out)
{
    out.fact("component name", inQuotes(run.members.OcxName));
    // The two tables are parallel: a row of the run's directories belongs to the same row of the
    // defaults.
    for (std::size_t row = 0; row < InstallDirDefaults.size(); ++row) {
        const InstallDir& dir = run.members.InstallDirs[row];
        // Told by comparing the values, so a directory the environment sets to the very default is
        // listed as the default.
        const bool fromEnvironment = dir.Value != InstallDirDefaults[row].second;
        out.fact(toUtf8(dir.VarName), toUtf8(dir.Value) + (fromEnvironment ? " (from the environment)" : " (default)"));
    }
    if (run.members.OcxName.empty())
        out.error("component-name", "the component has no name, so its INI file cannot be found");
}

// Whether the file can be opened for reading by this process.
bool canRead(const fs::path& file) { return ::access(file.c_str(), R_OK) == 0; }

// Gives the table for the labels, or nullopt when the panel would have none. Later reports use
// that difference: without a table they do not complain about each missing text again.
std::optional<TextTable> reportTexts(const Installation& installation, Section& out)
{
    out.fact("file", installation.texts.string());
    std::error_code error;
    // Asked before exists(), which is true for a folder as well.
    if (fs::is_directory(installation.texts, error)) {
        out.error("texts-invalid", installation.texts.string() +
                                       " is a folder: the panel reads no texts at all, so no button has a label and "
                                       "the heading shows its key");
        return std::nullopt;
    }
    if (!fs::exists(installation.texts, error)) {
        out.warning("texts-missing", "there is no texts file: the heading shows its key " +
                                         inQuotes(std::wstring(Heading::TextKey)) + " and no button has a label");
        return std::nullopt;
    }
    try {
        TextTable texts = TextTable::read(installation.texts);
        const std::wstring key(Heading::TextKey);
        // A text that is not found is shown as its own key, and value_or() does the same here.
        out.fact("heading before load", inQuotes(texts.text(key).value_or(key)));
        if (!texts.text(key))
            out.warning("text-missing", "the texts have no " + inQuotes(key) +
                                            ": the heading shows the key itself while the first page loads");
        if (!texts.text(L"exit"))
            out.warning("text-missing", "the texts have no \"exit\": the exit button has no label");
        return texts;
    } catch (const std::exception& fault) {
        // Whatever reading throws concerns the whole file: one fault costs the panel all its
        // texts, hence an error, where a missing file is a warning.
        out.error("texts-invalid", std::string(fault.what()) +
                                       ": the panel reads no texts at all, so no button has a label and the heading "
                                       "shows its key");
        return std::nullopt;
    }
}

// nullopt when there is no file the reader can open.
std::optional<IniSections> reportIniFile(const ControlRun& run, const Installation& installation,
                                         std::optional<int> machineCount, Section& out)
{
    // Translates the control's drive-letter paths into host paths with the installation's drive
    // map.
    const posix::PosixFileSystem files(driveMapOf(installation));
    out.fact("name", inQuotes(run.iniFileName));
    const std::optional<fs::path> host = files.hostPathOf(run.iniFileName);
    if (!host) {
        out.error("ini-missing", "the INI file " + inQuotes(run.iniFileName) +
                                     " is on a drive that is not mapped: no machine button is switched on, only Exit "
                                     "shows");
        return std::nullopt;
    }
    out.fact("file", host->string());
    std::ifstream in(*host, std::ios::binary);
    std::error_code error;
    // Opening a folder for reading can succeed on Linux, so the stream's state alone does not tell
    // a folder from a file.
    if (!in || fs::is_directory(*host, error)) {
        std::string text = "the INI file " + host->string() +
                           (fs::is_directory(*host, error) ? " is a folder"
                            : fs::exists(*host, error)     ? " cannot be read"
                                                           : " does not exist");
        if (const std::optional<fs::path> near = caseNearMiss(fs::absolute(*host)))
            text += " (" + near->string() + " differs only in letter case)";
        out.error("ini-missing", text + ": no machine button is switched on, only Exit shows");
        return std::nullopt;
    }
    std::ostringstream bytes;
    // Read as raw bytes; the analysis is given the content exactly as it lies on disk.
    bytes << in.rdbuf();
    return analyseIniFile(bytes.str(), run.iniFileName, machineCount, out);
}

// A machine whose section the reader does not find has no button on.
void reportMachineSection(const ControlRun& run, const IniSections& ini, Section& out)
{
    const std::wstring name = catalogue::machineSection(run.members.MachineNumber);
    // Sections are looked up in upper case, while the message shows the name as the control writes
    // it.
    const std::wstring key = upperCase(name);
    if (ini.found.contains(key))
        return;
    std::string text = "the reader finds no section [" + toUtf8(name) + "] in the INI file, so no button of machine " +
                       std::to_string(run.members.MachineNumber) + " is switched on and the footer shows only Exit";
    // The most general reason comes first: if the INI file could not be read as such, a similar
    // header would explain nothing.
    if (!ini.unreadable.empty())
        text += ": " + ini.unreadable;
    else if (const auto near = ini.nearHeaders.find(key); near != ini.nearHeaders.end())
        text += ": " + near->second;
    out.error("ini-machine-missing", text);
}

// Returns the words for the candidate's fact line and adds findings with a code of their own to
// findings. Whether the candidate was chosen comes from the control's run; this function only
// looks for the reason. The tests go from the certain to the guessed: unmapped drive, chosen,
// folder, other existing thing, similar name, missing drive folder.
std::string candidateState(const std::wstring& candidate, const posix::PosixFileSystem& files, bool chosen,
                           Section& findings, int index)
{
    const std::optional<fs::path> host = files.hostPathOf(candidate);
    if (!host)
        return "on a drive that is not mapped";
    std::string text = host->string() + ": ";
    std::error_code error;
    const fs::file_status status = fs::status(*host, error);
    const std::string label = "candidate " + std::to_string(index) + " " + host->string();
    if (chosen) {
        // The control can choose a file that the browser then fails to open, so reading is tested
        // separately.
        if (!canRead(*host)) {
            findings.error("start-page-unreadable",
                           label + " is the start page, but it cannot be read: the browser shows an error page");
            return text + "chosen, but unreadable";
        }
        return text + "chosen";
    }
    if (fs::is_directory(status)) {
        findings.warning("start-page-folder", label + " is a folder, which never counts as the start page");
        return text + "a folder";
    }
    // An ordinary file would have been chosen, since the candidates are asked in order up to the
    // first hit. What exists here and is no folder is something else, such as a device or a pipe.
    if (fs::exists(status))
        return text + "not an ordinary file";
    if (const std::optional<fs::path> near = caseNearMiss(fs::absolute(*host))) {
        findings.warning("start-page-case", label + " is missing, but " + near->string() +
                                                " differs from it only in letter case, which counts on this system");
        return text + "missing (" + near->filename().string() + " differs only in letter case)";
    }
    // A drive mapped to a folder that is not there explains every miss on it.
    if (candidate.size() >= 2 && candidate[1] == L':') {
        const std::optional<fs::path> root = files.hostPathOf(candidate.substr(0, 2) + L"\\");
        if (root && !fs::is_directory(*root, error))
            return text + "missing (the folder " + root->string() + " of drive " + toUtf8(candidate.substr(0, 2)) +
                   " does not exist)";
    }
    return text + "missing";
}

void reportStartPage(const ControlRun& run, const Installation& installation, Section& out)
{
    const posix::PosixFileSystem files(driveMapOf(installation));
    const QuorantMembers& m = run.members;
    using namespace catalogue;
    std::wstring dokuDir;
    // When the directory's placeholder cannot be expanded, dokuDir stays empty and the candidates
    // are still listed; the control's own failure is reported by reportFailures().
    try {
        dokuDir = ExpandDirPlaceholders(m.InstallDirs, DokuDirPlaceholder) + L"\\";
    } catch (const Failure&) {
    }
    // The control's candidates, in its order.
    std::array<std::wstring, StartPageCandidates> candidates;
    for (std::size_t n = 0; n < StartPageCandidates; ++n)
        candidates[n] = startPageCandidate(n, m.MachineDesignation, [&] { return dokuDir; });
    bool decided = false;
    for (int i = 0; i < static_cast<int>(StartPageCandidates); ++i) {
        const std::wstring& candidate = candidates[static_cast<std::size_t>(i)];
        const std::string name = "candidate " + std::to_string(i + 1);
        // Searches only the candidates before this one. If the third equals the first, its line
        // reads "the same as candidate 1" and its file is not examined, so no finding appears
        // twice.
        const auto same = std::find(candidates.begin(), candidates.begin() + i, candidate);
        if (same != candidates.begin() + i) {
            out.fact(name,
                     toUtf8(candidate) + ": the same as candidate " + std::to_string(same - candidates.begin() + 1));
            continue;
        }
        // The control stops at its first hit, so later candidates are listed without looking at
        // the disk.
        if (decided) {
            out.fact(name, toUtf8(candidate) + ": not tried");
            continue;
        }
        // The test for an empty start page keeps an empty candidate from passing as chosen when
        // the control found none.
        const bool chosen = !m.StartPage.empty() && candidate == m.StartPage;
        out.fact(name, toUtf8(candidate) + " -> " + candidateState(candidate, files, chosen, out, i + 1));
        decided = chosen;
    }
    out.fact("start page", m.StartPage.empty() ? "none" : toUtf8(m.StartPage));
    if (m.StartPage.empty())
        out.error("start-page-missing",
                  "no start page for the designation " + inQuotes(m.MachineDesignation) +
                      ": none of the candidates is an ordinary file, so the panel shows \"No catalogue page\"" +
                      (m.MachineDesignation.empty() ? " (the designation is empty: see the failure reports)" : ""));
    // The last heading text the run recorded is the one left standing after the page has loaded.
    if (!m.StartPage.empty() && !run.headingTexts.empty())
        out.fact("heading after load", inQuotes(run.headingTexts.back()));
}

// In screen pixels.
struct FaceSize {
    int width;
    int height;
};

// The label's line height as the check estimates it without a display:
// about 1.2 times the font's size.
int estimatedLineHeight(int pixelSize) { return static_cast<int>(std::lround(pixelSize * 1.2)); }

// The face the footer draws button number's picture into, laid out as the
// footer lays it out, at one screen pixel a pixel.
FaceSize faceOf(const ControlRun& run, int number, bool labelled)
{
    // The run measures in twips; the layout functions take whole pixels, so fractions are cut off
    // here.
    const int height = static_cast<int>(run.footerHeightTwips / TwipsPerPixel);
    const int width = static_cast<int>(run.footerWidthTwips / TwipsPerPixel);
    const footer_layout::Box button = footer_layout::buttonBox(number, width, height);
    // A button without a label reserves no height for one, which can leave its picture a larger
    // face.
    const int labelHeight =
        labelled ? estimatedLineHeight(footer_layout::labelPixelSize(height, footer_layout::MinimumLabelPixels)) : 0;
    const footer_layout::Box face = footer_layout::faceBox(button.width, button.height, labelHeight);
    return FaceSize{face.width, face.height};
}

// Reports the first thing that keeps a picture from being drawn and stops there, since the later
// tests need the earlier ones passed: a name that was accepted, a file that exists, content that
// can be read. blankIsError tells whether a blank face would be seen on the screen this run is
// for.
void reportPicture(const std::string& what, const PictureCheck& picture, const FaceSize& face, bool blankIsError,
                   Section& out)
{
    // An empty path is how checkPicture() says that the name was refused, so there is no file to
    // look for.
    if (picture.file.empty()) {
        out.add(blankIsError ? Severity::Error : Severity::Warning, "picture-refused",
                what + ": the footer takes only names inside the pictures folder, so its face is blank");
        return;
    }
    if (!picture.exists) {
        std::string text = what + ": " + picture.file.string() + " is missing";
        if (picture.caseNearMiss)
            text += ", but " + picture.caseNearMiss->string() +
                    " differs from it only in letter case, which counts on this system";
        out.add(blankIsError ? Severity::Error : Severity::Warning,
                picture.caseNearMiss ? "picture-case" : "picture-missing", text + "; its face is blank");
        return;
    }
    if (picture.folder || !picture.readable) {
        out.add(blankIsError ? Severity::Error : Severity::Warning, "picture-unreadable",
                what + ": " +
                    (picture.folder
                         ? picture.file.string() + " is a folder, not a picture"
                         : "the footer cannot read " + picture.file.string() + " (" + picture.readError + ")") +
                    "; its face is blank");
        return;
    }
    // The face is square, so any picture with unequal sides is distorted: 64 x 64 passes, 64 x 48
    // is reported. The picture still shows, so this stays a warning even where a blank face is an
    // error.
    if (picture.width != picture.height)
        out.warning("picture-aspect", what + ": the picture is " + std::to_string(picture.width) + " x " +
                                          std::to_string(picture.height) + " but the face is square (about " +
                                          std::to_string(face.width) + " x " + std::to_string(face.height) +
                                          "), so it is drawn stretched");
}

void reportFooter(const ControlRun& run, const Installation& installation, const std::optional<TextTable>& texts,
                  Section& out)
{
    // The first ten entries are the machine's buttons, entry i being button i + 1; the eleventh is
    // Exit and is treated below.
    for (std::size_t i = 0; i < 10; ++i) {
        const ButtonSeen& seen = run.footer[i];
        const int n = static_cast<int>(i) + 1;
        const std::string name = "button " + std::to_string(n);
        std::string label;
        std::string textPart = "text number ";
        if (seen.textIndex) {
            const std::wstring key = std::to_wstring(*seen.textIndex);
            const std::optional<std::wstring> text = texts ? texts->text(key) : std::nullopt;
            textPart += std::to_string(*seen.textIndex) + " " + (text ? inQuotes(*text) : std::string("(no text)"));
            // The text is listed even for a button that is off. Its absence is a finding only for
            // a button that is on, and only when there is a texts file, because reportTexts() has
            // already told of a missing one.
            if (text)
                label = toUtf8(*text);
            else if (seen.active && texts)
                out.warning("text-missing",
                            name + " is on, but the texts have no " + inQuotes(key) + ": it shows no label");
        } else {
            textPart += "not set";
        }
        if (!seen.active) {
            out.fact(name, "off, " + textPart);
            continue;
        }
        const std::wstring pictureName = seen.picture.value_or(L"");
        // The label is settled first because it takes height from the face. An empty text counts
        // as no label.
        const FaceSize face = faceOf(run, n, !label.empty());
        const PictureCheck picture = checkPicture(installation.pictures, pictureName, QSize(face.width, face.height));
        out.fact(name, "on, " + textPart + ", picture " + inQuotes(pictureName) + " -> " + describePicture(picture) +
                           ", face about " + std::to_string(face.width) + " x " + std::to_string(face.height));
        // Only buttons that are on get this far, so a blank face would be visible and counts as an
        // error.
        reportPicture(name + " (" + toUtf8(pictureName) + ")", picture, face, true, out);
    }
    // Stated only as facts here, since the exit pictures are checked once for the whole
    // installation in reportExitPictures().
    const ButtonSeen& exit = run.footer[10];
    out.fact("button 11 (exit)",
             std::string(exit.active ? "on" : "off") + ", picture " + inQuotes(exit.picture.value_or(L"")));
}

// Looks at the exit picture of every designed screen width, not just the one in use, so that a gap
// shows before the panel runs on another screen. A picture that cannot be drawn is an error for
// the width of this run and a warning for the others.
void reportExitPictures(const Installation& installation, const ControlRun& run, Section& out)
{
    const int running = run.resolution.ScreenResolution;
    for (const design::Screen& screen : design::Screens) {
        const int width = screen.Width;
        const std::wstring name = catalogue::exitPicture(std::to_wstring(width));
        const FaceSize face = faceOf(run, Footer::ExitButton, true);
        const PictureCheck picture = checkPicture(installation.pictures, name, QSize(face.width, face.height));
        out.fact("exit picture " + std::to_string(width), describePicture(picture));
        reportPicture("the exit picture for " + std::to_string(width) + " pixels", picture, face, width == running,
                      out);
    }
}

void reportFailures(const ControlRun& run, Section& out)
{
    for (const ReportMade& made : run.reports) {
        std::string text = toUtf8(made.procName) + " reports " + toUtf8(decimalText(made.number)) + " " +
                           inQuotes(made.description) + " from " + inQuotes(made.source);
        // An empty afterCall means that no outside call is named for the report, so the control's
        // own work is given as its place.
        text += made.afterCall.empty() ? std::string(", in the control's own step") : ", after the " + made.afterCall;
        out.error("failure-report", text);
    }
    // A message box is an error by itself, because the panel waits for someone to close it.
    for (const std::wstring& message : run.messageBoxes)
        out.error("message-box", "the panel stops on a message box until it is closed: " + inQuotes(message));
    if (run.reports.empty() && run.messageBoxes.empty())
        out.fact("reports", "none");
}

// Turns the run's start page into an address and lets the crawl report from there. Without a start
// page that is a local file there is nothing to crawl; this is only stated, because
// reportStartPage() reports a missing start page as an error.
std::vector<PageReached> reportCatalogue(const ControlRun& run, const Installation& installation,
                                         const CatalogueCrawl& crawl, Section& out)
{
    const posix::PosixFileSystem files(driveMapOf(installation));
    const std::optional<QUrl> start = qt::urlForAddress(run.members.StartPage, files.driveMap());
    if (run.members.StartPage.empty() || !start || !start->isLocalFile()) {
        out.fact("pages reached", "none: no start page on a drive");
        return {};
    }
    std::vector<PageReached> pages = crawl.crawl(*start, out);
    out.fact("pages reached", std::to_string(pages.size()));
    for (const PageReached& page : pages)
        out.fact(page.address.toStdString(), inQuotes(fromUtf8(page.heading)));
    return pages;
}

// The pages of the machine's catalogue that the crawl reached.
std::vector<PageReached> reportMachine(const ControlRun& run, const Installation& installation,
                                       const std::optional<TextTable>& texts, const std::optional<IniSections>& ini,
                                       const CatalogueCrawl& crawl, Report& report)
{
    // Everything from here on describes this one run. The sections all begin with the machine's
    // title, so that findings of several machines can be told apart in one report.
    const QuorantMembers& m = run.members;
    const ResolutionState& r = run.resolution;
    const std::string title =
        "Machine " + std::to_string(m.MachineNumber) +
        (m.MachineDesignation.empty() ? std::string(" (no designation)") : " " + inQuotes(m.MachineDesignation));
    Section& identity = report.section(title);
    identity.fact("machine number", std::to_string(m.MachineNumber));
    identity.fact("designation", inQuotes(m.MachineDesignation));
    identity.fact("machine count", std::to_string(m.MachineCount));
    identity.fact("resolution", toUtf8(r.ResolutionText) + " pixels wide, factors " + number(r.FactorX) + " across, " +
                                    number(r.FactorY) + " down");
    // The designed size in twips times the factor, then to pixels with the fraction cut off.
    identity.fact("control size",
                  std::to_string(static_cast<int>(design::FormWidth * r.FactorX / TwipsPerPixel)) + " x " +
                      std::to_string(static_cast<int>(design::FormHeight * r.FactorY / TwipsPerPixel)) + " pixels");
    identity.fact("Arabic layout", r.ArabicClient ? "yes" : "no");
    identity.fact("heading font class", toUtf8(run.fontClass));
    // linesOf() gives 0 for a width the panel was not designed for.
    const bool designed = design::linesOf(r.ScreenResolution) != 0;
    // A width between the designed ones is laid out as a 4:3 screen; only a
    // failed step of the resolution leaves the control without a height.
    if (r.FactorY == 0)
        identity.error("resolution-unsupported", "the control's height factor is 0 for the screen width " +
                                                     toUtf8(r.ResolutionText) +
                                                     " (see the failure reports), so the control has no height");
    else if (!designed)
        identity.warning("resolution-unusual", "the screen width " + toUtf8(r.ResolutionText) +
                                                   " is none of 1280, 1024 and 800, for which the panel is laid "
                                                   "out; the control takes the screen as 4:3");
    // Without a machine count there is no range to lie outside of. With a count of 3, the numbers
    // 0 and 4 are both reported.
    if (m.MachineCount > 0 && (m.MachineNumber < 1 || m.MachineNumber > m.MachineCount))
        identity.warning("machine-number-outside", "the machine number " + std::to_string(m.MachineNumber) +
                                                       " lies outside 1 to the machine count " +
                                                       std::to_string(m.MachineCount));
    reportStartPage(run, installation, report.section(title + ": start page"));
    Section& footer = report.section(title + ": footer");
    if (ini)
        reportMachineSection(run, *ini, footer);
    reportFooter(run, installation, texts, footer);
    reportFailures(run, report.section(title + ": failure reports and messages"));
    return reportCatalogue(run, installation, crawl, report.section(title + ": catalogue"));
}

} // namespace

// Stops early where the rest would have no ground: without the installation folder, without a
// readable variables file, or with a machine number the file does not count. The last is returned
// apart from the findings, as a mistake in the command line rather than in the installation.
CheckResult checkInstallation(const Installation& installation, const CheckOptions& options)
{
    CheckResult result;
    Report& report = result.report;
    Section& where = report.section("Installation");
    where.fact("folder", installation.folder.string());
    std::error_code error;
    if (!fs::is_directory(installation.folder, error)) {
        where.error("install-missing", fs::exists(installation.folder, error)
                                           ? installation.folder.string() + " is a file, not an installation folder"
                                           : "there is no installation folder " + installation.folder.string());
        return result;
    }
    where.fact("project", installation.project.string());
    for (const auto& [letter, folder] : installation.drives) {
        const std::string drive = std::string("drive ") + static_cast<char>(letter);
        where.fact(drive, folder.string());
        // A drive without its folder does not end the check: the other drives may still hold the
        // pages, and the texts and pictures have paths of their own.
        if (!fs::is_directory(folder, error))
            where.warning("drive-missing",
                          "the folder " + folder.string() + " of " + drive + ":" +
                              (fs::exists(folder, error) ? " is a file, not a folder" : " does not exist") +
                              ", so no page on that drive can be found");
    }
    if (installation.drives.empty())
        where.warning("no-drives", "no drive is mapped, so no catalogue page can be found");
    where.fact("pictures", installation.pictures.string());

    // Written to again by reportVariableUse() after other sections have been added, so the
    // references that section() returns have to stay valid while the report grows.
    Section& variablesSection = report.section("Variables file");
    const std::optional<VariablesFile> variables = readVariables(installation.variables, variablesSection);
    if (!variables)
        return result;
    // Points into variables, which therefore has to live until the last run is made.
    const ProcessVariableStore* store = &variables->store;
    if (const std::optional<std::string> mistake = machineMistake(*store, options)) {
        result.commandLineMistake = *mistake;
        return result;
    }
    const std::optional<TextTable> texts = reportTexts(installation, report.section("Texts"));

    // All runs are made before anything is reported from them, because reportVariableUse() needs
    // them together with the file.
    std::vector<ControlRun> runs;
    for (const int machine : machinesToRun(*store, options))
        runs.push_back(
            runControl(installation, variablesFor(*store, machine, options), options.componentName.toStdWString()));
    reportVariableUse(*variables, runs, variablesSection);
    // The start-up, the INI file and the exit pictures are reported once, from the first run.
    // There always is one, see machinesToRun().
    reportStartUp(runs.front(), report.section("Start-up"));
    // A count of 0 is handed on as nullopt, so that the analysis does not take it for a real
    // number of machines.
    const int count = runs.front().members.MachineCount;
    const std::optional<IniSections> ini = reportIniFile(
        runs.front(), installation, count > 0 ? std::optional<int>(count) : std::nullopt, report.section("INI file"));
    reportExitPictures(installation, runs.front(), report.section("Exit button"));
    // The panel's browser as the viewer sets it up: the default settings,
    // the installation's drives.
    const posix::DriveMap drives = driveMapOf(installation);
    // The crawl keeps a reference to this policy, so it is declared first and outlives it.
    const qt::NavigationPolicy policy(BrowserSettings{}, drives);
    const CatalogueCrawl crawl(policy, drives);
    // One crawl object serves all machines: each call of its crawl() starts with a fresh state, so
    // pages two machines share are scanned and listed for both.
    for (const ControlRun& run : runs) {
        std::vector<PageReached> pages = reportMachine(run, installation, texts, ini, crawl, report);
        // The browser area in whole pixels at this run's resolution, returned with the pages the
        // crawl reached.
        const QSize browser(static_cast<int>(run.browserWidthTwips / TwipsPerPixel),
                            static_cast<int>(run.browserHeightTwips / TwipsPerPixel));
        result.machines.push_back(MachineChecked{run.members.MachineNumber, toUtf8(run.members.MachineDesignation),
                                                 browser, std::move(pages)});
    }
    return result;
}

} // namespace quorant::check
