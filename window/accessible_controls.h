// How assistive tools on Linux see the window, where Qt's defaults fall short there: the window
// is a frame, a band selector is named by its band and not by its value, a label that acts on a
// click is a link or a push button that can be pressed, and a control that shows nothing is left
// out.
#pragma once

class QWidget;

namespace barvohm {

// Installs, once for the program, the accessible interfaces of the window's own kinds of control.
void installAccessibleControls();

// Names every caption under root by its text as it is read, without the blanks that only place it
// on screen: the group titles, the labels and the page tabs.
void nameCaptionsTrimmed(QWidget* root);

// Leaves the control out of what assistive tools see: it shows nothing, now or ever.
void hideFromAssistiveTools(QWidget* control);

}  // namespace barvohm
