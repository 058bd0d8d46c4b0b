#include <sys/resource.h>

#include <csignal>
#include <functional>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>
#include <gtest/gtest.h>

#include "calc/payment_calculator.h"
#include "modal_dialog_guard.h"
#include "platform/control_id.h"
#include "platform/standard_ids.h"
#include "res/report_dialog_template.h"
#include "ui/report_dialog.h"

namespace {

bool WaitUntil(const std::function<bool()>& condition, int timeoutMs = 20000) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > timeoutMs) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

std::string MortgageReport(bool amortization) {
    return CMortgagePaymentCalculator(150000.0, 5.0, 20, Monthly, 15.0).BuildReport("$", amortization);
}

QByteArray Bytes(const std::string& text) {
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

QPushButton* Button(QWidget* dialog, int id) { return qobject_cast<QPushButton*>(FindControl(dialog, id)); }

// Opens a report window without blocking and waits until the report is shown.
class OpenReport : public testing::Test {
protected:
    void Open(const std::string& report) {
        dialog.m_strHtml = report;
        // The window is modal; the test drives it.
        bool seen = false;
        ModalDialogGuard::Expect([&seen](QWidget*) { seen = true; });
        dialog.OpenWithoutWaiting();
        ASSERT_TRUE(WaitUntil([&] { return seen && dialog.m_browser.HasLoadedDocument(); }));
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
    const struct {
        const char* name;
        std::vector<std::pair<Kind, const void*>> events;
        const void* frameAfter; // null, a, or the loaded marker (nullptr + flag)
        bool loaded;
    } cases[] = {
        {"completion before navigation is ignored", {{Complete, a}}, nullptr, false},
        {"first navigation is remembered", {{Navigate, a}}, a, false},
        {"second navigation is ignored", {{Navigate, a}, {Navigate, b}}, a, false},
        {"completion of another frame is ignored", {{Navigate, a}, {Complete, b}}, a, false},
        {"completion of that frame loads", {{Navigate, a}, {Complete, a}}, nullptr, true},
        {"nothing after loading matches", {{Navigate, a}, {Complete, a}, {Navigate, b}, {Complete, b}},
         nullptr, true},
        {"null completion before navigation", {{Complete, nullptr}, {Navigate, a}}, a, false},
    };
    for (const auto& c : cases) {
        CReportDialog dialog;
        dialog.m_strHtml = "<html>report</html>";
        QSignalSpy loads(&dialog.m_browser, &CExplorer1::LoadFinished);
        for (const auto& [kind, frame] : c.events) {
            if (kind == Navigate) {
                dialog.OnNavigateComplete2(frame, "about:blank");
            } else {
                dialog.OnDocumentComplete(frame, "about:blank");
            }
        }
        EXPECT_EQ(dialog.m_pLoadFrame, c.loaded ? CReportDialog::LoadedMarker() : c.frameAfter) << c.name;
        EXPECT_EQ(dialog.m_browser.HasLoadedDocument(), c.loaded) << c.name;
        EXPECT_EQ(loads.count(), c.loaded ? 1 : 0) << c.name;
    }
}

TEST_F(OpenReport, ShowsExactlyTheReportAsABrowserStylesIt) {
    Open(MortgageReport(false));
    EXPECT_EQ(dialog.m_pLoadFrame, CReportDialog::LoadedMarker());
    EXPECT_EQ(dialog.m_browser.LoadedSource(), Bytes(dialog.m_strHtml));

    QTextDocument* document = dialog.m_browser.document();
    EXPECT_TRUE(document->toPlainText().contains("Mortgage Payment Report"));
    // The commented-out <style> rule applies: table cells are 12 px.
    const QTextBlock down = document->find("Down Payment:").block();
    ASSERT_TRUE(down.isValid());
    EXPECT_EQ(down.charFormat().font().pixelSize(), 12);
}

TEST_F(OpenReport, AnEmptyReportGivesAnEmptyDocument) {
    Open("");
    EXPECT_TRUE(dialog.m_browser.LoadedSource().isEmpty());
    EXPECT_TRUE(dialog.m_browser.document()->toPlainText().isEmpty());
}

TEST_F(OpenReport, ALongReportShowsTheSameTextAsInOnePiece) {
    const std::string report = CLoanCalculator(250000.0, 8.0, 40, Weekly).BuildReport("$", true);
    Open(report);
    EXPECT_TRUE(dialog.m_browser.IsLoading()) << "expected to be shown in pieces";
    dialog.m_browser.FinishLoading();
    EXPECT_EQ(dialog.m_browser.LoadedSource(), Bytes(report));

    QTextDocument whole;
    whole.setHtml(QString::fromLatin1(Bytes(report)));
    const auto lines = [](const QString& text) {
        QStringList result = text.split(u'\n');
        result.removeAll(QString());
        return result;
    };
    EXPECT_EQ(lines(dialog.m_browser.document()->toPlainText()), lines(whole.toPlainText()));
}

TEST_F(OpenReport, LinksAndResourcesLoadNothing) {
    Open("<html><a href=\"file:///etc/passwd\">x</a><img src=\"/etc/hostname\"></html>");
    EXPECT_FALSE(dialog.m_browser.openLinks());
    EXPECT_FALSE(dialog.m_browser.loadResource(QTextDocument::ImageResource, QUrl("file:///etc/hostname")).isValid());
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
    dialog.m_strHtml = MortgageReport(false);
    bool ownerBlocked = false;
    ModalDialogGuard::Expect([&](QWidget* modal) {
        ASSERT_EQ(modal, &dialog);
        ownerBlocked = QApplication::activeModalWidget() == &dialog && dialog.parentWidget() == &owner;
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
    const QRect browser = dialog.m_browser.geometry();
    const QRect print = Button(&dialog, IDC_PRINT)->geometry();
    const int rightGap = dialog.width() - (browser.x() + browser.width());
    const int bottomGap = dialog.height() - (browser.y() + browser.height());
    const int buttonGap = dialog.height() - print.y();

    dialog.resize(dialog.width() + 100, dialog.height() + 50);
    EXPECT_EQ(dialog.m_browser.geometry(), browser.adjusted(0, 0, 100, 50));
    EXPECT_EQ(Button(&dialog, IDC_PRINT)->geometry(), print.translated(0, 50));

    dialog.showMaximized();
    ASSERT_TRUE(WaitUntil([&] { return dialog.isMaximized(); }));
    const QRect grown = dialog.m_browser.geometry();
    EXPECT_EQ(dialog.width() - (grown.x() + grown.width()), rightGap);
    EXPECT_EQ(dialog.height() - (grown.y() + grown.height()), bottomGap);
    EXPECT_EQ(dialog.height() - Button(&dialog, IDC_PRINT)->y(), buttonGap);
    EXPECT_EQ(Button(&dialog, IDC_PRINT)->x(), print.x());
}

// The save dialog, answered by the test: the typed name, "All files" selected.
class SaveReport : public OpenReport {
protected:
    void ExpectSaveDialog(const QString& typed) {
        ModalDialogGuard::Expect([this, typed](QWidget* widget) {
            auto* dialog = qobject_cast<QFileDialog*>(widget);
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
            EXPECT_EQ(dialog->nameFilters(), (QStringList{"All files (*)", "HTML files (*.htm)"}));
            EXPECT_EQ(dialog->selectedNameFilter(), "All files (*)");
            EXPECT_EQ(dialog->defaultSuffix(), "htm");
            auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
            ASSERT_NE(name, nullptr);
            EXPECT_TRUE(name->text().isEmpty());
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

TEST_F(SaveReport, WritesTheExactBytesAndAppendsHtmOnlyWithoutASuffix) {
    Open("<html>\n<td>\xa3" "100.00</td>\n</html>\n");
    ExpectSaveDialog("plain");
    dialog.OnBnClickedSaveAs();
    EXPECT_EQ(ReadAll(PathOf("plain.htm")), Bytes(dialog.m_strHtml));

    ExpectSaveDialog("notes.txt");
    dialog.OnBnClickedSaveAs();
    EXPECT_EQ(ReadAll(PathOf("notes.txt")), Bytes(dialog.m_strHtml));
    EXPECT_FALSE(QFile::exists(PathOf("notes.txt.htm")));
}

TEST_F(SaveReport, AsksBeforeReplacingAnExistingFile) {
    Open(MortgageReport(false));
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
    EXPECT_EQ(ReadAll(PathOf("old.htm")), Bytes(dialog.m_strHtml));
}

TEST_F(SaveReport, FailureShowsTheCauseKeepsTheOldFileAndTheWindowOpen) {
    Open(MortgageReport(true));
    {
        QFile old(PathOf("kept.htm"));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old report");
    }
    ExpectSaveDialog("kept.htm");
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
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit lowered = saved;
    lowered.rlim_cur = 1000;
    setrlimit(RLIMIT_FSIZE, &lowered);
    dialog.OnBnClickedSaveAs();
    setrlimit(RLIMIT_FSIZE, &saved);

    EXPECT_EQ(error, "Disk full while accessing " + PathOf("kept.htm") + ".");
    EXPECT_EQ(ReadAll(PathOf("kept.htm")), "old report");
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(SaveReport, CancellingWritesNothing) {
    Open(MortgageReport(false));
    ModalDialogGuard::Expect([](QWidget* widget) { qobject_cast<QDialog*>(widget)->reject(); });
    dialog.OnBnClickedSaveAs();
    EXPECT_TRUE(QDir(m_dir.path()).isEmpty());
}

TEST(ReportDialogPrint, PrintAndPreviewBeforeTheReportHasLoadedDoNothing) {
    CReportDialog dialog;
    dialog.m_strHtml = "<html>x</html>";
    dialog.OnBnClickedPrint(); // no dialog may open (the guard fails the test)
    dialog.OnBnClickedPrintPreview();
    EXPECT_FALSE(dialog.m_browser.ExecWB(OLECMDID_PRINT, OLECMDEXECOPT_PROMPTUSER));
}

TEST_F(OpenReport, PrintShowsThePrintDialogAndPreviewItsPreview) {
    Open(MortgageReport(true));
    ModalDialogGuard::Expect([](QWidget* widget) {
        EXPECT_NE(qobject_cast<QPrintDialog*>(widget), nullptr);
        qobject_cast<QDialog*>(widget)->reject();
    });
    dialog.OnBnClickedPrint();
    ModalDialogGuard::Expect([](QWidget* widget) {
        EXPECT_NE(qobject_cast<QPrintPreviewDialog*>(widget), nullptr);
        qobject_cast<QDialog*>(widget)->reject();
    });
    dialog.OnBnClickedPrintPreview();
}

TEST_F(OpenReport, PrintsTheWholeReportToPdf) {
    Open(CLoanCalculator(250000.0, 8.0, 40, Weekly).BuildReport("$", true));
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("report.pdf"));
    dialog.m_browser.PrintDocument(&printer);
    EXPECT_FALSE(dialog.m_browser.IsLoading());
    const QByteArray pdf = ReadAll(dir.filePath("report.pdf"));
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_GT(pdf.count("/Type /Page\n") + pdf.count("/Type /Page "), 20);
}
