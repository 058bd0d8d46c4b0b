#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <new>

#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include <QComboBox>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QScrollBar>

#include "file_size_limit.h"
#include "modal_dialog_guard.h"
#include "open_watch.h"
#include "paged/paged_report.h"
#include "pdf_words.h"
#include "platform/control_id.h"
#include "platform/standard_ids.h"
#include "report/agreed_plan.h"
#include "report/payment_calculators.h"
#include "report/schedule_csv.h"
#include "res/report_dialog_template.h"
#include "sample_report.h"
#include "ui/page_job.h"
#include "ui/page_preview.h"
#include "ui/report_dialog.h"

namespace {

// The progress dialog of a print, preview or PDF, when one is open.
QProgressDialog* FindPageProgress() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String(kPageProgressName)) {
            return qobject_cast<QProgressDialog*>(widget);
        }
    }
    return nullptr;
}

bool WaitUntil(const std::function<bool()>& condition, int timeoutMs = 20000) {
    return QTest::qWaitFor(condition, timeoutMs);
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

QPushButton* Button(QWidget* dialog, int id) {
    return qobject_cast<QPushButton*>(FindControl(dialog, id));
}

// Opens a report window without blocking and waits until the report is shown.
class OpenReport : public testing::Test {
protected:
    void Open(const std::string& report, std::optional<LoanPlan> plan = std::nullopt) {
        dialog.SetHtml(report);
        dialog.SetPlan(std::move(plan));
        // The window is modal; the test drives it.
        bool seen = false;
        ModalDialogGuard::Expect([&seen](QWidget*) { seen = true; });
        dialog.OpenWithoutWaiting();
        ASSERT_TRUE(WaitUntil([&] { return seen && dialog.Browser().HasLoadedDocument(); }));
    }
    ~OpenReport() override {
        if (dialog.isVisible()) {
            dialog.done(IDCANCEL);
        }
    }
    CReportDialog dialog;
};

} // namespace

TEST(ReportDialogLoad, HandsTheReportOverOnlyForTheFirstCompletedNavigation) {
    int frameA = 0;
    int frameB = 0;
    const void* a = &frameA;
    const void* b = &frameB;
    enum Kind { Navigate, Complete };
    using Load = CReportDialog::ReportLoad;
    const struct {
        const char* name;
        std::vector<std::pair<Kind, const void*>> events;
        Load loadAfter;
        const void* frameAfter; // the frame whose document is awaited
    } cases[] = {
        {"completion before navigation is ignored",
         {{Complete, a}},
         Load::AwaitingNavigation,
         nullptr},
        {"first navigation is remembered", {{Navigate, a}}, Load::AwaitingDocument, a},
        {"second navigation is ignored", {{Navigate, a}, {Navigate, b}}, Load::AwaitingDocument, a},
        {"completion of another frame is ignored",
         {{Navigate, a}, {Complete, b}},
         Load::AwaitingDocument,
         a},
        {"completion of that frame loads",
         {{Navigate, a}, {Complete, a}},
         Load::HandedOver,
         nullptr},
        {"nothing after loading matches",
         {{Navigate, a}, {Complete, a}, {Navigate, b}, {Complete, b}},
         Load::HandedOver,
         nullptr},
        {"null completion before navigation",
         {{Complete, nullptr}, {Navigate, a}},
         Load::AwaitingDocument,
         a},
        {"null navigation is not awaited",
         {{Navigate, nullptr}, {Complete, nullptr}, {Navigate, a}},
         Load::AwaitingDocument,
         a},
    };
    for (const auto& c : cases) {
        CReportDialog dialog;
        dialog.SetHtml("<html>report</html>");
        QSignalSpy loads(&dialog.Browser(), &CExplorer1::LoadFinished);
        for (const auto& [kind, frame] : c.events) {
            if (kind == Navigate) {
                dialog.OnNavigateComplete2(frame, "about:blank");
            } else {
                dialog.OnDocumentComplete(frame, "about:blank");
            }
        }
        const bool loaded = c.loadAfter == Load::HandedOver;
        EXPECT_EQ(dialog.LoadState(), c.loadAfter) << c.name;
        EXPECT_EQ(dialog.LoadFrame(), c.frameAfter) << c.name;
        EXPECT_EQ(dialog.Browser().HasLoadedDocument(), loaded) << c.name;
        EXPECT_EQ(loads.count(), loaded ? 1 : 0) << c.name;
    }
}

TEST_F(OpenReport, ShowsExactlyTheReportAsABrowserStylesIt) {
    Open(MortgageReport(false));
    EXPECT_EQ(dialog.LoadState(), CReportDialog::ReportLoad::HandedOver);
    EXPECT_EQ(dialog.Browser().LoadedSource(), Bytes(dialog.Html()));

    QTextDocument* document = dialog.Browser().document();
    EXPECT_TRUE(document->toPlainText().contains("Mortgage Payment Report"));
    // The commented-out <style> rule applies: table cells are 12 px.
    const QTextBlock down = document->find("Down Payment:").block();
    ASSERT_TRUE(down.isValid());
    EXPECT_EQ(down.charFormat().font().pixelSize(), 12);
}

// The view reads a document as the printed pages do: UTF-8 where it says so,
// byte for character where it says nothing.
TEST(ReportView, ReadsTheEncodingTheDocumentDeclares) {
    const struct {
        const char* source;
        QString shown;
    } cases[] = {
        {"<html><head><meta charset=\"utf-8\"></head><p>\xC2\xA3"
         "5 \xE2\x82\xAC"
         "6</p></html>",
         QStringLiteral(u"£5 €6")},
        {"<html><p>\xA3"
         "5 &#8356;6</p></html>",
         QStringLiteral(u"£5 ₤6")},
    };
    for (const auto& c : cases) {
        CExplorer1 view;
        ASSERT_TRUE(view.InitNew());
        ASSERT_TRUE(view.Load(QByteArray(c.source)));
        EXPECT_EQ(view.document()->toPlainText().trimmed(), c.shown) << c.source;
    }
}

TEST_F(OpenReport, AnEmptyReportGivesAnEmptyDocument) {
    Open("");
    EXPECT_TRUE(dialog.Browser().LoadedSource().isEmpty());
    EXPECT_TRUE(dialog.Browser().document()->toPlainText().isEmpty());
}

TEST_F(OpenReport, ALongReportShowsTheSameTextAsInOnePiece) {
    const std::string report = CLoanCalculator(250000.0, 8.0, 40, Weekly).BuildReport("$", true);
    Open(report);
    EXPECT_TRUE(dialog.Browser().IsLoading()) << "expected to be shown in pieces";
    dialog.Browser().FinishLoading();
    EXPECT_EQ(dialog.Browser().LoadedSource(), Bytes(report));

    QTextDocument whole;
    whole.setHtml(QString::fromLatin1(Bytes(report)));
    const auto lines = [](const QString& text) {
        QStringList result = text.split(u'\n');
        result.removeAll(QString());
        return result;
    };
    EXPECT_EQ(lines(dialog.Browser().document()->toPlainText()), lines(whole.toPlainText()));
}

// The view never reads a file: a document naming an existing image and style
// sheet, by path and by file: address, lays out as it does without them, and
// neither file is opened.
TEST(ReportView, NamedFilesAreNeverOpened) {
    QTemporaryDir dir;
    const QString image = dir.filePath("picture.png");
    QImage picture(200, 150, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(image));
    const QString sheet = dir.filePath("style.css");
    {
        QFile css(sheet);
        ASSERT_TRUE(css.open(QIODevice::WriteOnly));
        css.write("td { font-size: 40px; padding: 30px }");
    }
    const QString body =
        QStringLiteral("<table><tr><td>Figures %1</td></tr></table><p>Text %2 end</p></html>");
    const QString plain = "<html><head></head>" + body.arg("", "");
    const QString naming =
        "<html><head><link rel=\"stylesheet\" href=\"file://" + sheet + "\">" +
        "<link rel=\"stylesheet\" href=\"" + sheet + "\"></head>" +
        body.arg("<img src=\"" + image + "\">", "<img src=\"file://" + image + "\">");

    const auto heightOf = [](const QString& html) {
        CExplorer1 view;
        view.resize(600, 400);
        view.InitNew();
        view.Load(html.toLatin1());
        view.FinishLoading();
        view.grab(); // paints, as a shown view does
        return view.document()->size().height();
    };
    const qreal withoutFiles = heightOf(plain);
    const OpenWatch watch({image.toStdString(), sheet.toStdString()});
    EXPECT_EQ(heightOf(naming), withoutFiles);
    EXPECT_EQ(watch.Opens(), 0);
}

TEST_F(OpenReport, LinksGoNowhere) {
    Open("<html><a href=\"file:///etc/passwd\">x</a></html>");
    EXPECT_FALSE(dialog.Browser().openLinks());
    EXPECT_FALSE(dialog.Browser().openExternalLinks());
}

// A browser shows no horizontal scroll bar for a table of width 100%; one
// appears only when the content is wider than the view.
TEST_F(OpenReport, NoHorizontalScrollBarUnlessTheContentOverflows) {
    Open(MortgageReport(true));
    dialog.Browser().FinishLoading();
    QScrollBar* bar = dialog.Browser().horizontalScrollBar();
    // The narrowest window, one pixel wider, common widths and the widest.
    for (const int width : {650, 651, 800, 1024, 1299, 1300}) {
        dialog.resize(width, 500);
        QCoreApplication::processEvents();
        EXPECT_EQ(bar->maximum(), 0) << "window width " << width;
    }
    dialog.resize(200, 500);
    QCoreApplication::processEvents();
    EXPECT_GT(bar->maximum(), 0) << "a table wider than the view can be scrolled to";
}

TEST_F(OpenReport, CloseIsTheFocusedDefaultAndGivesOk) {
    Open(MortgageReport(false));
    QPushButton* close = Button(&dialog, IDOK);
    ASSERT_NE(close, nullptr);
    EXPECT_TRUE(close->isDefault());
    EXPECT_EQ(dialog.focusWidget(), close);
    QSignalSpy finished(&dialog, &QDialog::finished);
    close->click();
    ASSERT_EQ(finished.count(), 1);
    EXPECT_EQ(finished.front().front().toInt(), IDOK);
}

TEST_F(OpenReport, EscapeGivesCancel) {
    Open(MortgageReport(false));
    QSignalSpy finished(&dialog, &QDialog::finished);
    QTest::keyClick(&dialog, Qt::Key_Escape);
    ASSERT_EQ(finished.count(), 1);
    EXPECT_EQ(finished.front().front().toInt(), IDCANCEL);
}

TEST(ReportDialogModal, DoModalReturnsTheResultAndBlocksTheOwner) {
    QWidget owner;
    owner.show();
    QApplication::setActiveWindow(&owner);
    CReportDialog dialog;
    dialog.SetHtml(MortgageReport(false));
    bool ownerBlocked = false;
    ModalDialogGuard::Expect([&](QWidget* modal) {
        ASSERT_EQ(modal, &dialog);
        ownerBlocked =
            QApplication::activeModalWidget() == &dialog && dialog.parentWidget() == &owner;
        Button(&dialog, IDOK)->click();
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(ownerBlocked);
    EXPECT_EQ(dialog.windowTitle(), "Report");
    EXPECT_TRUE(dialog.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowMinimizeButtonHint);
}

TEST_F(OpenReport, ResizingKeepsTheBrowserEdgesAndTheButtonsAtTheBottom) {
    Open(MortgageReport(false));
    const QRect browser = dialog.Browser().geometry();
    const QRect print = Button(&dialog, IDC_PRINT)->geometry();
    const int rightGap = dialog.width() - (browser.x() + browser.width());
    const int bottomGap = dialog.height() - (browser.y() + browser.height());
    const int buttonGap = dialog.height() - print.y();

    dialog.resize(dialog.width() + 100, dialog.height() + 50);
    EXPECT_EQ(dialog.Browser().geometry(), browser.adjusted(0, 0, 100, 50));
    EXPECT_EQ(Button(&dialog, IDC_PRINT)->geometry(), print.translated(0, 50));

    dialog.showMaximized();
    ASSERT_TRUE(WaitUntil([&] { return dialog.isMaximized(); }));
    const QRect grown = dialog.Browser().geometry();
    EXPECT_EQ(dialog.width() - (grown.x() + grown.width()), rightGap);
    EXPECT_EQ(dialog.height() - (grown.y() + grown.height()), bottomGap);
    EXPECT_EQ(dialog.height() - Button(&dialog, IDC_PRINT)->y(), buttonGap);
    EXPECT_EQ(Button(&dialog, IDC_PRINT)->x(), print.x());
}

const QStringList kFileTypes{"All files (*)", "HTML files (*.htm)", "PDF document (*.pdf)",
                             "Amortization schedule, CSV (*.csv)"};

// The save dialog, answered by the test: the file type chosen (as a user
// picks it from the list; "All files" is selected when the dialog opens),
// then the typed name.
class SaveReport : public OpenReport {
protected:
    void OpenMortgage(bool amortization = true) {
        Open(MortgageReport(amortization), ComputeAgreedPlan(DefaultMortgageTerms()));
    }
    void ExpectSaveDialog(const QString& typed, const QString& type = kFileTypes[0]) {
        const QStringList types = dialog.Plan() ? kFileTypes : kFileTypes.mid(0, 3);
        ModalDialogGuard::Expect([this, typed, type, types](QWidget* widget) {
            auto* dialog = qobject_cast<QFileDialog*>(widget);
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
            EXPECT_EQ(dialog->nameFilters(), types);
            EXPECT_EQ(dialog->selectedNameFilter(), "All files (*)");
            EXPECT_EQ(dialog->defaultSuffix(), "htm");
            auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
            ASSERT_NE(name, nullptr);
            EXPECT_TRUE(name->text().isEmpty());
            auto* typeList = dialog->findChild<QComboBox*>("fileTypeCombo");
            ASSERT_NE(typeList, nullptr);
            const int index = typeList->findText(type);
            ASSERT_GE(index, 0) << type.toStdString();
            // What the list sends when the user picks an entry.
            typeList->setCurrentIndex(index);
            emit typeList->activated(index);
            emit typeList->textActivated(type);
            dialog->setDirectory(m_dir.path());
            name->setText(typed);
            // Accepted from the event loop, so that the guard also sees the
            // question the dialog may ask before replacing a file.
            QTimer::singleShot(0, dialog, [dialog] { static_cast<QDialog*>(dialog)->accept(); });
        });
    }
    QString PathOf(const QString& name) const { return m_dir.filePath(name); }
    QTemporaryDir m_dir;
};

// A new dialog each time (ExpectSaveDialog checks its types, the choice of
// "All files" and the empty name).
TEST_F(SaveReport, WritesTheExactBytesAndAppendsHtmOnlyWithoutASuffix) {
    Open("<html>\n<td>\xa3"
         "100.00</td>\n</html>\n",
         ComputeAgreedPlan(DefaultMortgageTerms()));
    ExpectSaveDialog("plain");
    dialog.OnBnClickedSaveAs();
    EXPECT_EQ(ReadAll(PathOf("plain.htm")), Bytes(dialog.Html()));

    ExpectSaveDialog("notes.txt");
    dialog.OnBnClickedSaveAs();
    EXPECT_EQ(ReadAll(PathOf("notes.txt")), Bytes(dialog.Html()));
    EXPECT_FALSE(QFile::exists(PathOf("notes.txt.htm")));
}

TEST_F(SaveReport, AsksBeforeReplacingAnExistingFile) {
    OpenMortgage(false);
    {
        QFile old(PathOf("old.htm"));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(100000, 'o'));
    }
    ExpectSaveDialog("old.htm");
    ModalDialogGuard::Expect([](QWidget* widget) {
        auto* question = qobject_cast<QMessageBox*>(widget);
        ASSERT_NE(question, nullptr);
        question->button(QMessageBox::Yes)->click();
    });
    dialog.OnBnClickedSaveAs();
    EXPECT_EQ(ReadAll(PathOf("old.htm")), Bytes(dialog.Html()));
}

// Whatever the type, a failed save names the cause as an HTML save does,
// keeps the old file and leaves the window open. The file-size limit makes
// the write fail (the writer turns its signal into an error).
TEST_F(SaveReport, FailureShowsTheCauseKeepsTheOldFileAndTheWindowOpen) {
    OpenMortgage();
    const QString names[] = {"kept.htm", "kept.htm", "kept.pdf", "kept.csv"};
    for (int i = 0; i < kFileTypes.size(); ++i) {
        const QString& type = kFileTypes[i];
        const QString& name = names[i];
        SCOPED_TRACE(type.toStdString());
        {
            QFile old(PathOf(name));
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("old report");
        }
        ExpectSaveDialog(name, type);
        ModalDialogGuard::Expect([](QWidget* widget) {
            auto* question = qobject_cast<QMessageBox*>(widget);
            ASSERT_NE(question, nullptr);
            question->button(QMessageBox::Yes)->click();
        });
        QString error;
        ModalDialogGuard::Expect([&](QWidget* widget) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->icon(), QMessageBox::Critical);
            EXPECT_EQ(box->windowTitle(), "Quillfen");
            error = box->text();
            box->accept();
        });
        {
            const ScopedFileSizeLimit diskFull(1000);
            dialog.OnBnClickedSaveAs();
        }

        EXPECT_EQ(error, "Disk full while accessing " + PathOf(name) + ".");
        EXPECT_EQ(ReadAll(PathOf(name)), "old report");
        EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden).size(), i < 2 ? 1 : i);
        EXPECT_TRUE(dialog.isVisible());
    }
}

enum class Written { Html, Pdf, Csv };

// The name's suffix (.htm, .html, .pdf, .csv) decides the format whatever type
// is chosen; any other name is written in the chosen type's format, "All
// files" being the report's bytes. A name typed without a suffix gets the
// type's.
TEST_F(SaveReport, TheTypeAndTheNamesSuffixChooseTheFormat) {
    OpenMortgage(false);
    const QByteArray html = Bytes(dialog.Html());
    const QByteArray csv = Bytes(ScheduleCsv(*dialog.Plan()));
    const PdfText expectedPdf =
        ReadPdfText(ReportPdf(html, "Mortgage Payment Report").toStdString());
    ASSERT_EQ(expectedPdf.error, "");
    const std::vector<std::string> reportWords = WordsOf(expectedPdf);
    ASSERT_NE(std::find(reportWords.begin(), reportWords.end(), "$841.44"), reportWords.end());
    const struct {
        const char* type;
        const char* typed;
        const char* written;
        Written content;
    } cases[] = {
        {"All files (*)", "plain", "plain.htm", Written::Html},
        {"All files (*)", "notes.txt", "notes.txt", Written::Html},
        {"All files (*)", "report.pdf", "report.pdf", Written::Pdf},
        {"All files (*)", "rows.csv", "rows.csv", Written::Csv},
        {"HTML files (*.htm)", "page", "page.htm", Written::Html},
        {"HTML files (*.htm)", "paper.PDF", "paper.PDF", Written::Pdf},
        {"PDF document (*.pdf)", "printed", "printed.pdf", Written::Pdf},
        {"PDF document (*.pdf)", "printed.txt", "printed.txt", Written::Pdf},
        {"PDF document (*.pdf)", "page.html", "page.html", Written::Html},
        {"Amortization schedule, CSV (*.csv)", "schedule", "schedule.csv", Written::Csv},
        {"Amortization schedule, CSV (*.csv)", "schedule.txt", "schedule.txt", Written::Csv},
        {"Amortization schedule, CSV (*.csv)", "kept.htm", "kept.htm", Written::Html},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        ExpectSaveDialog(c.typed, c.type);
        dialog.OnBnClickedSaveAs();
        const QByteArray bytes = ReadAll(PathOf(c.written));
        switch (c.content) {
        case Written::Html:
            EXPECT_EQ(bytes, html);
            break;
        case Written::Csv:
            // The whole schedule, though the report shows none of it.
            EXPECT_EQ(bytes, csv);
            break;
        case Written::Pdf: {
            const PdfText pdf = ReadPdfText(bytes.toStdString());
            ASSERT_EQ(pdf.error, "");
            EXPECT_EQ(pdf.title, "Mortgage Payment Report");
            EXPECT_EQ(WordsOf(pdf), reportWords);
            break;
        }
        }
    }
    EXPECT_EQ(QDir(m_dir.path()).count(), 2 + std::size(cases)); // and "." and "..": nothing else
}

// A PDF that cannot be made (nothing made, or out of memory) is a failed
// save: the error box, and no file made or changed.
TEST_F(SaveReport, APdfThatCannotBeMadeWritesNothing) {
    OpenMortgage(false);
    int made = 0;
    bool outOfMemory = false;
    dialog.SetPdfSource([&](const QByteArray&, const QString&, PageWork&) {
        ++made;
        if (outOfMemory) {
            throw std::bad_alloc();
        }
        return QByteArray();
    });
    {
        QFile old(PathOf("kept.pdf"));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old report");
    }
    const struct {
        const char* typed;
        const char* type;
        bool exists;
        bool outOfMemory;
    } cases[] = {{"new", "PDF document (*.pdf)", false, false},
                 {"kept.pdf", "All files (*)", true, false},
                 {"new.pdf", "HTML files (*.htm)", false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        outOfMemory = c.outOfMemory;
        ExpectSaveDialog(c.typed, c.type);
        if (c.exists) {
            ModalDialogGuard::Expect([](QWidget* widget) { // replace it?
                auto* question = qobject_cast<QMessageBox*>(widget);
                ASSERT_NE(question, nullptr);
                question->button(QMessageBox::Yes)->click();
            });
        }
        QString error;
        ModalDialogGuard::Expect([&error](QWidget* widget) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->icon(), QMessageBox::Critical);
            error = box->text();
            box->accept();
        });
        dialog.OnBnClickedSaveAs();
        const QString path = PathOf(c.exists ? "kept.pdf" : "new.pdf");
        EXPECT_EQ(error, "An unknown error occurred while accessing " + path + ".");
    }
    EXPECT_EQ(made, 3);
    EXPECT_EQ(ReadAll(PathOf("kept.pdf")), "old report");
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"kept.pdf"});
    EXPECT_TRUE(dialog.isVisible());
}

// A long report's PDF takes a while: the window goes on painting (its event
// loop runs) while it is made. The real PDF is made, and its job ends only
// once the window's loop has turned during it, so the test does not depend
// on how fast the machine makes it.
TEST_F(SaveReport, ThePdfIsMadeWhileTheWindowGoesOn) {
    LoanTerms terms = DefaultLoanTerms();
    terms.years = 40;
    terms.periodicity = Weekly;
    Open(CLoanCalculator(250000.0, 8.0, 40, Weekly).BuildReport("$", true),
         ComputeAgreedPlan(terms));
    std::atomic<bool> making = false;
    std::atomic<bool> turned = false;
    const PdfSource real = ReportPdfSource();
    dialog.SetPdfSource([&](const QByteArray& html, const QString& title, PageWork& work) {
        making = true;
        QByteArray pdf = real(html, title, work);
        QDeadlineTimer limit(20000);
        while (!turned && !limit.hasExpired()) {
            QThread::msleep(5);
        }
        return pdf;
    });
    QTimer clock;
    QObject::connect(&clock, &QTimer::timeout, [&] { turned = turned || making.load(); });
    clock.start(5);
    ExpectSaveDialog("long", kFileTypes[2]);
    dialog.OnBnClickedSaveAs();
    clock.stop();
    EXPECT_TRUE(ReadAll(PathOf("long.pdf")).startsWith("%PDF-"));
    EXPECT_TRUE(turned) << "the window's loop did not run while the PDF was made";
}

// The PDF is made off the window's thread: the window answers while it is
// made (a timer posted as it starts fires before it ends), and cancelling
// its progress dialog writes no file, whatever the job still makes. The PDF
// source waits for the test's signal, so neither depends on the machine's
// speed.
TEST_F(SaveReport, ThePdfsProgressAnswersAndCancels) {
    OpenMortgage(true);
    const struct {
        const char* typed;
        bool cancel;
        bool written;
    } cases[] = {{"answered", false, true}, {"cancelled", true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Shared with the job, which a cancelled save does not wait for: it
        // may still be looking after this case has ended.
        const auto answeredFlag = std::make_shared<std::atomic<bool>>(false);
        std::atomic<bool>& answered = *answeredFlag;
        dialog.SetPdfSource(
            [cancel = c.cancel, answeredFlag](const QByteArray&, const QString&, PageWork& work) {
                QDeadlineTimer limit(20000);
                while (!(cancel ? work.Cancelled() : answeredFlag->load()) && !limit.hasExpired()) {
                    QThread::msleep(5);
                }
                return QByteArray("%PDF- made");
            });
        ExpectSaveDialog(c.typed, kFileTypes[2]);
        // Posted once the save dialog has gone and the PDF is on its way.
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&] {
            if (QApplication::activeModalWidget() == &dialog ||
                QApplication::activeModalWidget() == FindPageProgress()) {
                answered = true;
                if (c.cancel) {
                    // As the user does: its Cancel button.
                    QProgressDialog* progress = FindPageProgress();
                    if (progress != nullptr && progress->isVisible()) {
                        progress->findChild<QPushButton*>()->click();
                    }
                }
            }
        });
        answer.start(10);
        dialog.OnBnClickedSaveAs();
        answer.stop();
        EXPECT_TRUE(answered);
        EXPECT_EQ(QFile::exists(PathOf(QString(c.typed) + ".pdf")), c.written);
    }
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{"answered.pdf"});
}

// Without a schedule there is no CSV type, and a name ending in .csv is
// written in the chosen type's format.
TEST_F(SaveReport, AWindowWithoutThePlanOffersNoCsv) {
    Open(MortgageReport(false));
    ExpectSaveDialog("plain");
    dialog.OnBnClickedSaveAs();
    EXPECT_EQ(ReadAll(PathOf("plain.htm")), Bytes(dialog.Html()));
    ExpectSaveDialog("sheet.csv");
    dialog.OnBnClickedSaveAs();
    EXPECT_EQ(ReadAll(PathOf("sheet.csv")), Bytes(dialog.Html()));
}

TEST_F(SaveReport, CancellingWritesNothing) {
    OpenMortgage(false);
    ModalDialogGuard::Expect([](QWidget* widget) { qobject_cast<QDialog*>(widget)->reject(); });
    dialog.OnBnClickedSaveAs();
    EXPECT_TRUE(QDir(m_dir.path()).isEmpty());
}

TEST(ReportDialogPrint, PrintAndPreviewBeforeTheReportHasLoadedDoNothing) {
    CReportDialog dialog;
    dialog.SetHtml("<html>x</html>");
    dialog.OnBnClickedPrint(); // no dialog may open (the guard fails the test)
    dialog.OnBnClickedPrintPreview();
    EXPECT_FALSE(dialog.Browser().ExecWB(OLECMDID_PRINT, OLECMDEXECOPT_PROMPTUSER));
}

TEST_F(OpenReport, PrintShowsThePrintDialogAndPreviewItsPreview) {
    Open(MortgageReport(true));
    ModalDialogGuard::Expect([](QWidget* widget) {
        EXPECT_NE(qobject_cast<QPrintDialog*>(widget), nullptr);
        qobject_cast<QDialog*>(widget)->reject();
    });
    dialog.OnBnClickedPrint();
    ModalDialogGuard::Expect([](QWidget* widget) {
        EXPECT_NE(qobject_cast<PagePreviewDialog*>(widget), nullptr);
        qobject_cast<QDialog*>(widget)->reject();
    });
    dialog.OnBnClickedPrintPreview();
}

// A long report's preview is laid out off the window's thread: a timer
// posted as the preview starts fires before its window opens, and the
// preview shows every page of the PDF.
TEST_F(OpenReport, ALongPreviewIsPreparedWhileTheWindowAnswers) {
    Open(CLoanCalculator(250000.0, 8.0, 40, Weekly).BuildReport("$", true));
    const int pdfPages = static_cast<int>(
        ReadPdfText(ReportPdf(Bytes(dialog.Html()), "x").toStdString()).pages.size());
    bool answeredFirst = false;
    QTimer::singleShot(0, &dialog, [&] {
        answeredFirst =
            QApplication::activeModalWidget() == nullptr ||
            qobject_cast<PagePreviewDialog*>(QApplication::activeModalWidget()) == nullptr;
    });
    int shownPages = 0;
    ModalDialogGuard::Expect([&](QWidget* widget) {
        auto* preview = qobject_cast<PagePreviewDialog*>(widget);
        ASSERT_NE(preview, nullptr);
        shownPages = preview->findChild<QLabel*>() != nullptr
                         ? preview->findChild<QLabel*>()->text().split(' ').front().toInt()
                         : 0;
        preview->reject();
    });
    dialog.OnBnClickedPrintPreview();
    EXPECT_TRUE(answeredFirst);
    EXPECT_GT(pdfPages, 10);
    EXPECT_EQ(shownPages, pdfPages);
}

// The height a PDF reader gives a word set in the reports' cell font at this
// many points, measured by drawing one: what a font's box is depends on the
// fonts the machine has.
double HeightOfWordAt(double points) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        QPainter painter(&writer);
        QFont font;
        font.setFamilies({"arial", "verdana", "helvetica", "lucidia", "sans-serif"});
        font.setPointSizeF(points);
        painter.setFont(font);
        painter.drawText(QPointF(1000, 1000), "Reference");
    }
    const PdfText text = ReadPdfText(buffer.data().toStdString());
    return text.pages.empty() || text.pages[0].words.empty() ? 0.0
                                                             : text.pages[0].words[0].Height();
}

// Printing lays the report out for the page as a browser prints it: 9 pt
// cells (not the printer's 1/1200 inch dots), on A4, with every page's
// footer; the job is named after the report.
TEST_F(OpenReport, PrintsLegiblePages) {
    Open(CLoanCalculator(250000.0, 8.0, 40, Weekly).BuildReport("$", true),
         ComputeAgreedPlan(DefaultLoanTerms()));
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("report.pdf"));
    printer.setDocName("Loan Payment Report");
    dialog.Browser().PrintDocument(&printer);

    const PdfText pdf = ReadPdfText(ReadAll(dir.filePath("report.pdf")).toStdString());
    ASSERT_EQ(pdf.error, "");
    EXPECT_EQ(pdf.title, "Loan Payment Report");
    ASSERT_GT(pdf.pages.size(), 20u);
    const std::string pages = std::to_string(pdf.pages.size());
    const double ninePoint = HeightOfWordAt(9.0);
    ASSERT_GT(ninePoint, 9.0);
    for (const PdfPage& page : pdf.pages) {
        EXPECT_NEAR(page.width, 595.3, 1.0);
        EXPECT_NEAR(page.height, 841.9, 1.0);
        const PdfWord& last = page.words.back();
        EXPECT_EQ(last.text, pages);
        for (const PdfWord& word : page.words) {
            if (word.text.starts_with("$")) {
                EXPECT_NEAR(word.Height(), ninePoint, ninePoint * 0.05) << word.text;
            }
        }
    }
}

// Ctrl+P prints (the print dialog), Ctrl+S saves (the save dialog), Ctrl+W
// closes as "Close" does, with the focus in the report.
TEST_F(OpenReport, StandardShortcuts) {
    Open(MortgageReport(false));
    const auto press = [this](Qt::Key key) {
        // A dialog that was shown hands the activation back only through the
        // window system, which the offscreen platform does not have.
        QApplication::setActiveWindow(&dialog);
        ASSERT_TRUE(WaitUntil([&] { return QApplication::activeWindow() == &dialog; }));
        dialog.Browser().setFocus();
        QTest::keyClick(&dialog.Browser(), key, Qt::ControlModifier);
    };

    bool printed = false;
    ModalDialogGuard::Expect([&](QWidget* widget) {
        printed = qobject_cast<QPrintDialog*>(widget) != nullptr;
        qobject_cast<QDialog*>(widget)->reject();
    });
    press(Qt::Key_P);
    EXPECT_TRUE(printed);

    bool saved = false;
    ModalDialogGuard::Expect([&](QWidget* widget) {
        saved = qobject_cast<QFileDialog*>(widget) != nullptr;
        qobject_cast<QDialog*>(widget)->reject();
    });
    press(Qt::Key_S);
    EXPECT_TRUE(saved);

    QSignalSpy finished(&dialog, &QDialog::finished);
    press(Qt::Key_W);
    ASSERT_EQ(finished.count(), 1);
    EXPECT_EQ(finished.front().front().toInt(), IDOK);
}
