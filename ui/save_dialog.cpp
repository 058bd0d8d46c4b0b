/*
 * Builds a fresh QFileDialog for each call and offers the save types in their given order. It
 * returns the chosen path and filter. SaveBytes then writes the bytes and reports any errno as a
 * file error box.
 */
#include "ui/save_dialog.h"

#include <QFile>
#include <QFileDialog>
#include <QStringList>

#include "fileio/safe_file_write.h"
#include "platform/file_error.h"
#include "platform/message_box.h"

std::optional<SaveChoice> AskWhereToSave(QWidget* parent, const QString& caption,
                                         const std::vector<SaveFileType>& types) {
    QStringList filters;
    for (const SaveFileType& type : types) {
        filters.append(type.filter);
    }
    QFileDialog dialog(parent, caption);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(filters);
    // With no types, no filter is chosen and no default suffix is set.
    if (!types.empty()) {
        dialog.selectNameFilter(filters.front());
        dialog.setDefaultSuffix(types.front().suffix);
    }
    // Clearing this option keeps Qt's prompt before an existing file is replaced.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    // The lambda captures by reference, which holds because exec runs the dialog modally within
    // this call. If two types share a filter text, the later one's suffix wins.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog, &types](const QString& filter) {
                         for (const SaveFileType& type : types) {
                             if (type.filter == filter) {
                                 dialog.setDefaultSuffix(type.suffix);
                             }
                         }
                     });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return SaveChoice{dialog.selectedFiles().front(), dialog.selectedNameFilter()};
}

bool SaveBytes(QWidget* parent, const QString& path, std::string_view bytes) {
    // QFile::encodeName gives the platform's 8-bit file name. A nonzero result is an errno value.
    const int error = WriteFileSafely(QFile::encodeName(path).toStdString(), bytes);
    if (error != 0) {
        ShowErrorBox(parent, FileErrorText(FileErrorCauseFromErrno(error), path));
        return false;
    }
    return true;
}
