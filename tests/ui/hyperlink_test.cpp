#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "modal_dialog_guard.h"

#include "platform/control_id.h"
#include "platform/drag_source.h"
#include "platform/key_state.h"
#include "platform/pointer_metrics.h"
#include "ui/hyperlink.h"

namespace {

constexpr char kAddress[] = "https://www.example.com/mortgages-uk.shtml";
constexpr char kText[] = "Click HERE for more...";

// For the whole program: nothing opens a browser or starts a real drag, even
// a test that forgets to install its own recorders.
class NoLaunchEnvironment : public testing::Environment {
    void SetUp() override {
        ReplaceDefaultHandlerOpener([](const OpenRequest&) {
            ADD_FAILURE() << "a test tried to open a real browser";
            return false;
        });
        ReplaceDragRunner(
            [](QWidget*, std::unique_ptr<QMimeData>, Qt::DropActions, Qt::DropAction) {
                ADD_FAILURE() << "a test tried to start a real drag";
                return Qt::IgnoreAction;
            });
    }
};
const auto* const g_environment = testing::AddGlobalTestEnvironment(new NoLaunchEnvironment);

struct Sent {
    int code;
    int value; // as sent, before the parent answered
    int senderId;
    QWidget* sender;
    std::uint32_t keyFlags;
    QPoint pt;
};

struct Drag {
    QStringList formats;
    QByteArray urlBytes;
    Qt::DropActions offered;
};

// The Qt modifier state of the offscreen platform follows the last key event
// seen; a plain key press clears it, so stray modifiers never leak into records.
void ClearModifierState(QWidget* target) {
    QKeyEvent plain(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, 0, 'a', 0);
    QApplication::sendEvent(target, &plain);
}

// A window with an edit field, the push button 1016 that the link replaces,
// and a recorder for everything the link sends and launches.
class HyperLinkTest : public testing::Test {
protected:
    void SetUp() override {
        m_previousOpener = ReplaceDefaultHandlerOpener([this](const OpenRequest& request) {
            opened.push_back(request.target);
            return openSucceeds;
        });
        m_previousRunner = ReplaceDragRunner([this](QWidget*, std::unique_ptr<QMimeData> data,
                                                    Qt::DropActions offered, Qt::DropAction) {
            drags.push_back({data->formats(), data->data(kUrlDragFormat), offered});
            return dropResult;
        });

        window.resize(320, 120);
        edit = new QLineEdit(&window);
        edit->setGeometry(10, 80, 100, 24);
        auto* button = new QPushButton("Click here from more...", &window);
        button->setGeometry(10, 10, 240, 30);
        SetControlId(button, 1016);
        link = new CHyperLink(&window);
        // A style whose focus frame is a thin outline, so text pixels keep
        // their exact colour for the colour checks while the link has the focus.
        m_style.reset(QStyleFactory::create("Windows"));
        ASSERT_NE(m_style, nullptr);
        link->setStyle(m_style.get());
        link->SetLinkText(kText);
        link->SetURL(kAddress);
        ASSERT_TRUE(link->BindTo(button));
        new NotificationFilter(&window, [this](NotifyHeader& header) { Record(header); });

        edit->setFocus();
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        link->grab(); // one paint, which places the text rectangle
        ASSERT_FALSE(link->TextRect().isEmpty());
        ClearModifierState(edit);
        sent.clear();
    }

    void TearDown() override {
        ReplaceDefaultHandlerOpener(std::move(m_previousOpener));
        ReplaceDragRunner(std::move(m_previousRunner));
    }

    void Record(NotifyHeader& header) {
        HLNOTIFY* record = AsLinkNotification(header);
        ASSERT_NE(record, nullptr);
        sent.push_back({header.code, record->value, header.senderId, header.sender,
                        record->keyFlags, record->pt});
        if (const auto answer = answers.find(header.code); answer != answers.end()) {
            record->value = answer->second;
        }
    }

    int CountOf(int code) const {
        return static_cast<int>(std::count_if(sent.begin(), sent.end(),
                                              [code](const Sent& s) { return s.code == code; }));
    }

    std::vector<int> Codes() const {
        std::vector<int> codes;
        for (const Sent& s : sent) {
            codes.push_back(s.code);
        }
        return codes;
    }

    void Mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent event(type, at, link->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(link, &event);
    }
    void Move(QPoint at, Qt::MouseButtons held = Qt::NoButton) {
        Mouse(QEvent::MouseMove, at, Qt::NoButton, held);
    }
    void Press(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        Mouse(QEvent::MouseButtonPress, at, button, button);
    }
    void Release(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        Mouse(QEvent::MouseButtonRelease, at, button, Qt::NoButton);
    }
    void DoubleClick(QPoint at, Qt::MouseButton button) {
        Mouse(QEvent::MouseButtonDblClick, at, button, button);
    }
    void Click(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        Press(at, button);
        Release(at, button);
    }
    void Leave() {
        QEvent event(QEvent::Leave);
        QApplication::sendEvent(link, &event);
    }

    // A point on the drawn text, and one in the control beside it.
    QPoint OnText() const { return link->TextRect().center(); }
    QPoint BesideText() const {
        return {link->TextRect().right() + 5, link->TextRect().center().y()};
    }

    // The recorders come first: the window, destroyed before them, still
    // notifies (it loses the focus) as it goes.
    std::vector<Sent> sent;
    std::map<int, int> answers;
    std::vector<QByteArray> opened;
    bool openSucceeds = true; // what the desktop reports for each launch
    std::vector<Drag> drags;
    Qt::DropAction dropResult = Qt::LinkAction;
    std::unique_ptr<QStyle> m_style; // declared before the window, so it outlives the link
    QWidget window;
    QLineEdit* edit = nullptr;
    CHyperLink* link = nullptr;

private:
    DefaultHandlerOpener m_previousOpener;
    DragRunner m_previousRunner;
};

} // namespace

TEST(HyperLinkGeometry, TextRectangleIsTheExtentWithHalfAnEdgeAround) {
    // Right and bottom are one past the last pixel: (1, 1, W + 5, H + 5) for 2-pixel edges.
    EXPECT_EQ(LinkTextRect({100, 16}, 2, 2), QRect(QPoint(1, 1), QPoint(104, 20)));
    EXPECT_EQ(LinkTextRect({100, 16}, 3, 1), QRect(QPoint(2, 1), QPoint(106, 17)));
    EXPECT_EQ(LinkTextRect({0, 0}, 0, 0), QRect(0, 0, 0, 0));
}

TEST_F(HyperLinkTest, BindingTakesTheButtonsPlaceIdTabOrderAndTooltip) {
    EXPECT_EQ(FindControl(&window, 1016), link);
    EXPECT_EQ(ControlId(link), 1016);
    EXPECT_EQ(link->geometry(), QRect(10, 10, 240, 30));
    EXPECT_TRUE(link->isVisible());
    EXPECT_EQ(link->toolTip(), kAddress);
    EXPECT_TRUE(link->testAttribute(Qt::WA_SetCursor));
    EXPECT_EQ(link->cursor().shape(), Qt::ArrowCursor);
    // The button stood after the edit in the tab chain (created later); so does the link.
    EXPECT_EQ(edit->nextInFocusChain(), link);

    link->SetURL("https://www.example.com/other");
    EXPECT_EQ(link->toolTip(), kAddress) << "the tooltip stays as it was at binding";
}

TEST_F(HyperLinkTest, EnterHoverPressReleaseLeaveCycle) {
    const QPoint at = OnText();
    Move(at);
    EXPECT_EQ(link->State(), HLS_URLSET | HLS_HOVER);
    ASSERT_TRUE(QTest::qWaitFor([&] { return sent.size() >= 2; }, 5000));

    Press(at);
    EXPECT_EQ(link->State(), HLS_URLSET | HLS_HOVER | HLS_ARMED | HLS_PRESSED);
    EXPECT_TRUE(link->hasFocus());
    Release(at);
    EXPECT_EQ(link->State(), HLS_URLSET | HLS_VISITED);
    EXPECT_EQ(opened, std::vector<QByteArray>{kAddress});

    Move(at + QPoint(1, 0)); // tracking starts anew
    EXPECT_EQ(link->State(), HLS_URLSET | HLS_VISITED | HLS_HOVER);
    Leave();
    EXPECT_EQ(link->State(), HLS_URLSET | HLS_VISITED);
    Leave(); // the leave was reported; a second one is not

    EXPECT_EQ(Codes(), (std::vector<int>{HLN_MOUSEENTER, HLN_MOUSEHOVER, NM_SETFOCUS, HLN_NAVIGATE,
                                         HLN_MOUSEENTER, HLN_MOUSELEAVE}));
    for (const Sent& s : sent) {
        EXPECT_EQ(s.sender, link);
        EXPECT_EQ(s.senderId, 1016);
        EXPECT_EQ(s.value, s.code == HLN_NAVIGATE ? 1 : 0) << s.code;
        EXPECT_EQ(s.keyFlags, 0u);
    }
    EXPECT_EQ(sent[3].pt, link->mapToGlobal(at)) << "screen position of the release";
}

TEST_F(HyperLinkTest, FocusLossWhileHoveringDropsThePress) {
    Move(OnText());
    Press(OnText());
    sent.clear();
    edit->setFocus();
    EXPECT_EQ(link->State(), HLS_URLSET);
    EXPECT_EQ(Codes(), std::vector<int>{NM_KILLFOCUS});
    Release(OnText());
    EXPECT_TRUE(opened.empty()) << "the press was dropped with the focus";
}

TEST_F(HyperLinkTest, ParentCanCancelOpening) {
    answers[HLN_NAVIGATE] = 0;
    Click(OnText());
    EXPECT_TRUE(opened.empty());
    EXPECT_FALSE(link->State() & HLS_VISITED);

    answers.clear();
    Click(BesideText());
    EXPECT_EQ(opened, std::vector<QByteArray>{kAddress});
    EXPECT_TRUE(link->State() & HLS_VISITED);
}

TEST_F(HyperLinkTest, ParentCanCancelDrags) {
    struct Case {
        Qt::MouseButton button;
        int begin;
        int end;
    };
    const int far = DragStartDistance() * 3;
    for (const Case c : {Case{Qt::LeftButton, HLN_BEGINDRAG, HLN_ENDDRAG},
                         Case{Qt::RightButton, HLN_BEGINRDRAG, HLN_ENDRDRAG}}) {
        answers = {{c.begin, 0}};
        sent.clear();
        Press(OnText(), c.button);
        Move(OnText() + QPoint(far, 0), c.button);
        Move(OnText() + QPoint(far * 2, 0), c.button); // disarmed: asks no more
        EXPECT_TRUE(drags.empty());
        EXPECT_EQ(CountOf(c.begin), 1);
        EXPECT_EQ(CountOf(c.end), 0);
        EXPECT_FALSE(link->State() & (HLS_ARMED | HLS_RDRAG));
        Release(OnText() + QPoint(far * 2, 0), c.button);
    }
}

TEST_F(HyperLinkTest, ClickAnywhereOpensButOnlyAPressOnTheTextDrags) {
    const int far = DragStartDistance() * 3;
    Press(BesideText());
    EXPECT_FALSE(link->State() & HLS_ARMED);
    Move(BesideText() + QPoint(-far, far), Qt::LeftButton);
    EXPECT_TRUE(drags.empty());
    Release(BesideText());
    EXPECT_EQ(opened.size(), 1u);

    sent.clear();
    Press(OnText());
    Move(OnText() + QPoint(0, far), Qt::LeftButton);
    ASSERT_EQ(drags.size(), 1u);
    EXPECT_EQ(drags[0].offered, Qt::DropActions(Qt::LinkAction));
    EXPECT_EQ(drags[0].urlBytes, QByteArray(kAddress, sizeof kAddress));
    EXPECT_TRUE(drags[0].formats.contains("text/uri-list"));
    EXPECT_TRUE(drags[0].formats.contains("text/plain"));
    EXPECT_EQ(link->State() & (HLS_PRESSED | HLS_ARMED | HLS_HOVER | HLS_RDRAG), 0u);
    ASSERT_GE(sent.size(), 2u);
    EXPECT_EQ(sent[sent.size() - 2].code, HLN_BEGINDRAG);
    EXPECT_EQ(sent[sent.size() - 2].value, 1);
    EXPECT_EQ(sent.back().code, HLN_ENDDRAG);
    EXPECT_EQ(sent.back().value, DropEffectLink);
    EXPECT_EQ(opened.size(), 1u) << "a drag opens nothing";
}

TEST_F(HyperLinkTest, DragStartsExactlyAtTheSystemDistance) {
    const int d = DragStartDistance();
    struct Case {
        QPoint offset;
        bool drags;
    };
    const Case cases[] = {
        {{d - 1, 0}, false}, {{0, d - 1}, false}, {{-(d - 1), d - 1}, false},
        {{d, 0}, true},      {{0, -d}, true},     {{-d, 0}, true},
    };
    for (const Case& c : cases) {
        drags.clear();
        Press(OnText());
        Move(OnText() + c.offset, Qt::LeftButton);
        EXPECT_EQ(drags.size(), c.drags ? 1u : 0u) << c.offset.x() << "," << c.offset.y();
        Release(OnText() + c.offset);
    }
}

TEST_F(HyperLinkTest, LongAddressIsDraggedCutTo4096Bytes) {
    const QByteArray address = "https://www.example.com/" + QByteArray(5000, 'x');
    link->SetURL(address.constData());
    Press(OnText());
    Move(OnText() + QPoint(DragStartDistance(), 0), Qt::LeftButton);
    ASSERT_EQ(drags.size(), 1u);
    EXPECT_EQ(drags[0].urlBytes, address.left(4096) + '\0');
}

TEST_F(HyperLinkTest, RightDragOffersNoDataAndEveryAction) {
    dropResult = Qt::MoveAction;
    Press(OnText(), Qt::RightButton);
    EXPECT_TRUE(link->State() & HLS_RDRAG);
    Move(OnText() + QPoint(DragStartDistance(), 0), Qt::RightButton);
    ASSERT_EQ(drags.size(), 1u);
    EXPECT_TRUE(drags[0].formats.isEmpty());
    EXPECT_EQ(drags[0].offered, Qt::CopyAction | Qt::MoveAction | Qt::LinkAction);
    EXPECT_EQ(sent.back().code, HLN_ENDRDRAG);
    EXPECT_EQ(sent.back().value, DropEffectMove);
    EXPECT_FALSE(link->State() & HLS_RDRAG);
}

TEST_F(HyperLinkTest, OnlyTheHeldArmingButtonDrags) {
    const QPoint far = OnText() + QPoint(DragStartDistance() * 2, 0);
    Press(OnText(), Qt::RightButton);
    Release(OnText(), Qt::RightButton); // leaves the link armed for the right button
    Move(far);                          // no button held: no drag
    EXPECT_TRUE(drags.empty());

    Press(OnText(), Qt::LeftButton); // a left press makes it a left drag again
    Move(far, Qt::LeftButton);
    ASSERT_EQ(drags.size(), 1u);
    EXPECT_EQ(drags[0].urlBytes, QByteArray(kAddress, sizeof kAddress));
}

TEST_F(HyperLinkTest, ReleaseAfterADoubleClickIsSwallowed) {
    struct Case {
        Qt::MouseButton button;
        int click;
        int doubleClick;
    };
    for (const Case c : {Case{Qt::MiddleButton, HLN_MCLICK, HLN_MDBLCLK},
                         Case{Qt::RightButton, NM_RCLICK, NM_RDBLCLK}}) {
        sent.clear();
        Click(OnText(), c.button);
        DoubleClick(OnText(), c.button);
        EXPECT_TRUE(link->State() & HLS_SWALLOWUP);
        Release(OnText(), c.button);
        EXPECT_FALSE(link->State() & HLS_SWALLOWUP);
        Click(OnText(), c.button);

        std::vector<int> codes = Codes();
        std::erase(codes, NM_SETFOCUS);
        EXPECT_EQ(codes, (std::vector<int>{c.click, c.doubleClick, c.click})) << c.click;
    }
    EXPECT_TRUE(opened.empty());
}

TEST_F(HyperLinkTest, LeftDoubleClickOpensOnce) {
    Click(OnText());
    DoubleClick(OnText(), Qt::LeftButton);
    Release(OnText());
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_EQ(CountOf(NM_DBLCLK), 1);
}

TEST_F(HyperLinkTest, EnterOpensOtherKeysPassOn) {
    link->setFocus();
    QTest::keyClick(link, Qt::Key_Space);
    QTest::keyClick(link, Qt::Key_Escape);
    EXPECT_TRUE(opened.empty());
    QTest::keyClick(link, Qt::Key_Return);
    QTest::keyClick(link, Qt::Key_Enter); // the keypad's Enter
    EXPECT_EQ(opened.size(), 2u);
    EXPECT_TRUE(link->State() & HLS_VISITED);

    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
    QApplication::sendEvent(link, &space);
    EXPECT_FALSE(space.isAccepted()) << "the parent gets the keys the link does not use";
}

TEST_F(HyperLinkTest, NotificationsCarryTheModifierKeySides) {
    link->setFocus();
    QKeyEvent rightCtrl(QEvent::KeyPress, Qt::Key_Control, Qt::NoModifier, 0, 0xffe4, 0);
    QApplication::sendEvent(link, &rightCtrl);
    QTest::keyClick(link, Qt::Key_Return, Qt::ControlModifier);
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back().code, HLN_NAVIGATE);
    EXPECT_EQ(sent.back().keyFlags, KeyFlag::RightCtrl | KeyFlag::Ctrl);

    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Control, Qt::ControlModifier, 0, 0xffe4, 0);
    QApplication::sendEvent(link, &release);
    ClearModifierState(link);
    EXPECT_EQ(KeyStateSnapshot(), 0u);
}

TEST_F(HyperLinkTest, DisabledLinkIgnoresMouseAndKeys) {
    link->setEnabled(false);
    link->setFocus();
    Move(OnText());
    Press(OnText());
    Move(OnText() + QPoint(DragStartDistance() * 2, 0), Qt::LeftButton);
    Release(OnText());
    Click(OnText(), Qt::RightButton);
    Click(OnText(), Qt::MiddleButton);
    QTest::keyClick(link, Qt::Key_Return);

    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(drags.empty());
    EXPECT_EQ(link->State(), HLS_URLSET);

    QHelpEvent tip(QEvent::ToolTip, OnText(), link->mapToGlobal(OnText()));
    QApplication::sendEvent(link, &tip);
    EXPECT_TRUE(tip.isAccepted()) << "handled (by showing nothing), not passed to the parent";
}

TEST_F(HyperLinkTest, NoParentMeansNothingOpens) {
    CHyperLink orphan;
    orphan.SetURL(kAddress);
    orphan.SetLinkText(kText);
    orphan.resize(200, 30);
    QMouseEvent press(QEvent::MouseButtonPress, QPoint(5, 5), QPoint(5, 5), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, QPoint(5, 5), QPoint(5, 5), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&orphan, &press);
    QApplication::sendEvent(&orphan, &release);
    EXPECT_TRUE(opened.empty());
    EXPECT_FALSE(orphan.State() & HLS_VISITED);
}

TEST_F(HyperLinkTest, EmptyAddressUsesTheText) {
    CHyperLink textOnly(&window);
    textOnly.SetLinkText(kText);
    textOnly.SetURL(nullptr);
    auto* button = new QPushButton(&window);
    button->setGeometry(10, 45, 240, 30);
    ASSERT_TRUE(textOnly.BindTo(button));
    EXPECT_EQ(textOnly.toolTip(), kText);
    textOnly.grab();

    const QPoint at = textOnly.TextRect().center();
    QMouseEvent press(QEvent::MouseButtonPress, at, textOnly.mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, textOnly.mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&textOnly, &press);
    QApplication::sendEvent(&textOnly, &release);
    EXPECT_EQ(opened, std::vector<QByteArray>{kText});

    const QPoint far = at + QPoint(DragStartDistance(), 0);
    QMouseEvent move(QEvent::MouseMove, far, textOnly.mapToGlobal(far), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&textOnly, &press);
    QApplication::sendEvent(&textOnly, &move);
    ASSERT_EQ(drags.size(), 1u);
    EXPECT_EQ(drags[0].urlBytes, QByteArray(kText, sizeof kText));
}

TEST_F(HyperLinkTest, AddressBeforeAnySetUrlOpensNothing) {
    CHyperLink unset(&window);
    unset.SetLinkText(kText);
    auto* button = new QPushButton(&window);
    button->show();
    ASSERT_TRUE(unset.BindTo(button));
    unset.setFocus();
    QTest::keyClick(&unset, Qt::Key_Return);
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(unset.State() & HLS_VISITED) << "visited whether the launch worked or not";
}

// ---- Colours and underline, read from the painted pixels ----

namespace {

int CountPixels(const QImage& image, QColor colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += image.pixelColor(x, y).rgb() == colour.rgb();
        }
    }
    return count;
}

// The longest horizontal run of one colour: the underline, when there is one.
int LongestRun(const QImage& image, QColor colour) {
    int longest = 0;
    for (int y = 0; y < image.height(); ++y) {
        int run = 0;
        for (int x = 0; x < image.width(); ++x) {
            run = image.pixelColor(x, y).rgb() == colour.rgb() ? run + 1 : 0;
            longest = std::max(longest, run);
        }
    }
    return longest;
}

const QColor kBlue(0, 0, 255);
const QColor kPurple(128, 0, 128);

} // namespace

TEST_F(HyperLinkTest, ColoursFollowVisitedHoverAndDisabled) {
    const int textWidth = link->TextRect().width() - 4;
    QImage image = link->grab().toImage();
    EXPECT_GE(LongestRun(image, kBlue), textWidth * 9 / 10) << "unvisited: blue, underlined";

    link->setFocus();
    QTest::keyClick(link, Qt::Key_Return);
    image = link->grab().toImage();
    EXPECT_GE(LongestRun(image, kPurple), textWidth * 9 / 10) << "visited: purple";
    EXPECT_EQ(CountPixels(image, kBlue), 0);

    Move(OnText());
    image = link->grab().toImage();
    EXPECT_GE(LongestRun(image, kBlue), textWidth * 9 / 10) << "hover colour over a visited link";
    EXPECT_EQ(CountPixels(image, kPurple), 0);

    Leave();
    link->setEnabled(false);
    image = link->grab().toImage();
    const QColor gray = QGuiApplication::palette().color(QPalette::Disabled, QPalette::WindowText);
    EXPECT_GE(LongestRun(image, gray), textWidth * 9 / 10) << "disabled: gray text";
    EXPECT_EQ(CountPixels(image, kPurple), 0);
}

TEST_F(HyperLinkTest, PressHeldOutsideShowsNoUnderlineAndReleaseThereOpensNothing) {
    const int textWidth = link->TextRect().width() - 4;
    const QPoint outside(link->width() + 20, link->height() / 2);
    Move(BesideText());
    Press(BesideText());
    Move(outside, Qt::LeftButton);
    const QImage image = link->grab().toImage();
    EXPECT_LT(LongestRun(image, kBlue), textWidth / 2) << "no underline while held outside";
    EXPECT_GT(CountPixels(image, kBlue), 0) << "but the text is still drawn in the link colour";
    Release(outside);
    EXPECT_TRUE(opened.empty());
}

// ---- The mnemonic ----

namespace {

constexpr char kMarkedText[] = "Click H&ERE for more...";

} // namespace

// Alt with the marked letter opens the link from anywhere in its window, as
// Enter does, typing nothing; not while the link is hidden or disabled, and
// not once the text marks another letter.
TEST_F(HyperLinkTest, AltWithTheMarkedLetterOpensTheLinkAsEnterDoes) {
    link->SetLinkText(kMarkedText);
    edit->setText("12");
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_E, Qt::AltModifier);
    EXPECT_EQ(opened, std::vector<QByteArray>{kAddress});
    EXPECT_EQ(QApplication::focusWidget(), link);
    EXPECT_TRUE(link->State() & HLS_VISITED);
    EXPECT_EQ(edit->text(), "12");

    const struct {
        const char* name;
        std::function<void()> make;
        std::function<void()> undo;
    } idle[] = {
        {"disabled", [this] { link->setEnabled(false); }, [this] { link->setEnabled(true); }},
        {"hidden", [this] { link->hide(); }, [this] { link->show(); }},
        {"another letter marked", [this] { link->SetLinkText("Click HERE for &more..."); },
         [this] { link->SetLinkText(kMarkedText); }},
    };
    for (const auto& state : idle) {
        SCOPED_TRACE(state.name);
        opened.clear();
        state.make();
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_E, Qt::AltModifier);
        EXPECT_TRUE(opened.empty());
        EXPECT_EQ(QApplication::focusWidget(), edit);
        state.undo();
    }
    opened.clear();
    link->SetLinkText("Click HERE for &more...");
    QTest::keyClick(edit, Qt::Key_M, Qt::AltModifier);
    EXPECT_EQ(opened.size(), 1u) << "the newly marked letter";
}

// The marker takes no room and is never drawn: the text stands where the
// unmarked text stands, and only its letter gains a second underline, below
// the link's own, in the link's colour. A screen reader hears the words
// without the marker and the letter as the link's key.
TEST_F(HyperLinkTest, TheMarkedLetterIsUnderlinedTwiceAndHeardAsTheKey) {
    const QImage plain = link->grab().toImage();
    const QRect plainText = link->TextRect();
    link->SetLinkText(kMarkedText);
    const QImage marked = link->grab().toImage();
    EXPECT_EQ(link->TextRect(), plainText);
    ASSERT_EQ(marked.size(), plain.size());

    const int edge = link->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, link);
    const QFontMetrics metrics(link->font());
    const int left = edge + metrics.horizontalAdvance("Click H");
    const int right = left + metrics.horizontalAdvance("E"); // one past the letter
    int changed = 0;
    for (int y = 0; y < plain.height(); ++y) {
        for (int x = 0; x < plain.width(); ++x) {
            if (marked.pixelColor(x, y) == plain.pixelColor(x, y)) {
                continue;
            }
            ++changed;
            EXPECT_TRUE(x >= left && x < right) << "changed at " << x << "," << y;
            EXPECT_GT(y, edge + metrics.ascent()) << "changed at " << x << "," << y;
            EXPECT_EQ(marked.pixelColor(x, y), kBlue) << "at " << x << "," << y;
        }
    }
    EXPECT_GE(changed, right - left - 1) << "a line under the letter's width";

    QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(link);
    ASSERT_NE(heard, nullptr);
    EXPECT_EQ(heard->text(QAccessible::Name), kText);
    EXPECT_EQ(heard->text(QAccessible::Accelerator),
              QKeySequence(Qt::ALT | Qt::Key_E).toString(QKeySequence::NativeText));
}

// ---- When nothing can open the address ----

TEST_F(HyperLinkTest, AnAddressNothingCanOpenIsReportedAndTheLinkStillVisited) {
    openSucceeds = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    ModalDialogGuard::Expect([&](QWidget* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        ASSERT_NE(box, nullptr) << dialog->metaObject()->className();
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        box->accept();
    });
    Click(OnText());
    EXPECT_EQ(opened, std::vector<QByteArray>{kAddress});
    EXPECT_EQ(title, "Quillfen");
    EXPECT_EQ(icon, QMessageBox::Critical);
    EXPECT_EQ(text, QString("No application could open the address %1.").arg(kAddress));
    EXPECT_TRUE(link->State() & HLS_VISITED);
    const int textWidth = link->TextRect().width() - 4;
    EXPECT_GE(LongestRun(link->grab().toImage(), kPurple), textWidth * 9 / 10);
}

// ---- A dark colour scheme ----

namespace {

// WCAG contrast ratio of two colours.
double ContrastRatio(QColor a, QColor b) {
    const auto luminance = [](QColor c) {
        const auto channel = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
               0.0722 * channel(c.blueF());
    };
    const double la = luminance(a) + 0.05;
    const double lb = luminance(b) + 0.05;
    return std::max(la, lb) / std::min(la, lb);
}

// The application palette for the life of the object.
class ScopedPalette {
public:
    explicit ScopedPalette(const QPalette& palette) : m_previous(QApplication::palette()) {
        QApplication::setPalette(palette);
    }
    ~ScopedPalette() { QApplication::setPalette(m_previous); }

private:
    QPalette m_previous;
};

} // namespace

TEST(HyperLinkColours, OnADarkBackgroundThePalettesLinkColoursAreUsed) {
    QPalette dark = QApplication::palette();
    dark.setColor(QPalette::Window, QColor(0x30, 0x30, 0x30));
    dark.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::Link, QColor(0x8a, 0xb4, 0xf8));
    dark.setColor(QPalette::LinkVisited, QColor(0xc5, 0x8a, 0xf9));
    const ScopedPalette scoped(dark);

    std::vector<QByteArray> opened;
    DefaultHandlerOpener previous = ReplaceDefaultHandlerOpener([&](const OpenRequest& request) {
        opened.push_back(request.target);
        return true;
    });
    // A thin focus outline that leaves the text's pixels as drawn (see the
    // fixture); made first, so that it outlives the link.
    const std::unique_ptr<QStyle> style(QStyleFactory::create("Windows"));
    QWidget window;
    window.resize(320, 60);
    CHyperLink link;
    link.setStyle(style.get());
    link.SetLinkText(kText);
    link.SetURL(kAddress);
    auto* button = new QPushButton(&window);
    button->setGeometry(10, 10, 240, 30);
    SetControlId(button, 1016);
    ASSERT_TRUE(link.BindTo(button));
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const int textWidth = [&] {
        link.grab();
        return link.TextRect().width() - 4;
    }();

    QImage image = link.grab().toImage();
    EXPECT_EQ(image.pixelColor(link.width() - 2, link.height() - 2), dark.color(QPalette::Window));
    EXPECT_GE(LongestRun(image, dark.color(QPalette::Link)), textWidth * 9 / 10);
    EXPECT_EQ(CountPixels(image, kBlue), 0);

    link.setFocus();
    QTest::keyClick(&link, Qt::Key_Return);
    image = link.grab().toImage();
    EXPECT_GE(LongestRun(image, dark.color(QPalette::LinkVisited)), textWidth * 9 / 10);
    EXPECT_EQ(CountPixels(image, kPurple), 0);
    EXPECT_EQ(opened.size(), 1u);
    ReplaceDefaultHandlerOpener(std::move(previous));

    // What the fixed colours would have given on this background.
    EXPECT_LT(ContrastRatio(kBlue, dark.color(QPalette::Window)), 2.0);
    EXPECT_GE(ContrastRatio(dark.color(QPalette::Link), dark.color(QPalette::Window)), 4.5);
}

// A palette replaced once the link is on screen (the desktop switched to a
// dark scheme): the link repaints on the new background, readable on it, not
// in a box of the old one.
TEST(HyperLinkColours, APaletteReplacedAfterTheLinkWasMadeIsFollowed) {
    QWidget window;
    window.resize(320, 60);
    CHyperLink link;
    link.SetLinkText(kText);
    link.SetURL(kAddress);
    auto* button = new QPushButton(&window);
    button->setGeometry(10, 10, 240, 30);
    ASSERT_TRUE(link.BindTo(button));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    link.grab(); // painted once in the old colours

    QPalette dark = QApplication::palette();
    dark.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::Link, QColor(0x35, 0x84, 0xe4));
    const ScopedPalette scoped(dark);
    QApplication::processEvents();
    const QImage image = link.grab().toImage();
    const QColor background = dark.color(QPalette::Window);
    EXPECT_EQ(image.pixelColor(link.width() - 2, link.height() - 2), background);
    double strongest = 1.0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            strongest = std::max(strongest, ContrastRatio(image.pixelColor(x, y), background));
        }
    }
    EXPECT_GE(strongest, 4.5);
    EXPECT_EQ(CountPixels(image, kBlue), 0);
}
