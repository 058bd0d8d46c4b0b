#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/shell_open.h"

TEST(ShellOpen, TargetsBecomeUrls) {
    struct Case {
        const char* target;
        const char* url; // empty: no valid URL
    };
    const Case cases[] = {
        {"https://www.example.com/mortgages-uk.shtml",
         "https://www.example.com/mortgages-uk.shtml"},
        {"  https://www.example.com/a b  ", "https://www.example.com/a%20b"},
        {"mailto:someone@example.com", "mailto:someone@example.com"},
        {"www.example.com", "http://www.example.com"},
        {"", ""},
        {"   ", ""},
    };
    for (const Case& c : cases) {
        const QUrl url = UrlForOpenTarget(c.target);
        if (*c.url == '\0') {
            EXPECT_FALSE(url.isValid()) << c.target;
        } else {
            EXPECT_EQ(url.toString(QUrl::FullyEncoded).toStdString(), c.url) << c.target;
        }
    }
}

TEST(ShellOpen, ExistingFileNameOpensThatFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile file(dir.filePath("report.htm"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());

    const QUrl url = UrlForOpenTarget("report.htm");
    QDir::setCurrent(previous);
    EXPECT_TRUE(url.isLocalFile());
    EXPECT_EQ(url.toLocalFile(), QFileInfo(file).absoluteFilePath());
}

TEST(ShellOpen, ReplacedOpenerGetsTheRequestAndEmptyTargetsOpenNothing) {
    std::vector<QByteArray> opened;
    DefaultHandlerOpener previous = ReplaceDefaultHandlerOpener([&](const OpenRequest& request) {
        opened.push_back(request.target);
        return true;
    });

    EXPECT_TRUE(OpenWithDefaultHandler({nullptr, "https://www.example.com/"}));
    EXPECT_FALSE(OpenWithDefaultHandler({nullptr, ""}));
    ReplaceDefaultHandlerOpener(std::move(previous));

    EXPECT_EQ(opened, std::vector<QByteArray>{"https://www.example.com/"});
}
