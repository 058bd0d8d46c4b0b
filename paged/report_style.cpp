#include "paged/report_style.h"

#include <QRegularExpression>

QString StyleRulesOf(const QString& html) {
    static const QRegularExpression styleElement(
        QStringLiteral("<style[^>]*>(.*?)</style\\s*>"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    QString rules;
    auto matches = styleElement.globalMatch(html);
    while (matches.hasNext()) {
        QString body = matches.next().captured(1);
        // CSS ignores these markers where a rule may start; Qt's parser does not.
        body.replace(QLatin1StringView("<!--"), QLatin1StringView(" "));
        body.replace(QLatin1StringView("-->"), QLatin1StringView(" "));
        rules += body;
        rules += u'\n';
    }
    return rules;
}
