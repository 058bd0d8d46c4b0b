#pragma once

#include <QString>
#include <QWidget>

class QTextBrowser;

// The user guide, shipped inside the program: what each page, the planner
// and the deal comparison do, with a worked example each. One window for the
// whole application, brought to the front when it is open already.
class HelpWindow : public QWidget {
    Q_OBJECT

public:
    // Opens the guide at section ("mortgage", "loan", "report", "planner",
    // "deals", "keys", "command-line"; its start when empty).
    static HelpWindow* Show(const QString& section = QString());

    // The window open now, if any.
    static HelpWindow* Open();

    QTextBrowser* Browser() const { return m_browser; }

private:
    explicit HelpWindow(QWidget* owner);

    QTextBrowser* m_browser;
};

// F1 (the desktop's Help key) in window opens the guide at section.
void AddHelpKey(QWidget* window, const QString& section);
