#include "app/command_line.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include <QCommandLineParser>
#include <QCoreApplication>

#include "app/application_info.h"

namespace {

bool IsHelp(std::string_view arg) {
    return arg == "-h" || arg == "--help" || arg == "-?";
}

bool IsInformationOption(std::string_view arg) {
    return IsHelp(arg) || arg == "--help-all" || arg == "-v" || arg == "--version";
}

} // namespace

bool AsksOnlyForInformation(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (IsInformationOption(argv[i])) {
            return true;
        }
    }
    return false;
}

void ProcessCommandLine(const QCoreApplication& app) {
    QCommandLineParser parser;
    parser.setApplicationDescription(ApplicationDescription());
    parser.addHelpOption();
    parser.addVersionOption();

    // Plain --help shows everything --help-all does: the application's few
    // options and the standard ones of every Qt application.
    QStringList arguments = app.arguments();
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (IsHelp(arguments[i].toStdString())) {
            arguments[i] = QStringLiteral("--help-all");
        }
    }
    parser.process(arguments); // ends the process after help, version or an unknown option

    if (!parser.positionalArguments().isEmpty()) {
        std::fprintf(stderr, "%s: unexpected argument '%s' (see --help)\n",
                     qPrintable(QCoreApplication::applicationName()),
                     qPrintable(parser.positionalArguments().front()));
        std::exit(EXIT_FAILURE);
    }
}
