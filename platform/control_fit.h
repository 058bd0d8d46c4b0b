#pragma once

#include <QMargins>
#include <QSize>

#include "platform/dialog_template.h"

class QWidget;

// Makes a window built from a template show every control whole in any style
// and font. The template's dialog units stay the basis, but where a style
// needs more room than they give (taller edit fields, lists and check boxes,
// wider lists for their longest entry, wider buttons, a group box title), the
// control grows, and with it the window: every gap of the template between
// the control's edges is stretched in proportion, and everything beyond is
// moved along by the same amount. Gaps never shrink, so the controls keep the
// template's order and proportions: nothing is clipped, nothing that did not
// overlap in the template comes to overlap, and nothing leaves the window.
//
// Controls are found by their id, or, without one, as the builder made them.
// Call it once the controls have their final contents (lists filled, links
// bound). Returns the client size the fitted controls need: the template's
// size, grown by what the style needed.
//
// A label the template pairs with a field takes the field's height, centred on
// it, so that it stands level with the field however tall the style made it.
QSize FitControlsToStyle(QWidget* parent, const DialogTemplate& dialogTemplate);

// The same, for controls that fill a parent framed by margins of their own
// (a page of a tabbed sheet): the controls are moved in by the margins, and
// the size returned is the one of the controls' bounds plus the margins, not
// the template's size. Where fill is larger, the gaps between the controls
// stretch in proportion until they fill it (pages of one sheet share a size).
QSize FitControlsToStyle(QWidget* parent, const DialogTemplate& dialogTemplate,
                         const QMargins& margins, const QSize& fill = QSize());

// The room a control needs in the current style, in pixels; 0 where it
// follows the template. An edit field scrolls its text, so only its height
// counts; a drop-down list shows its longest entry whole.
QSize RoomNeeded(const QWidget* control, ControlClass kind);
