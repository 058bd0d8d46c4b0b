#pragma once

#include <QScrollArea>

class QLabel;

// A word-wrapped text that asks for the height of its lines at the width it
// is given, and for a few lines at least: where there is room it shows
// whole, and where there is not it scrolls rather than lose its last lines.
class WrappedTextArea : public QScrollArea {
    Q_OBJECT

public:
    explicit WrappedTextArea(QWidget* parent = nullptr);

    QLabel* Label() const { return m_label; }
    void SetText(const QString& text);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* m_label;
};
