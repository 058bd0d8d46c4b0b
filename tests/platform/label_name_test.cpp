#include <gtest/gtest.h>

#include "platform/label_name.h"

namespace {

// How a marked text is shown and which letter is underlined; the name a
// field's label gives it follows the shown text.
TEST(MnemonicText, TheMarkerIsDroppedAndItsLetterUnderlined) {
    const struct {
        const char* text;
        const char* shown;
        qsizetype underlined;
        const char* name;
    } cases[] = {
        {"&Loan amount:", "Loan amount:", 0, "Loan amount"},
        {"Click H&ERE for more...", "Click HERE for more...", 7, "Click HERE for more..."},
        {"Fish && chips", "Fish & chips", -1, "Fish & chips"},
        {"Fish && &chips:", "Fish & chips:", 7, "Fish & chips"},
        {"Ends in &", "Ends in &", -1, "Ends in &"},
        {"No letter", "No letter", -1, "No letter"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const MnemonicText split = SplitMnemonic(QString::fromUtf8(c.text));
        EXPECT_EQ(split.shown.toStdString(), c.shown);
        EXPECT_EQ(split.underlined, c.underlined);
        EXPECT_EQ(NameFromLabel(QString::fromUtf8(c.text)).toStdString(), c.name);
    }
}

} // namespace
