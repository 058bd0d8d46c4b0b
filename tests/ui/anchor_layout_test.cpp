#include <QWidget>
#include <gtest/gtest.h>

#include "platform/control_id.h"
#include "ui/anchor_layout.h"

namespace {

// An owner of 400 x 300 with a browser-like control that stretches both ways
// and a button (id 1) that follows the bottom edge.
class AnchorLayoutTest : public testing::Test {
protected:
    AnchorLayoutTest() {
        owner.resize(400, 300);
        browser = new QWidget(&owner);
        browser->setGeometry(10, 10, 380, 250);
        button = new QWidget(&owner);
        button->setGeometry(30, 270, 80, 20);
        SetControlId(button, 1);
        layout.m_pOwner = &owner;
    }
    void RegisterAll() {
        layout.AddStretchY(browser);
        layout.AddStretchX(browser);
        layout.AddMoveY(1);
    }

    QWidget owner;
    QWidget* browser;
    QWidget* button;
    CAnchorLayout layout;
};

} // namespace

TEST_F(AnchorLayoutTest, GrowingKeepsRightAndBottomDistances) {
    RegisterAll();
    layout.Arrange(QRect(0, 0, 500, 350));
    EXPECT_EQ(browser->geometry(), QRect(10, 10, 480, 300));
    EXPECT_EQ(button->geometry(), QRect(30, 320, 80, 20));
    EXPECT_EQ(CAnchorLayout::ArrangeDepth(), 0);
}

TEST_F(AnchorLayoutTest, RegistrationSizeLeavesEverythingInPlace) {
    RegisterAll();
    layout.Arrange(QRect(0, 0, 400, 300));
    EXPECT_EQ(browser->geometry(), QRect(10, 10, 380, 250));
    EXPECT_EQ(button->geometry(), QRect(30, 270, 80, 20));
}

TEST_F(AnchorLayoutTest, ShrinkingBelowTheRegistrationSizeAndBackRestoresTheLayout) {
    RegisterAll();
    layout.Arrange(QRect(0, 0, 15, 30));
    EXPECT_EQ(browser->width(), 0);
    EXPECT_EQ(browser->height(), 0);
    EXPECT_EQ(button->geometry(), QRect(30, 0, 80, 20)); // over the browser's place
    layout.Arrange(QRect(0, 0, 400, 300));
    EXPECT_EQ(browser->geometry(), QRect(10, 10, 380, 250));
    EXPECT_EQ(button->geometry(), QRect(30, 270, 80, 20));
}

TEST_F(AnchorLayoutTest, RegisteringAgainReplacesTheDistance) {
    layout.AddStretchX(browser);
    browser->setGeometry(10, 10, 300, 250);
    layout.AddStretchX(browser);
    ASSERT_EQ(layout.m_stretchX.size(), 1u);
    EXPECT_EQ(layout.m_stretchX.begin()->second.distance, 90);
    layout.Arrange(QRect(0, 0, 500, 300));
    EXPECT_EQ(browser->geometry(), QRect(10, 10, 400, 250));
}

TEST_F(AnchorLayoutTest, NothingRegisteredMovesNothing) {
    layout.Arrange(QRect(0, 0, 800, 600));
    EXPECT_EQ(browser->geometry(), QRect(10, 10, 380, 250));
    EXPECT_EQ(CAnchorLayout::ArrangeDepth(), 0);
}

TEST_F(AnchorLayoutTest, ResizeDoesNothingWithoutOwnerOrBeforeTheOwnersWindowExists) {
    RegisterAll();
    owner.resize(600, 500); // not shown: the window does not exist yet
    layout.Resize();
    EXPECT_EQ(browser->geometry(), QRect(10, 10, 380, 250));

    CAnchorLayout unowned;
    unowned.Resize();
    EXPECT_EQ(CAnchorLayout::ArrangeDepth(), 0);
}

TEST_F(AnchorLayoutTest, ResizeFollowsTheOwnersClientArea) {
    RegisterAll();
    owner.show();
    owner.resize(450, 330);
    layout.Resize();
    EXPECT_EQ(browser->geometry(), QRect(10, 10, 430, 280));
    EXPECT_EQ(button->geometry(), QRect(30, 300, 80, 20));
}

TEST_F(AnchorLayoutTest, UnknownIdsAndDestroyedControlsAreSkipped) {
    RegisterAll();
    layout.AddMoveY(4711);
    EXPECT_EQ(layout.m_moveY.size(), 1u);
    delete button;
    layout.Arrange(QRect(0, 0, 500, 350));
    EXPECT_EQ(browser->geometry(), QRect(10, 10, 480, 300));
}
