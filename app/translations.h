#pragma once

#include <memory>
#include <vector>

#include <QStringList>

class QLocale;
class QTranslator;

// The windows speak the user's language where a translation for it is
// installed: Quillfen's own texts from quillfen_<language>.qm (compiled from
// translations/quillfen_<language>.ts), and the texts of Qt's standard dialogs
// and buttons from Qt's own qtbase_<language>.qm. A text without a
// translation stays as the code writes it.

// Where Quillfen's translations are looked for, in this order: the build's
// translations folder (build/translations, beside the program's build/app)
// and the data folder of an installation (<prefix>/share/quillfen/translations,
// beside the program's <prefix>/bin).
QStringList TranslationFolders();

// Loads the translations for locale: Quillfen's from the first of folders
// that has one, Qt's from the folder Qt keeps its own in, and installs them on
// the application; windows made afterwards show their texts translated. They
// stay installed while the returned translators live.
std::vector<std::unique_ptr<QTranslator>> InstallTranslations(const QLocale& locale,
                                                              const QStringList& folders);
