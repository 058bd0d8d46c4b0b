#pragma once

#include <functional>

#include "platform/dialog_template.h"

class QDialog;
class QWidget;

// Windows made from dialog templates (dialog_template.h): their controls
// created, placed, ordered and fitted to the style (control_fit.h).

// Makes the widget of one control. Return null to let the builder make the
// standard widget for the control's class; Custom controls must be made here.
using ControlFactory = std::function<QWidget*(const ControlTemplate& control, QWidget* parent)>;

// Gives dialog the template's caption and window buttons, creates its
// controls in template order and fits them to the style (control_fit.h); the
// client size is the template's, grown where the style needed more room. Each
// control is placed at its template position (converted with the dialog font's
// dialog units, then fitted), carries its control
// id, and follows the previous one in the tab order. Each label of the
// template's labels names its field. Returns false when the factory cannot
// make a Custom control; the controls the builder made are deleted again, the
// factory's own are left to the caller.
bool BuildDialogFromTemplate(QDialog* dialog, const DialogTemplate& dialogTemplate,
                             const ControlFactory& factory = {});

// Creates the template's controls inside parent as BuildDialogFromTemplate
// does, for a window that is not a dialog of its own (a page of a tabbed
// sheet); parent's caption, flags and size are left alone.
bool BuildControlsFromTemplate(QWidget* parent, const DialogTemplate& dialogTemplate,
                               const ControlFactory& factory = {});
