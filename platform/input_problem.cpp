#include "platform/input_problem.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QLineEdit>
#include <QStyle>

namespace {

const char* const kProblemProperty = "inputProblem";
const char* const kOwnDescriptionProperty = "inputProblemOwnDescription";
const QString kSignName = QStringLiteral("inputProblemSign");

// The notice: a notification named by what it says.
class AccessibleProblemNotice : public QAccessibleWidget {
public:
    explicit AccessibleProblemNotice(QLabel* notice)
        : QAccessibleWidget(notice, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            return static_cast<QLabel*>(widget())->text();
        }
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* ProblemNoticeAccessibleFactory(const QString& className, QObject* object) {
    if (className == QLatin1StringView(ProblemNotice::staticMetaObject.className()) &&
        object != nullptr && object->isWidgetType()) {
        return new AccessibleProblemNotice(static_cast<QLabel*>(object));
    }
    return nullptr;
}

void Announce(QWidget* notice, QAccessible::Event type) {
    QAccessibleEvent event(notice, type);
    QAccessible::updateAccessibility(&event);
}

void SetSign(QWidget* field, const QString& message) {
    auto* edit = qobject_cast<QLineEdit*>(field);
    if (edit == nullptr) {
        return;
    }
    QAction* sign = edit->findChild<QAction*>(kSignName, Qt::FindDirectChildrenOnly);
    if (message.isEmpty()) {
        delete sign;
        return;
    }
    if (sign == nullptr) {
        sign =
            new QAction(edit->style()->standardIcon(QStyle::SP_MessageBoxWarning), QString(), edit);
        sign->setObjectName(kSignName);
        edit->addAction(sign, QLineEdit::TrailingPosition);
    }
    sign->setText(message);
    sign->setToolTip(message);
}

} // namespace

ProblemNotice::ProblemNotice(QWidget* parent) : QLabel(parent) {
    QAccessible::installFactory(&ProblemNoticeAccessibleFactory); // once; later calls do nothing
    setWordWrap(true);
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
    hide();
}

void ProblemNotice::ShowProblem(const QString& shown) {
    if (shown.isEmpty()) {
        setText(QString());
        hide();
        return;
    }
    if (shown == text() && !isHidden()) {
        return; // said already
    }
    const bool wasShown = !isHidden();
    setText(shown);
    if (wasShown) {
        // Shown again, so that a screen reader says the new problem as it
        // said the first: it does not read a notification whose text changes.
        Announce(this, QAccessible::ObjectHide);
        Announce(this, QAccessible::ObjectShow);
    } else {
        show(); // announced as it appears
    }
    Announce(this, QAccessible::Alert);
    emit Announced(shown);
}

void InputProblemMark::Mark(QWidget* field, const QString& message) {
    if (m_field != nullptr && (m_field != field || message.isEmpty())) {
        SetSign(m_field, QString());
        // The field's own description comes back, unless it has been given
        // another since.
        if (m_field->accessibleDescription() == m_message) {
            m_field->setAccessibleDescription(
                m_field->property(kOwnDescriptionProperty).toString());
        }
        m_field->setProperty(kOwnDescriptionProperty, QVariant());
        m_field->setProperty(kProblemProperty, QVariant());
        m_field = nullptr;
    }
    if (field == nullptr || message.isEmpty()) {
        m_message.clear();
        return;
    }
    if (m_field == nullptr) {
        field->setProperty(kOwnDescriptionProperty, field->accessibleDescription());
    }
    m_field = field;
    m_message = message;
    SetSign(field, message);
    if (field->accessibleDescription() != message) {
        field->setAccessibleDescription(message);
    }
    field->setProperty(kProblemProperty, true);
}

// The class's meta-object code, compiled with this file.
#include "moc_input_problem.cpp"
