#include "ui/deals/deal_scenario_files.h"

#include <string_view>

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

#include "plan/scenario_file.h"
#include "platform/file_error.h"
#include "platform/message_box.h"
#include "ui/save_dialog.h"

namespace {

// The texts of the scenario dialogs, translated as one context.
class ScenarioFiles {
    Q_DECLARE_TR_FUNCTIONS(ScenarioFiles)
};

QStringList Filters() {
    return {ScenarioFiles::tr("Scenarios (*.json)"), ScenarioFiles::tr("All files (*)")};
}

// Why the file at path cannot be opened for reading.
FileErrorCause OpenFailure(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists()) {
        return FileErrorCause::FileNotFound;
    }
    if (info.isDir()) {
        return FileErrorCause::BadPath;
    }
    return info.isReadable() ? FileErrorCause::Generic : FileErrorCause::AccessDenied;
}

} // namespace

DealScenarioFormat JsonScenarioFormat() {
    DealScenarioFormat format;
    format.read = [](const std::string& bytes) -> std::variant<DealComparisonInputs, std::string> {
        auto read = ReadScenario(bytes);
        if (const auto* error = std::get_if<ScenarioError>(&read)) {
            return ScenarioErrorText(*error);
        }
        Scenario& scenario = std::get<Scenario>(read);
        if (!scenario.comparison) {
            return ScenarioFiles::tr("it holds no comparison of deals").toStdString();
        }
        return std::move(*scenario.comparison);
    };
    format.write = [](const DealComparisonInputs& inputs) {
        Scenario scenario;
        scenario.comparison = inputs;
        return WriteScenario(scenario);
    };
    return format;
}

std::optional<DealComparisonInputs> OpenScenario(QWidget* parent,
                                                 const DealScenarioFormat& format) {
    QFileDialog dialog(parent, ScenarioFiles::tr("Open scenario"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(Filters());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    const QString path = dialog.selectedFiles().front();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ShowErrorBox(parent, FileErrorText(OpenFailure(path), path));
        return std::nullopt;
    }
    if (file.size() > kMaxScenarioBytes) {
        ShowErrorBox(parent, ScenarioFiles::tr("%1 is too large to be a scenario.").arg(path));
        return std::nullopt;
    }
    const QByteArray bytes = file.read(kMaxScenarioBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        ShowErrorBox(parent, FileErrorText(FileErrorCause::HardIO, path));
        return std::nullopt;
    }
    auto read = format.read(bytes.toStdString());
    if (const auto* problem = std::get_if<std::string>(&read)) {
        ShowErrorBox(parent, ScenarioFiles::tr("%1 cannot be opened as a scenario: %2")
                                 .arg(path, QString::fromStdString(*problem)));
        return std::nullopt;
    }
    return std::get<DealComparisonInputs>(std::move(read));
}

void SaveScenario(QWidget* parent, const DealScenarioFormat& format,
                  const DealComparisonInputs& inputs) {
    // A name typed without a suffix is a scenario file, whichever type is chosen.
    std::vector<SaveFileType> types;
    for (const QString& filter : Filters()) {
        types.push_back({filter, QStringLiteral("json")});
    }
    const std::optional<SaveChoice> choice =
        AskWhereToSave(parent, ScenarioFiles::tr("Save scenario"), types);
    if (choice) {
        SaveBytes(parent, choice->path, format.write(inputs));
    }
}
