#include "app/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// Loads name_<language>.qm for locale from folder and installs it; null when
// the folder has none for the locale's languages.
std::unique_ptr<QTranslator> Install(const QLocale& locale, const QString& name,
                                     const QString& folder) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(locale, name, QStringLiteral("_"), folder) ||
        !QCoreApplication::installTranslator(translator.get())) {
        return nullptr;
    }
    return translator;
}

} // namespace

QStringList TranslationFolders() {
    const QDir program(QCoreApplication::applicationDirPath());
    return {QDir::cleanPath(program.filePath(QStringLiteral("../translations"))),
            QDir::cleanPath(program.filePath(QStringLiteral(QUILLFEN_TRANSLATIONS_FROM_PROGRAM)))};
}

std::vector<std::unique_ptr<QTranslator>> InstallTranslations(const QLocale& locale,
                                                              const QStringList& folders) {
    std::vector<std::unique_ptr<QTranslator>> installed;
    for (const QString& folder : folders) {
        if (auto own = Install(locale, QStringLiteral("quillfen"), folder)) {
            installed.push_back(std::move(own));
            break;
        }
    }
    if (auto qt = Install(locale, QStringLiteral("qtbase"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        installed.push_back(std::move(qt));
    }
    return installed;
}
