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

namespace {

int Show(QWidget* parent, const QString& text, MessageIcon icon, const QString& description) {
    QMessageBox box(QtIcon(icon), ApplicationName(), text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.setAccessibleDescription(description);
    box.exec();
    return IDOK;
}

} // namespace

int ShowMessageBox(QWidget* parent, const QString& text, MessageIcon icon) {
    return Show(parent, text, icon, QString());
}

int ShowFieldMessageBox(QWidget* parent, const QString& fieldName, const QString& text,
                        MessageIcon icon) {
    return Show(parent, text, icon,
                fieldName.isEmpty() ? QString() : fieldName + QStringLiteral(": ") + text);
}

int ShowErrorBox(QWidget* parent, const QString& text) {
    return ShowMessageBox(parent, text, MessageIcon::Stop);
}
