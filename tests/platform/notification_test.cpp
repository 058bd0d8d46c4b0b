#include <QWidget>
#include <gtest/gtest.h>

#include "platform/notification.h"

namespace {

// A control's record: the header first, then its own fields.
struct AnswerRecord {
    NotifyHeader hdr;
    int value = 0;
};

// A parent that handles notifications by overriding event().
class AnsweringParent : public QWidget {
public:
    int seenCode = 0;
    QWidget* seenSender = nullptr;

protected:
    bool event(QEvent* event) override {
        if (event->type() == NotifyEvent::EventType()) {
            NotifyHeader* header = static_cast<NotifyEvent*>(event)->header();
            seenCode = header->code;
            seenSender = header->sender;
            reinterpret_cast<AnswerRecord*>(header)->value = 42;
            return true;
        }
        return QWidget::event(event);
    }
};

} // namespace

TEST(Notification, ParentAnswersBeforeSendReturns) {
    AnsweringParent parent;
    QWidget control(&parent);
    AnswerRecord record{{&control, 1016, -90}, 1};

    EXPECT_TRUE(SendNotification(&parent, record.hdr));
    EXPECT_EQ(parent.seenCode, -90);
    EXPECT_EQ(parent.seenSender, &control);
    EXPECT_EQ(record.value, 42);
}

TEST(Notification, FilterHandlesRecordsOfTheWatchedWindowOnly) {
    QWidget parent;
    QWidget other;
    std::vector<int> codes;
    new NotificationFilter(&parent, [&](NotifyHeader& header) {
        codes.push_back(header.code);
        header.code = 0; // answers go back through the record
    });

    NotifyHeader toParent{nullptr, 7, NM_SETFOCUS};
    NotifyHeader toOther{nullptr, 7, NM_KILLFOCUS};
    SendNotification(&parent, toParent);
    SendNotification(&other, toOther);

    EXPECT_EQ(codes, std::vector<int>{NM_SETFOCUS});
    EXPECT_EQ(toParent.code, 0);
    EXPECT_EQ(toOther.code, NM_KILLFOCUS);
}

TEST(Notification, NoParentSendsNothing) {
    NotifyHeader header{nullptr, 1, NM_RCLICK};
    EXPECT_FALSE(SendNotification(nullptr, header));
}
