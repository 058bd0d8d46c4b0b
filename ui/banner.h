#pragma once

#include <QSvgRenderer>
#include <QWidget>

// The maker's banner above the inputs of both pages, drawn from its scalable
// picture: sharp at any screen scale. It fills its control's place with the
// picture's proportions kept, from the top left corner. Assistive technology
// hears it as a picture named "Pellmark".
class CBanner : public QWidget {
    Q_OBJECT

public:
    explicit CBanner(QWidget* parent = nullptr);

    // Where the picture is drawn: the largest rectangle of its proportions
    // that fits the control, at the top left.
    QRectF PictureRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSvgRenderer m_picture;
};
