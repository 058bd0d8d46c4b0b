#include "platform/message_box.h"

#include <QMessageBox>

#include "platform/application_name.h"
#include "platform/standard_ids.h"

namespace {

QMessageBox::Icon QtIcon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Stop:
        return QMessageBox::Critical;
    case MessageIcon::Exclamation:
        return QMessageBox::Warning;
    case MessageIcon::Information:
        return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

} // namespace

int ShowMessageBox(QWidget* parent, const QString& text, MessageIcon icon) {
    QMessageBox box(QtIcon(icon), ApplicationName(), text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
    return IDOK;
}

int ShowErrorBox(QWidget* parent, const QString& text) {
    return ShowMessageBox(parent, text, MessageIcon::Stop);
}
