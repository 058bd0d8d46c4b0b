// The windows in the user's language: every text they show is one the
// translators' template offers, the translation for the user's language is
// taken from the folders the application looks in (also by the program
// itself as it starts), and a language without a translation leaves every
// text as the code writes it.

#include <filesystem>
#include <map>
#include <set>
#include <utility>

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QMenuBar>
#include <QTranslator>
#include <QXmlStreamReader>

#include "app/translations.h"
#include "app_test_fixture.h"
#include "shell_run.h"
#include "ui/deals/deal_comparison_window.h"
#include "ui/planner/plan_statement_dialog.h"
#include "ui/planner/planner_window.h"
#include "window_texts.h"

namespace {

// Translates each text translations/quillfen.ts lists into itself between
// marks, "⟦Exit⟧", and nothing else: a text shown without the marks never
// went through a translation, or went through one lupdate cannot see.
class MarkingTranslator : public QTranslator {
public:
    MarkingTranslator() {
        QFile file(QStringLiteral(QUILLFEN_TRANSLATION_TEMPLATE));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << QUILLFEN_TRANSLATION_TEMPLATE;
        QXmlStreamReader xml(&file);
        QString context;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement) {
                continue;
            }
            if (xml.name() == u"name") {
                context = xml.readElementText();
            } else if (xml.name() == u"source") {
                m_offered.insert({context, xml.readElementText()});
            }
        }
        EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
        EXPECT_FALSE(m_offered.empty());
    }

    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* source, const char* disambiguation,
                      int n) const override {
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        const QString text = QString::fromUtf8(source);
        if (!m_offered.contains({QString::fromUtf8(context), text})) {
            return QString();
        }
        return QStringLiteral("⟦%1⟧").arg(text);
    }

private:
    std::set<std::pair<QString, QString>> m_offered;
};

// Texts that are not the windows' own, shown as they are in every language:
// the currencies and periodicities the pages and the command line name (and
// read back), the deals compared as the comparison names them, and the
// buttons Qt itself labels.
bool NotTheWindowsOwn(const ShownText& shown) {
    for (const char* where : {"QComboBox currency: entry", "QComboBox periodicity: entry",
                              "QTableView results: ", "QPushButton qtStandardButton: "}) {
        if (shown.where.startsWith(QLatin1String(where))) {
            return true;
        }
    }
    return false;
}

class TranslatedWindowsTest : public MainWindowTest {
protected:
    void SetUp() override {
        QCoreApplication::installTranslator(&m_marking);
        MainWindowTest::SetUp();
    }
    void TearDown() override { QCoreApplication::removeTranslator(&m_marking); }

    void ExpectAllMarked(const std::vector<ShownText>& texts) {
        EXPECT_FALSE(texts.empty());
        for (const ShownText& shown : texts) {
            if (!NotTheWindowsOwn(shown)) {
                EXPECT_TRUE(shown.text.contains(QStringLiteral("⟦")))
                    << shown.where.toStdString() << ": " << shown.text.toStdString();
            }
        }
    }

    // Opens the planner of the page in front, checks its texts and those of
    // a statement of its plan, and closes it.
    void CheckPlanner() {
        m_window.OnToolsPlanner();
        QPointer<PlannerWindow> planner = m_window.m_pPlanner;
        ASSERT_NE(planner, nullptr);
        ASSERT_TRUE(WaitForPlannerResult(planner));
        ExpectAllMarked(ShownTexts(planner));
        {
            // A statement of its plan; its Close is Qt's own.
            PlanStatementDialog statement(planner->Result(), planner);
            const auto* buttons = statement.findChild<QDialogButtonBox*>();
            for (QAbstractButton* button : buttons->buttons()) {
                if (buttons->standardButton(button) != QDialogButtonBox::NoButton) {
                    button->setObjectName(QStringLiteral("qtStandardButton"));
                }
            }
            ExpectAllMarked(ShownTexts(&statement));
        }
        planner->close();
        EXPECT_TRUE(QTest::qWaitFor([&planner] { return planner == nullptr; }));
    }

    MarkingTranslator m_marking;
};

TEST_F(TranslatedWindowsTest, EveryTextTheWindowsWriteIsInTheTemplate) {
    ExpectAllMarked(ShownTexts(m_window.findChild<QMenuBar*>()));

    CheckPlanner(); // of a mortgage
    Show(&m_window.m_pageLoan);
    CheckPlanner(); // of a loan, with its periodicity

    m_window.OnToolsCompareDeals();
    ASSERT_NE(m_window.m_pDeals, nullptr);
    ExpectAllMarked(ShownTexts(m_window.m_pDeals));
}

// The planner of the mortgage page's defaults, opened, read and closed.
class PlannerTextsTest : public MainWindowTest {
protected:
    std::vector<ShownText> PlannerTexts() {
        m_window.OnToolsPlanner();
        QPointer<PlannerWindow> planner = m_window.m_pPlanner;
        EXPECT_NE(planner, nullptr);
        if (planner == nullptr) {
            return {};
        }
        EXPECT_TRUE(WaitForPlannerResult(planner));
        std::vector<ShownText> texts = ShownTexts(planner);
        planner->close();
        EXPECT_TRUE(QTest::qWaitFor([&planner] { return planner == nullptr; }));
        return texts;
    }

    static QString TestTranslations() { return QStringLiteral(QUILLFEN_TEST_TRANSLATIONS); }
};

TEST_F(PlannerTextsTest, TheUsersLanguageShowsWhereItHasATranslation) {
    const std::vector<ShownText> asWritten = PlannerTexts();
    std::vector<ShownText> changed;
    {
        // The first folder that has one gives the translation.
        const QTemporaryDir empty;
        const auto installed = InstallTranslations(QLocale(QLocale::French, QLocale::France),
                                                   {empty.path(), TestTranslations()});
        const std::vector<ShownText> french = PlannerTexts();
        ASSERT_EQ(french.size(), asWritten.size());
        for (std::size_t i = 0; i < french.size(); ++i) {
            EXPECT_EQ(french[i].where, asWritten[i].where);
            if (french[i].text != asWritten[i].text) {
                changed.push_back(french[i]);
            }
        }
    }
    // Those the translation has, under the window's names for them (the
    // what-if tables' "Period" is another text than the schedule's); the
    // currency stays beside a translated heading.
    const std::vector<ShownText> expected = {
        {"PlannerWindow : window title", "Plan de remboursement"},
        {"QTableView schedule: column header", "Échéance"},
        {"QTableView schedule: column header", "Capital restant dû ($)"},
        {"BalanceChartView : accessible name", "Capital restant dû au fil du temps"},
        {"BalanceChartView : axis title", "Années"},
    };
    EXPECT_EQ(changed, expected);
    // Once the translators are gone, so is the translation.
    EXPECT_EQ(PlannerTexts(), asWritten);
}

TEST_F(PlannerTextsTest, ALanguageWithoutATranslationLeavesEveryTextAsWritten) {
    const std::vector<ShownText> asWritten = PlannerTexts();
    for (const QLocale& locale : {QLocale(QLocale::German, QLocale::Germany),
                                  QLocale(QLocale::English, QLocale::UnitedKingdom)}) {
        const auto installed = InstallTranslations(locale, {TestTranslations()});
        for (const auto& translator : installed) {
            EXPECT_FALSE(translator->filePath().startsWith(TestTranslations()))
                << translator->filePath().toStdString();
        }
        EXPECT_EQ(PlannerTexts(), asWritten) << locale.name().toStdString();
    }
}

// The program as installed (<prefix>/bin/Quillfen, its translations in
// <prefix>/share/quillfen/translations) speaks the language of the
// environment it starts in, already in --help.
TEST(InstalledTranslations, TheProgramSpeaksTheLanguageItStartsIn) {
    const QTemporaryDir prefix;
    ASSERT_TRUE(prefix.isValid());
    const std::filesystem::path root = prefix.path().toStdString();
    std::filesystem::create_directories(root / "bin");
    std::filesystem::create_directories(root / "share/quillfen/translations");
    std::error_code linked;
    std::filesystem::create_hard_link(QUILLFEN_PROGRAM, root / "bin/Quillfen", linked);
    if (linked) {
        std::filesystem::copy_file(QUILLFEN_PROGRAM, root / "bin/Quillfen");
    }
    std::filesystem::copy_file(std::filesystem::path(QUILLFEN_TEST_TRANSLATIONS) / "quillfen_fr.qm",
                               root / "share/quillfen/translations/quillfen_fr.qm");

    const struct {
        const char* environment;
        const char* description;
    } cases[] = {
        {"LANGUAGE=fr LC_ALL=fr_FR.UTF-8",
         "Calcule les remboursements d’un prêt ou d’un prêt immobilier."},
        {"LANGUAGE=fr_CA LC_ALL=fr_CA.UTF-8",
         "Calcule les remboursements d’un prêt ou d’un prêt immobilier."},
        {"LANGUAGE=de LC_ALL=de_DE.UTF-8",
         "Works out the repayments of a loan or a home mortgage."},
        {"LANGUAGE= LC_ALL=C", "Works out the repayments of a loan or a home mortgage."},
    };
    for (const auto& c : cases) {
        const ShellRun run =
            RunShell("env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANG " +
                     std::string(c.environment) + " " + (root / "bin/Quillfen").string() +
                     " --help 2>/dev/null");
        EXPECT_EQ(run.status, 0) << c.environment;
        EXPECT_NE(run.out.find(c.description), std::string::npos) << c.environment << ":\n"
                                                                  << run.out;
    }
}

} // namespace
