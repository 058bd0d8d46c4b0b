#include "platform/dialog_builder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/control_fit.h"
#include "platform/control_id.h"
#include "platform/dialog_units.h"
#include "platform/drop_down_list.h"
#include "platform/focus_marking.h"
#include "platform/label_name.h"

namespace {

QString Text(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QWidget* MakeStandardControl(const ControlTemplate& control, QWidget* parent) {
    const QString text = Text(control.text);
    const bool right = (control.styles & ControlStyle::AlignRight) != 0;
    switch (control.kind) {
    case ControlClass::Button: {
        auto* button = new QPushButton(text, parent);
        button->setDefault((control.styles & ControlStyle::DefaultButton) != 0);
        return button;
    }
    case ControlClass::CheckBox:
        return new QCheckBox(text, parent);
    case ControlClass::Static: {
        auto* label = new QLabel(text, parent);
        // Centred in its height, so that it stays beside a field grown taller.
        label->setAlignment((right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        return label;
    }
    case ControlClass::Edit: {
        auto* edit = new QLineEdit(text, parent);
        edit->setAlignment(right ? Qt::AlignRight : Qt::AlignLeft);
        edit->setReadOnly((control.styles & ControlStyle::ReadOnly) != 0);
        return edit;
    }
    case ControlClass::ComboBox:
        return new DropDownList(parent);
    case ControlClass::GroupBox:
        return new QGroupBox(text, parent);
    case ControlClass::Custom:
        return nullptr;
    }
    return nullptr;
}

Qt::WindowFlags WindowFlagsFor(unsigned styles) {
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (styles & DialogStyle::SystemMenu) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    }
    if (styles & DialogStyle::MaximizeBox) {
        flags |= Qt::WindowMaximizeButtonHint;
    }
    if (styles & DialogStyle::MinimizeBox) {
        flags |= Qt::WindowMinimizeButtonHint;
    }
    return flags;
}

} // namespace

bool BuildControlsFromTemplate(QWidget* parent, const DialogTemplate& dialogTemplate,
                               const ControlFactory& factory) {
    const DialogUnits units(parent->font());

    std::vector<QWidget*> created;
    created.reserve(dialogTemplate.controls.size());
    // The factory's widgets belong to the caller (they may be its members):
    // only the builder's own are deleted when the build fails.
    std::vector<QWidget*> madeHere;
    for (const ControlTemplate& control : dialogTemplate.controls) {
        QWidget* widget = factory ? factory(control, parent) : nullptr;
        if (widget == nullptr) {
            widget = MakeStandardControl(control, parent);
            if (widget != nullptr) {
                madeHere.push_back(widget);
            }
        }
        if (widget == nullptr) {
            for (QWidget* made : madeHere) {
                delete made;
            }
            return false;
        }
        SetControlId(widget, control.id);
        SetTemplateIndex(widget, static_cast<int>(created.size()));
        widget->setGeometry(units.ToPixels(ControlPlaceUnits(control)));
        if (control.kind == ControlClass::GroupBox) {
            // A group box only frames the controls placed over it: it must not
            // cover them or take their clicks.
            widget->lower();
        }
        widget->setEnabled((control.styles & ControlStyle::Disabled) == 0);
        widget->setVisible((control.styles & ControlStyle::Hidden) == 0);
        if ((control.styles & ControlStyle::TabStop) == 0) {
            widget->setFocusPolicy(widget->focusPolicy() == Qt::NoFocus ? Qt::NoFocus
                                                                        : Qt::ClickFocus);
        } else if ((widget->focusPolicy() & Qt::TabFocus) == 0) {
            widget->setFocusPolicy(Qt::StrongFocus);
        }
        if (!created.empty()) {
            QWidget::setTabOrder(created.back(), widget);
        }
        created.push_back(widget);
    }
    for (const LabelTemplate& label : dialogTemplate.labels) {
        QLabel* text = nullptr;
        QWidget* field = nullptr;
        for (std::size_t i = 0; i < created.size(); ++i) {
            const ControlTemplate& control = dialogTemplate.controls[i];
            if (control.kind == ControlClass::Static && control.text == label.label) {
                text = qobject_cast<QLabel*>(created[i]);
            } else if (control.id == label.fieldId) {
                field = created[i];
            }
        }
        Q_ASSERT_X(text != nullptr && field != nullptr, "BuildControlsFromTemplate",
                   "a template's label names a control it does not have");
        if (text != nullptr && field != nullptr) {
            NameByLabel(text, field);
        }
    }
    return true;
}

bool BuildDialogFromTemplate(QDialog* dialog, const DialogTemplate& dialogTemplate,
                             const ControlFactory& factory) {
    if (!BuildControlsFromTemplate(dialog, dialogTemplate, factory)) {
        return false;
    }
    const QSize client = FitControlsToStyle(dialog, dialogTemplate);
    dialog->setWindowTitle(Text(dialogTemplate.caption));
    dialog->setWindowFlags(WindowFlagsFor(dialogTemplate.styles));
    dialog->setSizeGripEnabled(false);
    MarkFocusAlways(dialog);
    dialog->resize(client);
    if ((dialogTemplate.styles & DialogStyle::Resizable) == 0) {
        dialog->setFixedSize(client);
    }
    return true;
}
