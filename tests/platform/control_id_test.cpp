#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <gtest/gtest.h>

#include "platform/control_id.h"

TEST(ControlId, FindsNestedControlsByIdAndReportsZeroForPlainWidgets) {
    QWidget window;
    auto* group = new QWidget(&window);
    auto* ok = new QPushButton("Close", &window);
    auto* rate = new QLabel(group);
    SetControlId(ok, 1);
    SetControlId(rate, 1007);

    EXPECT_EQ(FindControl(&window, 1), ok);
    EXPECT_EQ(FindControl(&window, 1007), rate);
    EXPECT_EQ(FindControl(&window, 1012), nullptr);
    EXPECT_EQ(ControlId(group), 0);
    EXPECT_EQ(ControlId(rate), 1007);
}
