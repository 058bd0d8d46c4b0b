#pragma once

#include <QApplication>
#include <QFont>
#include <QString>
#include <QStyle>

// The application's style (and, when given, its font size) for the life of
// the object; the ones before come back after it.
class ScopedLook {
public:
    explicit ScopedLook(const QString& style, int pointSize = 0)
        : m_style(QApplication::style()->name()), m_font(QApplication::font()) {
        QApplication::setStyle(style);
        if (pointSize > 0) {
            QFont font = m_font;
            font.setPointSize(pointSize);
            QApplication::setFont(font);
        }
    }
    ~ScopedLook() {
        QApplication::setFont(m_font);
        QApplication::setStyle(m_style);
    }
    ScopedLook(const ScopedLook&) = delete;
    ScopedLook& operator=(const ScopedLook&) = delete;

private:
    QString m_style;
    QFont m_font;
};
